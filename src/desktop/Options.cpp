#include "desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

struct Setting {
    const char* option;
    std::string engine::LaunchSettings::*field;
    const char* valueName;
    const char* help;
};

constexpr Setting settings[] = {
    {"--web-server", &engine::LaunchSettings::webServer, "URL", "Answers the version check and takes support uploads"},
    {"--web-site", &engine::LaunchSettings::webSite, "URL", "The root of the maker's web site"},
    {"--store-page", &engine::LaunchSettings::storePage, "URL", "The game's page in a store"},
    {"--account-page", &engine::LaunchSettings::accountPage, "URL", "The page of the maker's account"},
    {"--account-handle", &engine::LaunchSettings::accountHandle, "NAME", "The name of the maker's account"},
    {"--support-address", &engine::LaunchSettings::supportAddress, "MAIL", "Where players can write for help"},
};

/// CLI11 makes what it can of any line; this refuses those that are not `name = value`.
class StrictToml : public CLI::ConfigTOML {
public:
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        std::stringstream checked;
        int number = 1;
        for (std::string line; std::getline(input, line); ++number) {
            const std::size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos || line[start] == '#') continue;
            if (line.find('=') == std::string::npos || std::ranges::count(line, '"') % 2 != 0) {
                throw CLI::ConfigError(fmt::format("line {} is not of the form name = \"value\"", number));
            }
            checked << line << '\n';
        }
        return CLI::ConfigTOML::from_config(checked);
    }
};

fs::path xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome;
}

std::optional<int> windowSide(std::string_view digits) {
    constexpr int shortest = 100;
    constexpr int longest = 8192;
    int side = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, side).ptr != end || side < shortest || side > longest) return std::nullopt;
    return side;
}

engine::Size windowSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = windowSide(text.substr(0, cross));
        const auto height = windowSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a window size such as 1280x720", text));
}

void declare(CLI::App& command, Options& options) {
    const auto setWindow = [&options](const std::string& text) { options.window = windowSize(text); };
    const auto setSeed = [&options](std::uint32_t seed) { options.seed = seed; };
    command.add_option_function<std::string>("--window", setWindow, "The window's size (1280x720)")->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_option("--data-dir", options.dataFolder, fmt::format("Where games are saved ({})", options.dataFolder))
        ->type_name("DIR");
    command
        .add_option("--resources", options.resourceFolder,
                    fmt::format("The resource folder ({})", options.resourceFolder))
        ->type_name("DIR");
    command.add_option_function<std::uint32_t>("--seed", setSeed, "Make chance repeat itself")->type_name("N");
    command.add_flag("--debug", options.settings.debug, "Switch on the developer's screens")->configurable(false);
    for (const auto& [option, field, valueName, help] : settings) {
        command.add_option(option, options.settings.*field, help)->type_name(valueName)->group("Settings");
    }
}

/// Beside the program where it was built, and under its prefix where it is installed.
fs::path resourcesOfThisProgram() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "resources";
    const fs::path installed = (programFolder / PELLUCOR_RESOURCES_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    return fs::is_directory(beside, error) || !fs::is_directory(installed, error) ? beside : installed;
}

}  // namespace

UsualPlaces UsualPlaces::ofThisUser() {
    return {xdgFolder("XDG_CONFIG_HOME", ".config") / "pellucor/config.toml",
            xdgFolder("XDG_DATA_HOME", ".local/share") / "pellucor", resourcesOfThisProgram()};
}

std::optional<Options> readOptions(std::vector<std::string> arguments, const UsualPlaces& places) {
    Options options{.dataFolder = places.dataFolder, .resourceFolder = places.resourceFolder};
    CLI::App command("Pellucor, a story-driven tactical role-playing game.", "pellucor");
    command.footer(
        fmt::format("The settings, all empty at first, can also stand in {}:\n  web-site = \"https://example.org/\"",
                    places.configFile));
    command.set_config("--config", places.configFile)->group("");
    command.config_formatter(std::make_shared<StrictToml>());
    command.allow_config_extras(CLI::config_extras_mode::error);
    declare(command, options);
    try {
        std::ranges::reverse(arguments);
        command.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", command.help());
        return std::nullopt;
    } catch (const CLI::ConfigError& error) {
        throw std::runtime_error(fmt::format("{} is malformed: {}", places.configFile, error.what()));
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

}  // namespace desktop
