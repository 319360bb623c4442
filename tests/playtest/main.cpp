#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "playtest/Commands.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"

void fail(TestGame& game, const std::string& what) {
    const std::string picture = std::filesystem::temp_directory_path() / "pellucor-playtest-failure.png";
    game.screenshot(picture);
    throw std::runtime_error(fmt::format("{} (frame {}, screen {}, story {}; see {})", what, game.frame(),
                                         static_cast<int>(pGameEnv->sceneId), pGameEnv->storyId, picture));
}

int main(int argc, char** argv) try {
    std::uint32_t seed = 1;
    int playThroughs = 0;
    bool assisted = false;
    long frames = 100'000;
    std::string folder;

    CLI::App options("Plays Pellucor without a window.", "playtest");
    options.require_subcommand(1);
    auto* campaign = options.add_subcommand("campaign", "Play by touches alone until every ending is collected");
    campaign->add_option("--play-throughs", playThroughs, "Stop after this many");
    campaign->add_flag("--assisted", assisted, "Switch on endless SP and triple experience");
    auto* monkey = options.add_subcommand("monkey", "Interrupt the robot with bursts of random input");
    monkey->add_option("--frames", frames);
    for (auto* command : {campaign, monkey}) command->add_option("--seed", seed);
    auto* content = options.add_subcommand("content", "Read every script along every branch");
    auto* gallery = options.add_subcommand("gallery", "Draw every screen and page");
    gallery->add_option("DIR", folder)->required();
    options.add_subcommand("bench", "Measure speed and memory");
    auto* bareWindow = options.add_subcommand("bare-window")->group("");
    CLI11_PARSE(options, argc, argv);

    if (*bareWindow) return showBareWindow();
    try {
        fmt::print("{}\n", *campaign  ? playCampaign(seed, playThroughs, assisted)
                           : *monkey  ? playMonkey(seed, frames)
                           : *content ? checkContent()
                           : *gallery ? drawGallery(folder)
                                      : runBenchmark());
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("seed {}: {}", seed, failure.what()));
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print("FAILED, {}\n", failure.what());
    return 1;
}
