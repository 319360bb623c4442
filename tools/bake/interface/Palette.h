#pragma once

#include <string_view>

#include "paint/Paint.h"

/// The colours of the interface: a summer night's dream.
namespace bake::palette {

inline constexpr Color night = rgb(0x0B0C2A);
inline constexpr Color indigo = rgb(0x1C1F56);
inline constexpr Color dusk = rgb(0x3A3487);
inline constexpr Color gold = rgb(0xE8C878);
inline constexpr Color paleGold = rgb(0xFFF3C8);
inline constexpr Color bronze = rgb(0xA9772F);
inline constexpr Color cyan = rgb(0x9FE6F5);
inline constexpr Color rose = rgb(0xF2A0C4);
inline constexpr Color paper = rgb(0xFBF4E2);

// The bodies of buttons, badges and gauges
inline constexpr Color iris = rgb(0x4A48B8);
inline constexpr Color azure = rgb(0x2F74D8);
inline constexpr Color teal = rgb(0x1F96A8);
inline constexpr Color jade = rgb(0x2A9E68);
inline constexpr Color amber = rgb(0xCC922A);
inline constexpr Color crimson = rgb(0xCC3C58);
inline constexpr Color violet = rgb(0x8E4CD0);
inline constexpr Color slate = rgb(0x666A88);

inline constexpr std::string_view headingTypeface = "BIZ UDPMincho";

constexpr Color lighter(Color color, double by) {
    return mix(color, white.withAlpha(color.a), by);
}

/// Shadows lean to the night's blue, never to black.
constexpr Color darker(Color color, double by) {
    return mix(color, night.withAlpha(color.a), by);
}

}  // namespace bake::palette
