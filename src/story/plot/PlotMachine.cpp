/*
 * Works out the plot's next step from the game record. selectScript serves a requested encounter
 * first, otherwise lets storySituation choose the handler, and at the end derives whichWorld from
 * the half-day count. A handler returns a script id, or writes sceneId and returns noScript. The
 * situation that play, leaveForTown or duringFreeAction leaves behind decides which handler the
 * next call reaches.
 */
#include "story/plot/PlotMachine.h"

#include <algorithm>

#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "story/outings/Arrivals.h"
#include "story/plot/Endings.h"
#include "story/plot/StoryClock.h"
#include "story/script/Cast.h"
#include "story/script/StoryKeys.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

using NextScript = std::optional<int>;
constexpr NextScript noScript;

constexpr std::string_view allDiariesFlagKey = "FLG_READ_ALL_DIARY";
constexpr const char* lastBattleFlag = "flg_lastbattle";
constexpr int encounterMinutes = 180;
constexpr int quizRotations = 100;
/// The Sunday, whose free time starts at home.
constexpr int dayOff = StoryId::day(7);
constexpr int firstStoryWithJoins = StoryId::night(StoryId::firstFreeChapter);

// Two ids in a row belong to each half day: half day 7 begins with story 14, and afterFreeTime
// goes on to 15.
int firstStoryOfHalfDay() {
    return 2 * pGameEnv->halfDayCount;
}

NextScript play(int storyId) {
    pGameEnv->storySituation = StorySituation::Scenario;
    pGameEnv->storyId = storyId;
    return storyId;
}

NextScript playNextHalfDay() {
    // Must rise before the call below, which computes the story id from it.
    ++pGameEnv->halfDayCount;
    return play(firstStoryOfHalfDay());
}

NextScript leaveFor(SceneId scene) {
    pGameEnv->sceneId = scene;
    return noScript;
}

NextScript leaveForTown(Area start) {
    pGameEnv->areaId = start;
    pGameEnv->storySituation = StorySituation::FreeAction;
    // After a side story this puts the record back on the main line.
    pGameEnv->storyId = firstStoryOfHalfDay();
    return leaveFor(SceneId::GameStoryMap);
}

NextScript leaveForEncounter(StoryClock& clock) {
    GameEnv_t& env = *pGameEnv;
    if (env.encounterBattleRequest == EncounterRequest::Special) env.specialEncounterPending = true;
    // Cleared here, or the next selectScript would leave for the same battle again.
    env.encounterBattleRequest = EncounterRequest::None;
    env.encounterDone = true;
    // If the situation is still Scenario at this point, the clock does not test the curfew for
    // these minutes; that waits for the next SortDate in free action.
    clock.SortDate(encounterMinutes, false);
    env.storySituation = StorySituation::FreeAction;
    return leaveFor(SceneId::Battle);
}

bool allDiariesPassed() {
    for (int diary = StoryId::FirstDiary; diary <= StoryId::LastDiary; ++diary) {
        if (!pGameEnv->passedStories.contains(diary)) return false;
    }
    return true;
}

bool canWinLastDream() {
    return (allDiariesPassed() || isFlagSet(allDiariesFlagKey)) &&
           std::ranges::all_of(heroIds, hasJoined, &HeroIds::unit);
}

/// Those met in this play-through join a little below the party's level; those met in an earlier one join as they are.
void joinLateCompanions() {
    // With an average level of 30 and a world progress of 9, newcomers get 30 - 2 - 4 = 24, as the
    // cast drops the half.
    const int level = Util::GetPlayerAverageLevel() - 2 - static_cast<int>(Util::getWorldProgress() * 0.5f);
    for (const LateJoiner& joiner : lateJoiners) {
        if (hasJoined(joiner.unit)) continue;
        const int chapter = idsOfHero(joiner.unit).joinChapter;
        if (pGameEnv->passedStories.contains(chapter)) {
            Util::setReleaseAndAverageLevel(joiner.unit, level);
        } else if (pGameEnv->everPassedStories.contains(chapter)) {
            Util::setReleasePlayerCharacter(joiner.unit, true);
        }
    }
}

void joinFirstCompanions(int story) {
    constexpr struct {
        int after;
        int unit;
    } joins[] = {
        {StoryId::Prologue, UnitId::Sota}, {StoryId::dream(1), UnitId::Sota},  {StoryId::dream(1), UnitId::Kakeru},
        {StoryId::dream(2), UnitId::Yona}, {StoryId::dream(2), UnitId::Kanae},
    };
    for (const auto [after, unit] : joins) {
        // The loop runs on after a match because one story can bring two companions, as dream 1
        // does.
        if (story == after) Util::setReleasePlayerCharacter(unit, true);
    }
}

