#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "desktop/Display.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "playtest/Commands.h"
#include "playtest/Gamer.h"
#include "state/BattleInfo.h"
#include "state/GameEnv.h"
#include "support/Process.h"
#include "support/VirtualScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr engine::Size windowSize{1280, 720};
/// A backdrop as large as the layout.
constexpr std::string_view floorPicture = "BG/1.jpg";

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start).count();
}

double percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(std::string_view what, double value, std::string_view unit) {
    fmt::print("{:<72}{:>9.2f} {}\n", what, value, unit);
    std::fflush(stdout);
}

// The real program, under an X server of the bench's own

/// A line such as "VmHWM:  123456 kB" of /proc/ID/status, in megabytes.
double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// The processor time that a process has had, in seconds.
double processorSeconds(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The fields after the name, which may hold spaces, start with the state; user and system time are 12th and 13th.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Launch {
    double secondsToPicture = 0;
    double titleCores = 0;
    double peakMegabytes = 0;
};

/// Starts `command` on the server and watches it. After its first picture it waits `settle`, then counts the
/// processor time it takes over `watch`.
Launch launch(const VirtualScreen& screen, std::vector<std::string> command, Seconds settle, Seconds watch) {
    const TempFolder home;
    // The server clears the last program's window a moment after it has gone.
    for (int tries = 0; screen.showsAnything() && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto start = Clock::now();
    Process program(std::move(command), {screen.variable(), "HOME=" + home.path(), "SDL_AUDIODRIVER=dummy"});
    while (!screen.showsAnything()) {
        if (!program.running()) throw std::runtime_error("the program ended before it showed anything");
        if (Clock::now() - start > std::chrono::seconds(30)) throw std::runtime_error("the program shows nothing");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Launch result{.secondsToPicture = Seconds(Clock::now() - start).count()};
    std::this_thread::sleep_for(settle);
    const double before = processorSeconds(program.id());
    std::this_thread::sleep_for(watch);
    result.titleCores = (processorSeconds(program.id()) - before) / watch.count();
    result.peakMegabytes = statusMegabytes(program.id(), "VmHWM:");
    return result;
}

void measureLaunch() {
    using std::chrono::seconds;
    constexpr int launches = 5;
    const VirtualScreen screen(static_cast<int>(windowSize.width), static_cast<int>(windowSize.height));
    const std::vector<std::string> game{PELLUCOR_PROGRAM};
    const std::vector<std::string> bare{"/proc/self/exe", "bare-window"};
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < launches; ++i) {
        gameTimes.push_back(launch(screen, game, {}, {}).secondsToPicture);
        bareTimes.push_back(launch(screen, bare, {}, {}).secondsToPicture);
    }
    report("launch to first picture under Xvfb, median of 5", median(gameTimes), "s");
    report("launch to first picture under Xvfb, a bare SDL window, median of 5", median(bareTimes), "s");

    // The splash hands over to the title after two seconds, and the title's entry ends within two more.
    const Launch atTitle = launch(screen, game, seconds(6), seconds(10));
    report("processor use on the title, with software OpenGL", atTitle.titleCores, "cores");
    report("peak memory of the program at the title", atTitle.peakMegabytes, "MB");
    report("peak memory of a bare SDL window", launch(screen, bare, seconds(1), {}).peakMegabytes, "MB");
}

// The game played by the robot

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

/// The desktop's renderer on a hidden window, fed each frame as the main loop feeds it. It reads the resources by
/// itself, since the game whose frames it draws may be closed while it still decodes.
class Screen {
public:
    Screen()
        : window_(windowSize, desktop::Window::Mode::Offscreen),
          renderer_(window_.renderer(), files_, shell_),
          finish_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {}

    void prefetch(const std::vector<engine::Texture*>& wanted) { renderer_.textures().prefetch(wanted); }

    /// Draws and waits until the picture is finished, as presenting it would. A patient frame waits for its pictures.
    void draw(const engine::DrawList& list, bool patient = true) {
        renderer_.textures().setPatient(patient);
        renderer_.draw({&list, 1}, {{}, windowSize});
        SDL_RenderFlush(window_.renderer());
        if (finish_) finish_();
    }

    /// What a test or a screenshot does after drawing, and play does not.
    void readBack() {
        pixels_.resize(static_cast<std::size_t>(windowSize.width * windowSize.height));
        SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             static_cast<int>(windowSize.width) * 4);
    }

private:
    TestFiles files_;
    TestShell shell_;
    desktop::Window window_;
    desktop::Renderer renderer_;
    void (*finish_)();
    std::vector<engine::Rgba> pixels_;
};

/// One full-screen picture, which is the least that a frame of the game can cost the renderer.
engine::DrawList floorFrame(engine::Texture& backdrop) {
    constexpr engine::Rect layout{0, 0, 800, 600};
    const engine::Rgba white{engine::opaque, engine::opaque, engine::opaque, engine::opaque};
    engine::Pass pass;
    for (const engine::Vec2 corner : {engine::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        pass.vertices.push_back({{layout.width * corner.x, layout.height * corner.y}, white, {corner.x, 1 - corner.y}});
    }
    pass.indices = {0, 1, 2, 0, 2, 3};
    pass.batches = {{.brush = {.texture = &backdrop}, .indexCount = static_cast<int>(pass.indices.size())}};
    return {layout, {std::move(pass)}};
}

double measureFloor() {
    constexpr int frames = 300;
    const TestFiles files;
    const engine::Size size = engine::pictureSize(files.read(floorPicture).value()).value();
    engine::Texture backdrop{.path = std::string(floorPicture), .size = size, .inked = {{{}, size}}};
    const engine::DrawList list = floorFrame(backdrop);
    Screen screen;
    screen.draw(list);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(millisecondsOf([&] { screen.draw(list); }));
    return percentile99(times);
}

struct Watched {
    const engine::Runtime* runtime = nullptr;
    int lastFrame = 0;
    desktop::FirstFrames firstFrames;
};

/// Renders one stretch of frames in every twenty, and hands the wanted pictures over in every frame.
void measureRendering() {
    constexpr int stretch = 30;
    constexpr int residentEvery = 1000;
    constexpr double frameBudget = 1000.0 / engine::framesPerSecond;
    std::vector<double> frames;
    std::vector<double> readings;
    long late = 0;
    std::optional<Screen> screen;
    Watched watched;
    std::vector<double> resident;
    Gamer player(1, Gamer::Play::Assisted, [&](TestHost& game, Milliseconds logic) {
        // A new game is a new runtime, whose pictures the old renderer must not keep.
        if (&game.runtime() != watched.runtime || game.frame() <= watched.lastFrame) {
            screen.reset();
            screen.emplace();
        }
        watched.runtime = &game.runtime();
        watched.lastFrame = game.frame();
        const double prefetching = millisecondsOf([&] { screen->prefetch(game.wantedTextures()); });
        const bool screensFirst = watched.firstFrames.wait(game.runtime().scene());
        if (game.frame() % residentEvery == 0) resident.push_back(statusMegabytes(getpid(), "VmRSS:"));
        if (game.frame() / stretch % 20 != 0) return;
        // A stretch's first frame draws what was let go while nothing was drawn, which play never does.
        const bool stretchesFirst = game.frame() % stretch == 0;
        const double time = logic.count() + prefetching + millisecondsOf([&] {
                                screen->draw(game.runtime().drawList(), screensFirst || stretchesFirst);
                            });
        readings.push_back(millisecondsOf([&] { screen->readBack(); }));
        if (stretchesFirst || screensFirst) return;
        frames.push_back(time);
        if (time > frameBudget) ++late;
    });
    player.playThrough();
    screen.reset();
    const double floor = measureFloor();
    const double whole = percentile99(frames);
    report("whole frame with software OpenGL at 1280 x 720, 99th percentile", whole, "ms");
    report("one full-screen picture drawn the same way, 99th percentile", floor, "ms");
    report("the whole frame as a multiple of that picture", whole / floor, "times");
    report("reading its pixels back, which play does not, 99th percentile", percentile99(readings), "ms");
    report("frames over 33 ms, other than a screen's first", static_cast<double>(late),
           fmt::format("of {}", frames.size()));
    report("peak memory over a rendered play-through", peakMegabytes(), "MB");
    constexpr int quarters = 4;
    for (int quarter = 1; quarter <= quarters && !resident.empty(); ++quarter) {
        report(fmt::format("memory in use after quarter {} of the play-through", quarter),
               resident[(resident.size() - 1) * quarter / quarters], "MB");
    }
}

}  // namespace

std::string runBenchmark() {
    measureLaunch();
    measureRendering();
    measureLogic();
    return "bench: done";
}

int showBareWindow() {
    const desktop::Window window(windowSize, desktop::Window::Mode::Windowed);
    for (;;) {
        SDL_SetRenderDrawColor(window.renderer(), 40, 80, 120, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(window.renderer());
        SDL_RenderPresent(window.renderer());
        SDL_Delay(1000 / engine::framesPerSecond);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return 0;
        }
    }
}
