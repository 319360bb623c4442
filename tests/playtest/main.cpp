/*
 * Reads the command line, runs the one chosen playtest command and prints the report it returns.
 * The commands report trouble through fail, which saves a picture and throws. The inner try of
 * main adds the seed to the message, and the outer one prints it and turns it into exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "desktop/TextureCache.h"
#include "playtest/Commands.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"

namespace {

/// Named after the command, so that commands which run side by side keep their own.
std::string failurePicture;

}  // namespace

// Never returns, so callers need no branch of their own afterwards: tapShown uses its node right
// after the check. The picture is taken before the throw, while the game still exists.
void fail(TestGame& game, const std::string& what) {
    game.screenshot(failurePicture);
    throw Failure(fmt::format("{} (frame {}, screen {}, story {}; see {})", what, game.frame(),
                              static_cast<int>(pGameEnv->sceneId), pGameEnv->storyId, failurePicture));
}

void tapShown(TestGame& game, const engine::Node* node, std::string_view what) {
    if (!node) fail(game, fmt::format("{} is not shown", what));
    game.tap(*node);
}

int main(int argc, char** argv) try {
    // As the game's own program does, whose memory the benchmark measures.
    desktop::tuneAllocatorForPictures();
    std::uint32_t seed = 1;
    int playThroughs = 0;
    bool assisted = false;
    long frames = 100'000;
    std::string folder;
    engine::Size view = TestSetup{}.view;

    CLI::App options("Plays Pellucor without a window.", "playtest");
    // Exactly one command must be given. The lookup of its name and the last branch of the choice
    // below both rely on that.
    options.require_subcommand(1);
    auto* campaign = options.add_subcommand("campaign", "Play by touches alone until every ending is collected");
    campaign->add_option("--play-throughs", playThroughs, "Stop after this many");
    campaign->add_flag("--assisted", assisted, "Switch on endless SP and triple experience");
    auto* monkey = options.add_subcommand("monkey", "Interrupt the robot with bursts of random input");
    monkey->add_option("--frames", frames);
    auto* newcomer =
        options.add_subcommand("newcomer", "Play the first three nights as a new player, on every difficulty");
    int plays = 100;
    // 0 stands for every difficulty.
    int difficulty = 0;
    newcomer->add_option("--plays", plays, "New games on each difficulty, from the seed on");
    newcomer->add_option("--difficulty", difficulty, "Only this one, 1 to 4");
    bool onlyWatches = false;
    newcomer->add_flag("--only-watches", onlyWatches, "Fire no skill in a duel");
    bool heedsAdvice = false;
    newcomer->add_flag("--heeds-advice", heedsAdvice, "Give first aid and retreat when a hero is in danger");
    std::string storeFile;
    int stopAtNight = 0;
    newcomer->add_option("--store", storeFile, "Save in this file, as the program does");
    newcomer->add_option("--stop-at-night", stopAtNight, "Stop at the first turn of this night's battle");
    // The commands share one variable, which works because only one of them can run. Those without
    // the option keep seed 1, which is also what a failure message then shows.
    for (auto* command : {campaign, monkey, newcomer}) command->add_option("--seed", seed);
    auto* content = options.add_subcommand("content", "Read every script along every branch");
    auto* gallery = options.add_subcommand("gallery", "Draw every screen and page");
    gallery->add_option("DIR", folder)->required();
    for (auto* command : {gallery, newcomer}) {
        command
            ->add_option_function<std::string>(
                "--view",
                [&](const std::string& text) {
                    int width = 0, height = 0;
                    char by = 0;
                    // All three parts must be read: 800x600 gives 3, while 800 alone gives 1 and
                    // is refused. Zero and negative sizes are refused too.
                    if (std::sscanf(text.c_str(), "%d%c%d", &width, &by, &height) != 3 || by != 'x' || width <= 0 ||
                        height <= 0)
                        throw CLI::ValidationError("--view", fmt::format("\"{}\" is not a size such as 800x600", text));
                    view = {width, height};
                },
                "The window's size in pixels (1280x720)")
            ->type_name("WxH");
    }
    bool battlesOnly = false;
    gallery->add_flag("--battles", battlesOnly, "Only the states of the battles that a play-through passes by");
    bool menusOnly = false;
    gallery->add_flag("--menus", menusOnly, "Only the states of the menus and windows that a play-through passes by");
    bool castOnly = false;
    gallery->add_flag("--cast", castOnly, "Only the heroes' bodies, each at full size beside the hero's others");
    options.add_subcommand("bench", "Measure speed and memory");
    // The empty group keeps this command out of the help text.
    auto* bareWindow = options.add_subcommand("bare-window")->group("");
    // This macro returns from main by itself, after a request for help as well as after a wrong
    // argument.
    CLI11_PARSE(options, argc, argv);
    // Set before any command runs, because fail reads it. For the campaign the name is
    // pellucor-playtest-campaign-failure.png, in the system's folder for temporary files.
    failurePicture = std::filesystem::temp_directory_path() /
                     fmt::format("pellucor-playtest-{}-failure.png", options.get_subcommands().front()->get_name());

    // Has an exit code of its own and no report to print, so it stays out of the choice below.
    if (*bareWindow) return showBareWindow();
    try {
        // An App converts to true when it was named on the command line. Only the matching branch
        // is evaluated, so no other command runs, and what is left at the end is the benchmark.
        fmt::print("{}\n",
                   *campaign   ? playCampaign(seed, playThroughs, assisted)
                   : *monkey   ? playMonkey(seed, frames)
                   : *newcomer ? playAsNewcomer(seed, plays, difficulty,
                                                {view, onlyWatches, heedsAdvice, storeFile, stopAtNight})
                   : *content  ? checkContent()
                   : *gallery ? (castOnly ? drawCastGallery(folder) : drawGallery(folder, view, battlesOnly, menusOnly))
                              : runBenchmark());
    } catch (const std::exception& failure) {
        // The seed is what someone needs to repeat the failing run, so it is put in front of every
        // failure.
        throw std::runtime_error(fmt::format("seed {}: {}", seed, failure.what()));
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print("FAILED, {}\n", failure.what());
    return 1;
}
