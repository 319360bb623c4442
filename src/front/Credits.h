#pragma once

#include <string_view>

/// Whom the staff roll and the help pages thank.
namespace credits {

inline constexpr std::string_view staff = "Pellucor Team";

/// What the team did, in the order of the staff roll.
inline constexpr std::string_view roles[] = {
    "企画・監督", "シナリオ",   "プログラミング",     "キャラクターデザイン", "イラスト",
    "背景美術",   "UIデザイン", "モンスターデザイン", "音楽・効果音",         "バランス調整",
};

/// Above what the game is made with, in both places.
inline constexpr std::string_view toolsHeading = "使用ライブラリ・フォント・音源";

/// A library, typeface or sound font, and the licence under which it is used. The package's copyright file holds the
/// same list with the licences' texts.
struct Tool {
    std::string_view name;
    std::string_view licence;
};

inline constexpr Tool tools[] = {
    {"SDL2", "zlib"},
    {"SDL2_image", "zlib"},
    {"SDL2_mixer", "zlib"},
    {"SQLite", "Public Domain"},
    {"libcurl", "curl"},
    {"{fmt}", "MIT"},
    {"JSON for Modern C++", "MIT"},
    {"CLI11", "BSD-3-Clause"},
    {"Pango", "LGPL-2+"},
    {"Cairo", "LGPL-2.1 / MPL-1.1"},
    {"librsvg", "LGPL-2+"},
    {"libjpeg-turbo", "IJG / BSD-3-Clause"},
    {"abcMIDI", "GPL-2+"},
    {"FluidSynth", "LGPL-2.1+"},
    {"LAME", "LGPL-2+"},
    {"libebur128", "MIT"},
    {"Motoya L Maruberi", "Apache-2.0"},
    {"BIZ UDMincho", "OFL-1.1"},
    {"MuseScore General", "MIT"},
};

}  // namespace credits
