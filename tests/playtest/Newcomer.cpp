/*
 * Plays new games up to the end of night 3 and sums up, for each difficulty, how the nights went.
 * playAsNewcomer keeps one Tally per difficulty and hands it to playOnce, which lets a Robot act
 * and then reads the outcome from pGameEnv, pBattleInfo and the current screen. What it learns
 * about a night stays in locals until settle books it. The first view of each battle is also
 * checked for heroes that the window's edge or the controls cover.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdio>

#include "battle/BattleMap.h"
#include "battle/Board.h"
#include "battle/GameBattleManager.h"
#include "desktop/SqliteStore.h"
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
    // Plays that met a game over after this night's battle had begun and before the next night's
    // did, so a defeat in the free time that follows counts here too.
    int endedGame = 0;
};

struct Tally {
    std::array<NightTally, nightCount> nights;
    std::vector<std::string> hidden;  ///< Heroes that the first view of a night's battle hid, and where.
    int gameOvers = 0;                ///< Also those in a fight of the free time.
    int plays = 0;
};

/// The night whose battle at the school this is, from 1, or 0.
int schoolNight() {
    // The half day alone is not enough: a battle elsewhere in the same half day gives 0 and stays
    // out of the tally.
    if (pGameEnv->areaId != Area::School) return 0;
    for (int night = 1; night <= nightCount; ++night) {
        if (pGameEnv->halfDayCount == halfDayOfNight(night)) return night;
    }
    return 0;
}

/// The names of the heroes whose cells the opening view leaves under a bar, a button or the window's edge.
std::vector<std::string> hiddenHeroes(TestGame& game, const BattleMap& map) {
    using engine::Rect;
    // The layout's corners, 0,0 and 800,600, turned into scene points, so that they compare
    // directly with the boxes of nodes and cells.
    const engine::Vec2 low = game.inLayout({0, 0});
    const engine::Vec2 high = game.inLayout({800, 600});
    std::vector<Rect> covers;
    for (const std::string_view picture : {"description.png", "turn_change_p.png", "item_button.png", "trun_end.png"}) {
        if (const engine::Node* node = game.sprite(picture)) covers.push_back(node->boxInScene());
    }
    if (const engine::Node* number = game.label("ターン目")) covers.push_back(number->boxInScene());
    std::vector<std::string> hidden;
    for (const Character* hero : living(currentBoard().party)) {
        // The next cell on the diagonal gives the cell's size on screen. Centers at 100,200 and
        // 140,160 give a half of 20,20, and so a cell from 80,180 to 120,220. The absolute values
        // make the sign of either axis irrelevant.
        const engine::Vec2 center = map.field().scenePointOf(hero->tacticsPos);
        const engine::Vec2 corner = map.field().scenePointOf(hero->tacticsPos + Cell{1, 1});
        const engine::Vec2 half{std::abs(corner.x - center.x) / 2, std::abs(corner.y - center.y) / 2};
        const Rect cell{center - half, engine::Size{2 * half.x, 2 * half.y}};
        // A cell that just touches the edge is still clear, but one overlapping cover is enough to
        // hide it.
        bool clear = cell.x >= low.x && cell.y >= low.y && cell.maxX() <= high.x && cell.maxY() <= high.y;
        for (const Rect& cover : covers) clear = clear && cover.intersection(cell).empty();
        if (!clear) hidden.push_back(hero->displayName);
    }
    return hidden;
}

int fallenHeroes() {
    const Units party = currentBoard().party;
    return static_cast<int>(party.size() - living(party).size());
}

/// Plays one game from an empty store until night 3 is over or the game is.
void playOnce(std::uint32_t seed, Difficulty difficulty, const NewcomerPlay& how, Tally& tally) {
    std::shared_ptr<engine::SettingsStore> store = std::make_shared<MemoryStore>();
    // A named file replaces the store in memory, so the saves remain after the play.
    if (!how.storeFile.empty()) store = std::make_shared<desktop::SqliteStore>(how.storeFile);
    TestGame game({.store = store, .seed = seed << 16U, .view = how.view});
    // The robot keeps a reference to the diary, so the diary is declared first and outlives it.
    Robot::Diary diary{.newcomer = true, .onlyWatches = how.onlyWatches, .heedsAdvice = how.heedsAdvice};
    Robot robot(game, diary);
    ++tally.plays;
    int night = 0;  ///< The last night whose battle began.
    int fallen = 0;
    bool won = false;
    bool looked = false;
    // Books the night that is ending. It has to run before the locals are reset for the next night
    // and before a return that should count; night 0 has no row, as the index would be -1.
    const auto settle = [&] {
        if (night == 0) return;
        tally.nights[night - 1].fallen += fallen;
        tally.nights[night - 1].won += won ? 1 : 0;
    };
    while (game.frame() < mostFrames) {
        // Set anew before each act, so that it replaces whatever the game has put there meanwhile.
        pGameEnv->battleDifficulty = difficulty;
        robot.act();
        const SceneId scene = pGameEnv->sceneId;
        if (scene == SceneId::GameOver) {
            ++tally.gameOvers;
            if (night != 0) ++tally.nights[night - 1].endedGame;
            return settle();
        }
        // The half days run on past night 3 only when its battle is over, which ends the play.
        if (pGameEnv->halfDayCount > halfDayOfNight(nightCount)) return settle();
        if (scene != SceneId::Battle || !pBattleInfo || schoolNight() == 0) continue;
        if (night != schoolNight()) {
            settle();
            night = schoolNight();
            fallen = 0;
            won = false;
            looked = false;
            ++tally.nights[night - 1].reached;
        }
        // Read only on the grid map, and kept as a maximum: readings of 1, 2 and 0 leave 2.
        if (pBattleInfo->mode == BattleSubMode::GridMap) fallen = std::max(fallen, fallenHeroes());
        const auto* battle = Screen::current<GameBattleManager>();
        const auto* map = battle ? battle->subScreen<BattleMap>() : nullptr;
        // Sticks once seen, since the victory phase passes while the night is still being watched.
        won = won || (map && map->battlePhase() == BattleMapPhase::VictoryShown);
        if (map && !looked && map->turnSide() == TurnSide::Player &&
            map->battlePhase() == BattleMapPhase::ChoosingUnit) {
            // A stopAtNight of 0 matches no night here, as night is at least 1. Stopping returns
            // without settle, so the night counts as reached and nothing more.
            looked = true;
            // The turn's autosave is in the store by now.
            if (night == how.stopAtNight) return;
            for (const std::string& name : hiddenHeroes(game, *map))
                tally.hidden.push_back(fmt::format("{} on night {} (seed {})", name, night, seed));
        }
    }
    fail(game, "the three nights take too long");
}

}  // namespace

// Each difficulty plays the same seeds: a firstSeed of 1 with 100 plays runs seeds 1 to 100 on
// each. An onlyDifficulty of 0 means all of them, and a number outside the range gives an empty
// report.
std::string playAsNewcomer(std::uint32_t firstSeed, int plays, int onlyDifficulty, const NewcomerPlay& how) {
    std::string report;
    for (int level = static_cast<int>(Difficulty::Easy); level <= static_cast<int>(Difficulty::Carnage); ++level) {
        if (onlyDifficulty != 0 && level != onlyDifficulty) continue;
        const auto difficulty = static_cast<Difficulty>(level);
        Tally tally;
        for (int play = 0; play < plays; ++play) playOnce(firstSeed + play, difficulty, how, tally);
        report += fmt::format("{} ({}), {} plays:", Util::getDifficultyName(difficulty), level, tally.plays);
        for (int night = 0; night < nightCount; ++night) {
            const NightTally& row = tally.nights[night];
            // These are sums over all the plays, not averages.
            report += fmt::format(" night {} reached {}, won {}, heroes fallen {}, game over {};", night + 1,
                                  row.reached, row.won, row.fallen, row.endedGame);
        }
        report += fmt::format(" game over in all {}\n", tally.gameOvers);
        if (!tally.hidden.empty())
            report += fmt::format("  hidden at the opening: {}\n", fmt::join(tally.hidden, ", "));
    }
    return report;
}
