/*
 * Plays random input in bursts, with stretches of the robot's play in between that carry the game
 * onward. The lengths and the events draw on one random generator, so a draw added anywhere shifts
 * those that follow for the same seed. When the game asks to quit, the next launch takes over the
 * same store and diary, until the frames are used up.
 */
#include <fmt/format.h>

#include <random>

#include "playtest/Commands.h"
#include "playtest/Robot.h"
#include "state/GameEnv.h"

using namespace engine;

namespace {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : chance_(seed) {}

    // Both ends are included, so a test for 0 with a most of 3 succeeds one time in four.
    int upTo(int most) { return std::uniform_int_distribution(0, most)(chance_); }

    void burst(TestGame& game) {
        for (int events = 1 + upTo(40); events > 0 && !runtime().quitRequested(); --events) {
            screens.insert(pGameEnv->sceneId);
            guarded(game, [&] {
                poke(game);
                // Three times in four no frames are asked for, so several events can crowd
                // together.
                game.step(upTo(3) == 0 ? upTo(20) : 0);
            });
        }
    }

    std::set<SceneId> screens;

private:
    // Across runs from -50 to 850, down from 0 to 600.
    Vec2 anywhere(TestGame& game) { return game.inLayout({upTo(900) - 50, upTo(600)}); }

    /// Most of a screen is empty, so half of the taps aim at something.
    template <class T>
    void tapAny(TestGame& game) {
        const auto nodes = game.all<T>();
        if (!nodes.empty()) game.tap(*nodes[upTo(static_cast<int>(nodes.size()) - 1)]);
    }

    void poke(TestGame& game) {
        const Vec2 first = anywhere(game);
        const Vec2 second = anywhere(game);
        // Sixteen equal chances: the four numbers from 12 to 15 have no case of their own and
        // become plain taps.
        switch (upTo(15)) {
        case 0: return game.pressBack();
        case 1: runtime().enterBackground(); return runtime().enterForeground();
        case 2: return game.wheel(first, static_cast<float>(upTo(6) - 3));
        case 3:
            // Pointer 1 stays down while another tap or drag happens, which makes the touches
            // overlap.
            game.press(first, 1);
            upTo(1) == 0 ? tapAny<Button>(game) : game.drag(second, anywhere(game), 3);
            return game.release(first, 1);
        case 4:
        case 5: return game.drag(first, second, 1 + upTo(12));
        case 6:
        case 7:
        case 8: return tapAny<Button>(game);
        case 9: return tapAny<Label>(game);
        case 10:
        case 11: return tapAny<Sprite>(game);
        default: return game.tap(first);
        }
    }

    std::mt19937 chance_;
};

}  // namespace

std::string playMonkey(std::uint32_t seed, long frames) {
    const auto store = std::make_shared<MemoryStore>();
    Monkey monkey(seed);
    Robot::Diary diary;
    long played = 0;
    int bursts = 0;
    int launches = 0;
    // The monkey may well quit the game, which then starts again on what it had saved.
    for (; played < frames; ++launches) {
        const bool developer = monkey.upTo(3) == 0;
        // Adding the launch number gives the relaunched game another seed than the one before it.
        TestGame game({.store = store, .seed = seed + launches, .settings = {.debug = developer}});
        Robot robot(game, diary);
        robot.playOn(2);
        // The running game's frames join the total only after this loop, so they are added here
        // for the comparison.
        for (; played + game.frame() < frames && !runtime().quitRequested(); ++bursts) {
            monkey.burst(game);
            robot.playOn(3 + monkey.upTo(60));
            game.step(monkey.upTo(30));
        }
        played += game.frame();
    }
    return fmt::format("monkey: {} frames, {} bursts on {} screens, {} launches, no hang", played, bursts,
                       monkey.screens.size(), launches);
}
