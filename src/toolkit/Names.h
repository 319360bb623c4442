#pragma once

#include <string_view>

#include "state/Ids.h"

// What the player is shown for the game's numbers. An unknown one gives an empty text.

namespace Util {

inline constexpr int trackCount = 19;

std::string_view getAreaName(Area area);
/// The path of the sound room's track number `index`.
std::string_view getBGMData(int index);
std::string_view getBGMName(std::string_view path);
std::string_view getDifficultyName(Difficulty difficulty);
std::string_view getTapTypeOption(TapEffectMode mode);
std::string_view getSkipModeOption(SkipMode mode);

}  // namespace Util
