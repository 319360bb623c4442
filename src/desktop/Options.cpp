/*
 * Builds the start options from the user's usual places, the command line and a config file. One
 * CLI11 command object parses both the arguments and the file, so an option is declared once and
 * gets the same checks in either. The arguments are parsed first and the file fills only what is
 * still unset, which gives the arguments precedence. Faults in either leave as std::runtime_error
 * with a text to show, and a request for help leaves as an empty result.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The member pointer lets one table row both declare an option and say where its value goes.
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

/// The name and the unquoted value of a line `name = "value"`, or nothing for a line of another form.
std::optional<std::pair<std::string_view, std::string_view>> setting(std::string_view line) {
    const auto trimmed = [](std::string_view text) {
        const std::size_t start = text.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) return std::string_view();
        return text.substr(start, text.find_last_not_of(" \t\r") + 1 - start);
    };
    const std::size_t equals = line.find('=');
    // An odd number of quotes means that one is left open.
    if (equals == std::string_view::npos || std::ranges::count(line, '"') % 2 != 0) return std::nullopt;
    // Only the first equals sign divides the line, so one inside an address stays in the value.
    std::string_view value = trimmed(line.substr(equals + 1));
    // A lone quote is front and back at once, hence the test for two characters.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::pair(trimmed(line.substr(0, equals)), value);
}

/// What is wrong with a line, in the words of the file rather than those of the command line.
std::string fault(std::string_view name, std::string_view value, const CLI::Error& error) {
    if (dynamic_cast<const CLI::ConversionError*>(&error))
        return fmt::format("\"{}\" is not a value for {}", value, name);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return fmt::format("{} takes one value", name);
    // A misspelt line such as web-sight = "x" ends here, as: there is no setting "web-sight".
    if (dynamic_cast<const CLI::ConfigError*>(&error)) return fmt::format("there is no setting \"{}\"", name);
    return error.what();
}

/// Takes the settings of the file that the command line left open, one line at a time so that a fault can be placed.
/// A missing file is an empty one, unless it was named on the command line.
void readConfigFile(CLI::App& command, const std::string& file, bool givenByName) {
    // Left in place, the mark would become part of the first setting's name.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (givenByName && !fs::exists(status))
        throw std::runtime_error(fmt::format("there is no file of settings {}", file));
    // The path is empty when neither the XDG variable nor HOME gave a folder.
    if (file.empty() || !fs::exists(status)) return;
    if (fs::is_directory(status)) throw std::runtime_error(fmt::format("{} is a folder, not a file of settings", file));
    std::ifstream input(file);
    if (!input) throw std::runtime_error(fmt::format("cannot read {}", file));

    int number = 0;
    std::set<std::string, std::less<>> seen;
    for (std::string line; std::getline(input, line);) {
        // Blank lines and remarks are counted too, so the number matches the one an editor shows.
        if (++number == 1 && line.starts_with(byteOrderMark)) line.erase(0, byteOrderMark.size());
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const auto placed = [&](std::string_view what) {
            return std::runtime_error(fmt::format("{}, line {}: {}", file, number, what));
        };
        // Split here only for the duplicate check and the messages; the value is stored by CLI11,
        // which reads the whole line again below.
        const auto named = setting(line);
        if (!named) throw placed("this is not of the form name = \"value\"");
        // The command line would take the first; whoever wrote the second meant it.
        if (!seen.emplace(named->first).second) throw placed(fmt::format("{} is set on an earlier line", named->first));
        // CLI::Error derives from std::runtime_error, so it has to be caught first. The second
        // handler takes what the callbacks throw, such as the refusal from windowSize.
        try {
            std::istringstream one(line);
            command.parse_from_stream(one);
        } catch (const CLI::Error& refused) {
            throw placed(fault(named->first, named->second, refused));
        } catch (const std::runtime_error& refused) {
            throw placed(refused.what());
        }
    }
}

/// By the XDG variable, or else under the home folder; empty when neither is set.
fs::path xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // A relative path in the variable is ignored, and the home folder is used instead.
    if (value && fs::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') return {};
    return fs::path(home) / underHome;
}

std::optional<int> windowSide(std::string_view digits) {
    constexpr int shortest = 100;
    constexpr int longest = 8192;
    int side = 0;
    const char* end = digits.data() + digits.size();
    // The whole text must be a number: 1280px stops early and is refused. Empty or overflowing
    // input leaves side at 0, which is below the shortest side.
    if (std::from_chars(digits.data(), end, side).ptr != end || side < shortest || side > longest) return std::nullopt;
    return side;
}

engine::Size windowSize(std::string_view text) {
    // 1280x720 gives 1280 and 720. In 800x600x2 the second part is 600x2, which windowSide
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = windowSide(text.substr(0, cross));
        const auto height = windowSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a window size such as 1280x720", text));
}

// The options are bound by reference, so they must outlive each parse, and what they hold
// beforehand stands as the default.
void declare(CLI::App& command, Options& options) {
    const auto setWindow = [&options](const std::string& text) { options.window = windowSize(text); };
    const auto setSeed = [&options](std::uint32_t seed) { options.seed = seed; };
    command.add_option_function<std::string>("--window", setWindow, "The window's size (1280x720)")->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    const std::string usualData = options.dataFolder.empty() ? "none without HOME" : options.dataFolder;
    command.add_option("--data-dir", options.dataFolder, fmt::format("Where games are saved ({})", usualData))
        ->type_name("DIR");
    command
        .add_option("--resources", options.resourceFolder,
                    fmt::format("The resource folder ({})", options.resourceFolder))
        ->type_name("DIR");
    command.add_option_function<std::uint32_t>("--seed", setSeed, "Make chance repeat itself")->type_name("N");
    // Accepted on the command line alone; the same name in the file is an error.
    command.add_flag("--debug", options.settings.debug, "Switch on the developer's screens")->configurable(false);
    for (const auto& [option, field, valueName, help] : settings) {
        command.add_option(option, options.settings.*field, help)->type_name(valueName)->group("Settings");
    }
}

/// Beside the program where it was built, and under its prefix where it is installed.
fs::path resourcesOfThisProgram() {
    // The link names the program's real file, whatever the working folder or the way it was
    // called.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "resources";
    const fs::path installed = (programFolder / PELLUCOR_RESOURCES_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    // When neither folder exists, the one beside the program is the answer.
    return fs::is_directory(beside, error) || !fs::is_directory(installed, error) ? beside : installed;
}

}  // namespace

UsualPlaces UsualPlaces::ofThisUser() {
    // Without this test an empty folder would yield a relative path, which depends on where the
    // program was started.
    const auto within = [](const fs::path& folder, const char* name) {
        return folder.empty() ? std::string() : (folder / name).string();
    };
    return {within(xdgFolder("XDG_CONFIG_HOME", ".config"), "pellucor/config.toml"),
            within(xdgFolder("XDG_DATA_HOME", ".local/share"), "pellucor"), resourcesOfThisProgram()};
}

std::optional<Options> readOptions(std::vector<std::string> arguments, const UsualPlaces& places) {
    Options options{.dataFolder = places.dataFolder, .resourceFolder = places.resourceFolder};
    std::string configFile = places.configFile;
    CLI::App command("Pellucor, a story-driven tactical role-playing game.", "pellucor");
    command.footer(
        fmt::format("The settings, all empty at first, can also stand in {}:\n  web-site = \"https://example.org/\"",
                    configFile.empty() ? "config.toml" : configFile));
    // Hidden from the help and refused in the file, so one file cannot name another.
    command.add_option("--config", configFile)->group("")->configurable(false);
    command.config_formatter(std::make_shared<CLI::ConfigTOML>());
    command.allow_config_extras(CLI::config_extras_mode::error);
    declare(command, options);
    // CallForHelp is itself a ParseError, so its handler must come first.
    try {
        // CLI11 takes a vector of arguments in reverse order.
        std::ranges::reverse(arguments);
        command.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", command.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    readConfigFile(command, configFile, configFile != places.configFile);
    // Checked after the file has been read, since that may set the folder too. The count tells a
    // folder given as empty from one that is empty for want of HOME.
    if (options.dataFolder.empty() && command.count("--data-dir") > 0) {
        throw std::runtime_error("the data folder is empty: name a folder for the saved games with --data-dir");
    }
    if (options.dataFolder.empty()) {
        throw std::runtime_error(
            "HOME is not set, so there is no folder for the saved games: set HOME, or name a "
            "folder with --data-dir");
    }
    return options;
}

}  // namespace desktop
