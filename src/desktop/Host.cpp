/*
 * Checks the resource folder, opens the window and builds the services that the engine runtime
 * works with, then launches the application and hands control to the main loop until it ends.
 * Everything lives as a local of one function, so it is torn down in reverse order: the runtime
 * goes before the services it was given, and the window after them. Damage found on opening the
 * saved games is passed on as warnings, whereas a missing resource folder or message font stops
 * the start with an exception.
 */
#include "desktop/Host.h"

#include <fmt/core.h>

#include <filesystem>

#include "desktop/CurlHttp.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopShell.h"
#include "desktop/MainLoop.h"
#include "desktop/Mixer.h"
#include "desktop/ResourceFiles.h"
#include "desktop/SeededRandom.h"
#include "desktop/SqliteStore.h"
#include "engine/BitmapFont.h"

namespace desktop {
namespace {

class SystemClock : public engine::Clock {
public:
    std::time_t now() const override { return std::time(nullptr); }

    std::tm localTime(std::time_t time) const override {
        // localtime_r fills a buffer of the caller, unlike localtime, whose result is shared by
        // the whole process.
        std::tm fields{};
        localtime_r(&time, &fields);
        return fields;
    }
};

/// The game itself tells the player which of the saves could be kept.
void reportDamage(engine::Shell& shell, const std::string& keptAs) {
    shell.warn(fmt::format("the saved games were damaged and have been set aside as {}", keptAs));
}

}  // namespace

void run(std::unique_ptr<engine::Application> application, const Options& options) {
    // Comes before the window is made, so a wrong path fails without one appearing.
    if (!std::filesystem::is_directory(options.resourceFolder)) {
        throw std::runtime_error("there is no resource folder " + options.resourceFolder);
    }
    const DataFolder dataFolder(options.dataFolder);
    Window window(options.window, options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    const Letterbox letterbox(window.sizeInPixels());

    DesktopShell shell;
    SqliteStore store(dataFolder.storeFile());
    if (!store.setAsideAs().empty()) reportDamage(shell, store.setAsideAs());
    if (!store.priorCopy().empty()) {
        shell.warn(
            fmt::format("what lay beside the saved games was played into them; as they stood before, they are "
                        "kept as {}",
                        store.priorCopy()));
    }

    ResourceFiles files(options.resourceFolder);
    Mixer mixer(files, shell);
    // The test is for presence and not for value, so a seed of 0 is used like any other.
    SeededRandom random(options.seed ? *options.seed : std::random_device()());
    SystemClock clock;
    CurlHttp http;
    Excursion excursion;
    EmptyAds ads(excursion);
    DesktopActivity activity(excursion, shell, copyToClipboard, options.settings.storePage);

    engine::Runtime runtime({files, mixer, store, random, clock, http, shell, ads, activity, options.settings},
                            letterbox.view(window.sizeInPixels()).size());
    // Without it the game would run without a word on the screen, and a player could not tell what went wrong.
    if (runtime.font(messageFont).empty()) {
        throw std::runtime_error(
            fmt::format("no text can be shown without the font \"{}\": install the game again", messageFont));
    }
    runtime.launch(std::move(application));
    MainLoop(runtime, window, letterbox, shell, excursion).run();
}

}  // namespace desktop
