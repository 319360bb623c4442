#include <fmt/format.h>

#include <array>
#include <cstdio>

#include "battle/BattleMap.h"
#include "battle/Board.h"
#include "battle/GameBattleManager.h"
#include "playtest/Commands.h"
#include "playtest/Robot.h"
#include "state/GameEnv.h"
#include "toolkit/Names.h"
#include "units/Character.h"

namespace {

constexpr int nightCount = 3;
/// Far more than the three nights take, with all the free time between them.
constexpr long mostFrames = 6L * 3600 * engine::framesPerSecond;

struct NightTally {
    int reached = 0;
    int won = 0;
    int fallen = 0;  ///< Heroes who fell, counted over all plays.
    int endedGame = 0;
};

struct Tally {
    std::array<NightTally, nightCount> nights;
    int gameOvers = 0;  ///< Also those in a fight of the free time.
    int plays = 0;
};

/// The night whose battle at the school this is, from 1, or 0.
int schoolNight() {
    if (pGameEnv->areaId != Area::School) return 0;
    for (int night = 1; night <= nightCount; ++night) {
        if (pGameEnv->halfDayCount == halfDayOfNight(night)) return night;
    }
    return 0;
}

int fallenHeroes() {
    const Units party = currentBoard().party;
    return static_cast<int>(party.size() - living(party).size());
}

/// Plays one game from an empty store until night 3 is over or the game is.
void playOnce(std::uint32_t seed, Difficulty difficulty, Tally& tally) {
    TestGame game({.store = std::make_shared<MemoryStore>(), .seed = seed << 16U});
    Robot::Diary diary{.newcomer = true};
    Robot robot(game, diary);
    ++tally.plays;
    int night = 0;  ///< The last night whose battle began.
    int fallen = 0;
    bool won = false;
    const auto settle = [&] {
        if (night == 0) return;
        tally.nights[night - 1].fallen += fallen;
        tally.nights[night - 1].won += won ? 1 : 0;
    };
    while (game.frame() < mostFrames) {
        pGameEnv->battleDifficulty = difficulty;
        robot.act();
        const SceneId scene = pGameEnv->sceneId;
        if (scene == SceneId::GameOver) {
            ++tally.gameOvers;
            if (night != 0) ++tally.nights[night - 1].endedGame;
            return settle();
        }
        if (pGameEnv->halfDayCount > halfDayOfNight(nightCount)) return settle();
        if (scene != SceneId::Battle || !pBattleInfo || schoolNight() == 0) continue;
        if (night != schoolNight()) {
            settle();
            night = schoolNight();
            fallen = 0;
            won = false;
            ++tally.nights[night - 1].reached;
        }
        if (pBattleInfo->mode == BattleSubMode::GridMap) fallen = std::max(fallen, fallenHeroes());
        const auto* battle = Screen::current<GameBattleManager>();
        const auto* map = battle ? battle->subScreen<BattleMap>() : nullptr;
        won = won || (map && map->battlePhase() == BattleMapPhase::VictoryShown);
    }
    fail(game, "the three nights take too long");
}

}  // namespace

std::string playAsNewcomer(std::uint32_t firstSeed, int plays, int onlyDifficulty) {
    std::string report;
    for (int level = static_cast<int>(Difficulty::Easy); level <= static_cast<int>(Difficulty::Carnage); ++level) {
        if (onlyDifficulty != 0 && level != onlyDifficulty) continue;
        const auto difficulty = static_cast<Difficulty>(level);
        Tally tally;
        for (int play = 0; play < plays; ++play) playOnce(firstSeed + play, difficulty, tally);
        report += fmt::format("{} ({}), {} plays:", Util::getDifficultyName(difficulty), level, tally.plays);
        for (int night = 0; night < nightCount; ++night) {
            const NightTally& row = tally.nights[night];
            report += fmt::format(" night {} reached {}, won {}, heroes fallen {}, game over {};", night + 1,
                                  row.reached, row.won, row.fallen, row.endedGame);
        }
        report += fmt::format(" game over in all {}\n", tally.gameOvers);
    }
    return report;
}
