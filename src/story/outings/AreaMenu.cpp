/*
 * Builds the menu that greets the player in a town area and carries out the answer. A build
 * without an answer draws the actions, fills slots that share one index with their labels and
 * narration, and then fetches the chapters on offer. A build with an answer draws nothing: it
 * reads the same slots again and starts a story or hands over a find. The object therefore has to
 * outlive the answer.
 */
#include "story/outings/AreaMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "catalog/ItemData.h"
#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "story/outings/AreaActions.h"
#include "story/outings/Arrivals.h"
#include "story/outings/CharacterStories.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Chance.h"

namespace {

constexpr int noAction = -1;
constexpr int lastEncounterHour = 4;

/// Item ids and their weights.
constexpr std::initializer_list<Lot> findTables[] = {
    {{1, 50}, {2, 40}, {3, 30}},
    {{1, 20}, {2, 30}, {3, 40}, {5, 10}},
    {{3, 40}, {5, 30}, {6, 30}, {7, 20}},
    {{3, 30}, {4, 30}, {6, 20}, {7, 20}, {8, 20}},
    {{3, 20}, {4, 20}, {6, 60}, {7, 50}, {8, 40}},
    {{9, 50}, {10, 40}, {11, 20}},
    {{9, 60}, {10, 50}, {11, 40}, {13, 10}},
    {{10, 50}, {11, 55}, {13, 20}, {14, 10}},
    {{11, 50}, {12, 50}, {14, 20}, {15, 20}},
    {{11, 30}, {12, 30}, {14, 40}, {15, 40}},
    {{1, 50}, {2, 50}, {9, 50}, {10, 40}, {17, 15}},
    {{2, 50}, {3, 45}, {4, 40}, {5, 40}, {10, 50}, {11, 35}, {13, 20}, {17, 15}},
    {{3, 55}, {4, 40}, {5, 30}, {6, 30}, {11, 55}, {13, 20}, {14, 15}, {17, 15}},
};

/// By action id.
constexpr auto mapActionWeights = [] {
    // Ten area actions weigh 100 each against one event. Drawn in proportion, the first quiz at 30
    // takes the first slot 30 times in 1030, while an encounter at 10000 takes it 10000 times in
    // 11000, about 91%.
    std::array<int, ActionId::Encounter + 1> weights{};
    std::fill(&weights[ActionId::FirstByDay], &weights[ActionId::FirstQuiz], 100);
    std::fill(&weights[ActionId::FirstQuiz], &weights[ActionId::Encounter], 25);
    // Must follow the fill above, which has just given this id 25.
    weights[ActionId::FirstQuiz] = 30;
    weights[ActionId::Encounter] = 10000;
    return weights;
}();

Lot candidate(int actionId, bool eligible = true) {
    return {actionId, eligible ? mapActionWeights[actionId] : 0};
}

int quizStoryOf(int actionId) {
    return StoryId::FirstQuiz + actionId - ActionId::FirstQuiz;
}

/// The quizzes come in order, each once in a save's life.
Lot quizCandidate(const AreaArrival& arrival) {
    // Stops at the first quiz not yet passed, even where the area hosts none; its weight is then
    // 0. With 141 and 142 passed, 143 is the candidate.
    for (int id = ActionId::FirstQuiz; id <= ActionId::LastQuiz; ++id) {
        if (!pGameEnv->everPassedStories.contains(quizStoryOf(id))) return candidate(id, arrival.hostsQuiz);
    }
    return candidate(ActionId::FirstQuiz, false);
}

Lot encounterCandidate() {
    const GameEnv_t& env = *pGameEnv;
    return candidate(ActionId::Encounter,
                     env.areaId != Area::School && !env.encounterDone && Util::getWorldTimeHour() <= lastEncounterHour);
}

// The script must belong to an arrival, since the lookup is dereferenced unchecked; arrivalScript
// has tested it. The position in `arrivals` selects a block of ten ids: the park, at 1, has 11 to
// 20 by day and 81 to 90 by night.
std::vector<Lot> candidatesOf(int areaScriptId) {
    const AreaArrival& arrival = *arrivalOfScript(areaScriptId);
    const bool byDay = areaScriptId == arrival.dayStory;
    const int first = (byDay ? ActionId::FirstByDay : ActionId::FirstByNight) +
                      ActionId::perArea * static_cast<int>(&arrival - arrivals);
    std::vector<Lot> candidates;
    for (int id = first; id < first + ActionId::perArea; ++id) candidates.push_back(candidate(id));
    candidates.push_back(byDay ? quizCandidate(arrival) : encounterCandidate());
    return candidates;
}

/// The forest, in the last half hour of encounters on the eighth night.
bool isSpecialEncounterDue() {
    return pGameEnv->areaId == Area::Forest && pGameEnv->halfDayCount == specialEncounterHalfDay &&
           Util::getWorldTimeHour() == lastEncounterHour && Util::getWorldTimeMinute() >= 30;
}

const char* labelOfEvent(int actionId) {
    if (actionId != ActionId::Encounter) return "足元を確認する[<co=f02020>？？</co>分]";
    return isSpecialEncounterDue() ? "覚悟を決める[<co=20e0e0>？？</co>分]" : "周りを警戒する[<co=e020e0>？？</co>分]";
}

// Runs at every build with this answer, so an encounter already done must not write its story id
// again.
void startEvent(int actionId) {
    if (actionId != ActionId::Encounter) {
        pGameEnv->storyId = quizStoryOf(actionId);
    } else if (!pGameEnv->encounterDone) {
        pGameEnv->storyId = isSpecialEncounterDue() ? StoryId::SpecialEncounter : StoryId::Encounter;
    }
}

}  // namespace

