/*
 * Maps a speaker's name to a text colour and a portrait key through a fixed table, searched in
 * order by styleOfSpeaker.
 */
#pragma once

#include <string_view>

#include "engine/Geometry.h"

/// How the story player treats a speaker's name.
struct SpeakerStyle {
    std::string_view name;
    engine::Color color = engine::white;
    // Empty for an entry that gives no key, such as 葵.
    std::string_view portraitKey;  ///< Whose portrait lends its face to the text window.
};

inline constexpr SpeakerStyle speakerStyles[] = {
    {"蒼太", {95, 198, 150}, "DISP_SOTA"},    {"幼蒼太", {95, 198, 150}},
    {"翔", {250, 181, 45}, "DISP_KAKERU"},    {"幼翔", {250, 181, 45}},
    {"夜奈", {245, 195, 235}, "DISP_YONA"},   {"幼夜奈", {245, 195, 235}},
    {"叶", {236, 142, 158}, "DISP_KANAE"},    {"心音", {233, 205, 193}, "DISP_KOKONE"},
    {"漣", {180, 195, 195}, "DISP_REN"},      {"頼子", {163, 158, 195}, "DISP_YORIKO"},
    {"悠生", {184, 124, 118}, "DISP_YUKI"},   {"葵", {198, 95, 198}},
    {"仮面の男", engine::white, "DISP_MASK"},
};

// The name must match an entry exactly; any other gets the defaults, white and no portrait key.
constexpr SpeakerStyle styleOfSpeaker(std::string_view name) {
    for (const SpeakerStyle& style : speakerStyles) {
        if (style.name == name) return style;
    }
    return {};
}
