#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "playtest/Commands.h"
#include "playtest/Gamer.h"
#include "state/BattleInfo.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

double percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(std::string_view what, double value, std::string_view unit) {
    fmt::print("{:<64}{:>9.2f} {}\n", what, value, unit);
}

void measureLogic() {
    std::map<BattleSubMode, std::vector<double>> times;
    Gamer player(1, Gamer::Play::Assisted, [&](TestHost& game, Milliseconds logic) {
        if (pBattleInfo)
            times[pBattleInfo->mode].push_back(logic.count() + millisecondsOf([&] { game.runtime().drawList(); }));
    });
    const double wall = millisecondsOf([&] { player.playThrough(); });
    report("logic and draw list in duels, 99th percentile", percentile99(times[BattleSubMode::Duel]), "ms");
    report("logic and draw list on the grid map, 99th percentile", percentile99(times[BattleSubMode::GridMap]), "ms");
    report("windowless play", 1000 * static_cast<double>(player.frames()) / engine::framesPerSecond / wall,
           "times real time");
}

void measureTitle() {
    TestGame game;
    if (game.waitForScene(SceneId::Title)) game.render();
    report("peak memory up to the title", peakMegabytes(), "MB");
}

/// Renders one stretch of frames in every twenty. A frame here includes reading its pixels back, which play does not.
void measureRendering() {
    constexpr int stretch = 30;
    constexpr double frameBudget = 1000.0 / engine::framesPerSecond;
    std::vector<double> times;
    Gamer player(1, Gamer::Play::Assisted, [&](TestHost& game, Milliseconds logic) {
        if (game.frame() / stretch % 20 != 0) return;
        const double time = logic.count() + millisecondsOf([&] { game.render(); });
        // The first frame of a stretch decodes all that play would have decoded along the way.
        if (game.frame() % stretch != 0) times.push_back(time);
    });
    player.playThrough();
    report("whole frame with software OpenGL at 1280 x 720, 99th percentile", percentile99(times), "ms");
    const auto late = std::ranges::count_if(times, [](double time) { return time > frameBudget; });
    report("frames over 33 ms", static_cast<double>(late), fmt::format("of {}", times.size()));
    report("peak memory over a rendered play-through", peakMegabytes(), "MB");
}

}  // namespace

std::string runBenchmark() {
    measureTitle();
    measureRendering();
    measureLogic();
    return "bench: done";
}
