#pragma once

#include <string_view>

#include "state/Build.h"

/// The fixed Latin words that panels show beside a number, and the title's whole version line. Each is baked as
/// lettering in the game's typeface, its letters set by their own widths, at the height of a line of the bitmap font.
enum class Caption { Level, Experience, Lv, Exp, Version };

struct CaptionWord {
    Caption caption;
    std::string_view picture;
    std::string_view text;
};

inline constexpr CaptionWord captionWords[] = {
    {Caption::Level, "Image/UI/caption_level.png", "Level"},
    {Caption::Experience, "Image/UI/caption_exp.png", "EXP"},
    {Caption::Lv, "Image/UI/caption_lv.png", "Lv"},
    {Caption::Exp, "Image/UI/caption_exp_small.png", "Exp"},
    {Caption::Version, "Image/UI/caption_version.png", versionLine.data()},
};