/// The battle comes back to the story whose id is written here.
NextScript leaveForDreamBattle(int dream) {
    GameEnv_t& env = *pGameEnv;
    for (const LateJoiner& joiner : lateJoiners) env.scenarioFlags.erase(flagName(joiner.flagKey));
    // The situation stays Scenario, so when the story screen asks again with atEnd false,
    // duringScenario names this id as the script to play.
    env.storyId = dream == StoryId::LastDream && canWinLastDream() ? StoryId::FaithInVictory : dream + 1;
    env.areaId = Area::School;
    if (dream == StoryId::LastBattle) {
        env.areaId = Area::Heaven;
        for (const auto& hero : env.playerCharacters) {
            if (hero) hero->incapacitatedOnce = false;
        }
    }
    return leaveFor(SceneId::Battle);
}

NextScript afterMainStory(int story) {
    using namespace StoryId;
    joinFirstCompanions(story);
    if (story >= firstStoryWithJoins) joinLateCompanions();

    const bool hasFreeTime = chapterOf(story) >= firstFreeChapter;
    if (story == Prologue) return leaveFor(SceneId::DemoBattle);
    // A day story from a chapter before free time fails this test and goes on to the switch, whose
    // default plays the next id.
    if (isDay(story) && hasFreeTime) return leaveForTown(story == dayOff ? Area::Home : Area::School);
    if (isNight(story)) return playNextHalfDay();
    if (isDream(story)) return leaveForDreamBattle(story);
    if (isAfterDream(story)) {
        if (hasFreeTime) return leaveForTown(Area::School);
        // Keeps the count in step with the ids when no free time lies between: story 9 of half day
        // 4 leads to 10, the first story of half day 5.
        ++pGameEnv->halfDayCount;
    }
    switch (story) {
    case UtterDefeat: return play(NormalEnding);
    case TruthOfTheWorld: return play(pGameEnv->scenarioFlags.contains(lastBattleFlag) ? LastBattle : GoodEnding);
    case Liberation: return play(TrueEnding);
    default: return play(story + 1);
    }
}

NextScript duringScenario(bool atEnd) {
    using namespace StoryId;
    GameEnv_t& env = *pGameEnv;
    const int story = env.storyId;
    // Any other id changes neither script nor screen.
    if (!isMainLine(story) && !isSideStory(story) && !isEnding(story) && !isBonus(story)) return noScript;
    if (!atEnd) return story >= 0 ? NextScript(story) : noScript;

    if (isMainLine(story)) return afterMainStory(story);
    if (isEnding(story)) return leaveFor(finishEnding(story));
    if (isBonus(story)) {
        env.replayMode = false;
        return leaveFor(SceneId::Collect);
    }
    if (isDeath(story)) {
        env.transitionKind = TransitionKind::CrossFade;
        return leaveFor(SceneId::GameOver);
    }
    // What is left is a side story that is no death: the player returns to the area where it took
    // place.
    return leaveForTown(env.areaId);
}

NextScript duringFreeAction(const StoryClock& clock) {
    const bool byDay = pGameEnv->whichWorld == World::Day;
    // Tested before the arrival, so that an area reached too late plays the way home instead of
    // its own story. FreeTimeOver then sends the end of that script to afterFreeTime.
    if (clock.timeLimitReached()) {
        pGameEnv->storySituation = StorySituation::FreeTimeOver;
        return byDay ? StoryId::GoHomeByDay : StoryId::GoHomeByNight;
    }
    const AreaArrival* arrival = arrivalIn(pGameEnv->areaId);
    if (!arrival) return noScript;
    return byDay ? arrival->dayStory : arrival->nightStory;
}

NextScript afterFreeTime() {
    GameEnv_t& env = *pGameEnv;
    env.routeTakenToday = {};
    // whichWorld still describes the half day that is ending, since selectScript renews it only
    // after this handler. A night moves on to the next half day, while a day has its second story
    // left to play.
    if (env.whichWorld == World::Night) return playNextHalfDay();
    if (env.whichWorld != World::Day) return noScript;
    env.encounterDone = false;
    return play(firstStoryOfHalfDay() + 1);
}

NextScript bySituation(bool atEnd, const StoryClock& clock) {
    switch (pGameEnv->storySituation) {
    case StorySituation::FreeTimeOver: return afterFreeTime();
    case StorySituation::FreeAction: return duringFreeAction(clock);
    default: return duringScenario(atEnd);
    }
}

}  // namespace

std::optional<int> selectScript(bool atEnd, StoryClock& clock) {
    GameEnv_t& env = *pGameEnv;
    env.quizRotation = Util::rand() % quizRotations;
    if (env.encounterBattleRequest != EncounterRequest::None) return leaveForEncounter(clock);
    // Set before the handlers run, so that canWinLastDream can find the flag within the same call.
    if (allDiariesPassed()) env.scenarioFlags.insert(flagName(allDiariesFlagKey));

    const NextScript script = bySituation(atEnd, clock);
    // Has to follow bySituation, which may raise the half-day count and whose handlers read the
    // old value.
    env.whichWorld = isDaytimeHalfDay() ? World::Day : World::Night;
    return script;
}
