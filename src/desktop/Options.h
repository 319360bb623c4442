#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Services.h"

namespace desktop {

/// How the player wants the game started.
struct Options {
    engine::Size window{1280, 720};
    bool fullscreen = false;
    std::string dataFolder;
    std::string resourceFolder;
    std::optional<std::uint32_t> seed;
    engine::LaunchSettings settings;
};

/// Where things lie unless the options say otherwise.
struct UsualPlaces {
    std::string configFile;
    std::string dataFolder;
    std::string resourceFolder;

    /// By the XDG variables, and with the resources beside the program.
    static UsualPlaces ofThisUser();
};

/// Reads the arguments after the program's name, and the config file for what they leave open. Gives nothing when only
/// the help was asked for, and prints it. Throws for what it cannot understand.
std::optional<Options> readOptions(std::vector<std::string> arguments, const UsualPlaces& places);

}  // namespace desktop