Script AreaMenu::arrivalScript(int areaScriptId, int answer) {
    const AreaArrival* arrival = arrivalOfScript(areaScriptId);
    if (!arrival) return {};
    if (answer == noChoice) {
        // Has to come before the offers are fetched, because it resets the whole object, offers_
        // included.
        setMapChoiceData(areaScriptId);
        // The offers depend on the clock, which moves on before the answer comes.
        offers_ = getCharacterStory(areaScriptId);
    }

    const bool byDay = areaScriptId == arrival->dayStory;
    Script script{{.bg = keyNumber(fmt::format("{}{}", arrival->background, byDay ? "" : "_NIGHT")),
                   .text = fmt::format("{}。\nさてこれからどうするか。", arrival->greeting),
                   .bgm = keyNumber(byDay ? "BGM_NORMAL" : "BGM_PROLOGUE")},
                  menuLine()};
    if (answer >= 1 && answer <= slotCount) getMapStoryData(script, answer - 1);
    return script;
}

bool AreaMenu::drewFor(int areaScriptId, std::time_t playedUntil) const {
    const std::time_t now = pGameEnv->worldTime;
    return areaScriptId == drawnFor_ && now >= drawnAt_ && now <= playedUntil;
}

void AreaMenu::setMapChoiceData(int areaScriptId) {
    *this = {};
    drawnFor_ = areaScriptId;
    drawnAt_ = pGameEnv->worldTime;
    std::vector<Lot> candidates = candidatesOf(areaScriptId);
    for (int slot = 0; slot < slotCount; ++slot) {
        const Lot* picked = Util::LotArray(candidates);
        // Slots fill from the front, so stopping here leaves no gap and menuLine can count up to
        // the first empty one.
        if (!picked) return;
        mapActionIds[slot] = picked->id;
        // The pointer's offset from data() is the index of the picked entry. Without its weight it
        // cannot fill a second slot.
        candidates[picked - candidates.data()].weight = 0;
        setMapStoryData(mapActionIds[slot], slot);
    }
}

// Events get only a label, as another story tells what happens. For an area action the find is
// settled here, at the draw, so later builds repeat the same narration.
void AreaMenu::setMapStoryData(int actionId, int slot) {
    if (actionId >= ActionId::FirstQuiz) {
        mapChoiceLabels[slot] = labelOfEvent(actionId);
        return;
    }
    const AreaAction& action = actionId < ActionId::FirstByNight ? dayAction(actionId - ActionId::FirstByDay)
                                                                 : nightAction(actionId - ActionId::FirstByNight);
    mapChoiceLabels[slot] = fmt::format("{} [{}分]", action.label, action.minutes);

    // Counted in thousandths: 35 percent succeeds on remainders 0 to 349.
    const bool found = action.find.percent > 0 && Util::rand() % 1000 < action.find.percent * 10;
    Script& block = mapActionBlocks[slot];
    for (const Narration& line : action.narration) {
        // A find drops the Missed lines and a miss the Found ones. theFind is itself a Found line,
        // so a miss never reaches the draw of an item through it.
        if (line.when == (found ? Narration::When::Missed : Narration::When::Found)) continue;
        if (line.text == theFind.text) {
            addItemText(action.find.table, slot);
        } else {
            block.push_back({.text = std::string(line.text)});
        }
    }
    // Time and exploration sit on the first line kept, so they count once per action. The
    // narration must leave at least one line whether or not the item is found.
    block.front().addTime = action.minutes;
    block.front().addSearchRate = action.gain;
}

// Weights need not add up to 100: table 0 totals 120, so item 1 with 50 makes up about 42% of its
// finds. The item is only noted here and reaches the player when the slot is chosen.
void AreaMenu::addItemText(int findTable, int slot) {
    const int item = Util::LotArray(findTables[findTable])->id;
    finds_[slot] = item;
    mapActionBlocks[slot].push_back(
        {.text = fmt::format("なんと、「{}」を発見した！", ItemData::getName(item)), .se = keyNumber("SE_FANFARE")});
}

sTalkData AreaMenu::menuLine() const {
    sTalkData line{.text = "どうする？", .choiceText = mapChoiceLabels};
    // With four actions drawn and one offer, `slot` below starts at 3 and the chapter replaces the
    // fourth action. With five offers it starts at 0 and the fifth is left out.
    line.choiceCount = static_cast<int>(std::ranges::find(mapActionIds, noAction) - mapActionIds.begin());

    // Chapters follow the actions, and take the last actions' places when the menu is full.
    int slot = std::clamp(slotCount - static_cast<int>(offers_.size()), 0, line.choiceCount);
    for (auto offer = offers_.begin(); offer != offers_.end() && slot < slotCount; ++offer, ++slot) {
        line.choiceText[slot] = getCharaChoiceText(*offer);
        line.choiceValue[slot] = *offer;
    }
    return line;
}

// The script must still end with the menu line, whose choiceValue tells a chapter from an action.
void AreaMenu::getMapStoryData(Script& script, int slot) {
    if (const int story = script.back().choiceValue[slot]; story > 0) {
        exeCharaStory(story);
    } else if (mapActionIds[slot] >= ActionId::FirstQuiz) {
        startEvent(mapActionIds[slot]);
    } else if (const std::optional<int> item = std::exchange(finds_[slot], std::nullopt)) {
        // The exchange has emptied the slot's find, so a rebuild with the same answer does not
        // give the item twice.
        ItemData::AddItem(*item);
    }
    script.insert(script.end(), mapActionBlocks[slot].begin(), mapActionBlocks[slot].end());
}
