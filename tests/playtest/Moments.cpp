/*
 * Turns the state of the running game into a short name, so that equal names mean the same kind of
 * moment. Transitions and an open tutorial are tested first, then the current screen picks the
 * story or battle naming, and other screens fall back on their number. The order of the tests
 * matters, as several conditions can hold at once and the first one decides.
 */
#include "playtest/Moments.h"

#include <fmt/format.h>

#include "battle/BattleMap.h"
#include "battle/BattleMapSetPosition.h"
#include "battle/GameBattleManager.h"
#include "story/GameStory.h"
#include "support/TestHost.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"
#include "units/DuelStage.h"

namespace {

std::string duelMoment(TestHost& game) {
    if (!duelLayer()) return {};
    // The result text is looked for before the fallen, because the enemy may still count as dead
    // while it shows.
    if (game.shows("手に入れた")) return "duel-result";
    if (!engagedEnemy()->getAlive()) return "duel-won";
    if (!engagedPlayer()->getAlive()) return "duel-lost";
    if (game.sprite("cutin.png")) return "duel-cut-in";
    return fmt::format("duel-{}-{}", pBattleInfo->comboCount > 0 ? "chain" : "hero", engagedPlayer()->characterId);
}

std::string battleMoment(TestHost& game, const GameBattleManager& battle) {
    if (battle.subScreen<BattleMapSetPosition>()) return fmt::format("deployment-{}", pGameEnv->storyId);
    if (game.sprite("battle_dead.png")) return "map-fallen-once";
    const auto* map = battle.subScreen<BattleMap>();
    // With neither deployment nor map on screen, a battle can only be named by its duel, and has
    // no name if there is none.
    if (!map) return duelMoment(game);
    return fmt::format("map-{}-{}", map->turnSide() == TurnSide::Player ? "player" : "enemy",
                       static_cast<int>(map->battlePhase()));
}

std::string storyMoment(const TestHost& game, const GameStory& story) {
    if (story.awaitsChoice() && StoryData::GetInstance()->awaitingMapChoice())
        return fmt::format("area-{}", static_cast<int>(pGameEnv->areaId));
    // The buttons of a choice come while its question is still being typed.
    if (story.awaitsChoice() ? !story.lineComplete() : !(story.awaitsTap() && game.shows(story.lineText()))) return {};
    // Whole division gives one name to twenty lines: indices 0 to 19 end in 0, and 20 starts 1.
    constexpr int linesPerPicture = 20;
    return fmt::format("story-{}-{}", story.scriptId(), pGameEnv->storyTextIndex / linesPerPicture);
}

}  // namespace

std::string momentOf(TestHost& game) {
    if (game.runtime().inTransition() || !game.runtime().scene()) return {};
    if (Util::isTutorialOpen()) return fmt::format("tutorial-{}", pGameEnv->shownTutorials.size());
    if (const auto* story = Screen::current<GameStory>()) return storyMoment(game, *story);
    if (pGameEnv->sceneId == SceneId::DemoBattle) return "tutorial-duel";
    if (const auto* battle = Screen::current<GameBattleManager>()) return battleMoment(game, *battle);
    if (pGameEnv->sceneId == SceneId::GameStoryMap) return fmt::format("town-{}", pGameEnv->halfDayCount);
    return fmt::format("screen-{}{}", static_cast<int>(pGameEnv->sceneId), Screen::popupOpen() ? "-popup" : "");
}
