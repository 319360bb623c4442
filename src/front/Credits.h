#pragma once

#include <string_view>

/// Whom the staff roll and the help pages thank.
namespace credits {

inline constexpr std::string_view staff = "Pellucor Team";

/// Two stand side by side on the help's credits page: a credit is at most 39 letters wide, a full-width letter
/// counting two.
struct Asset {
    std::string_view credit;
    std::string_view site;
};

inline constexpr Asset assets[] = {
    {"フォント:Motoya L Maruberi", "www.motoya.co.jp"},
    {"フォント:BIZ UDMincho", "www.morisawa.co.jp"},
    {"音源:MuseScore General", "musescore.org"},
    {"音楽制作:abcMIDI / FluidSynth / LAME", "www.fluidsynth.org"},
    {"作画:Cairo / Pango / librsvg", "www.cairographics.org"},
    {"画面と音声:SDL2", "www.libsdl.org"},
    {"保存:SQLite / JSON for Modern C++", "www.sqlite.org"},
    {"通信ほか:libcurl / fmt / CLI11", "curl.se"},
};

}  // namespace credits
