#pragma once

#include <string_view>

#include "paint/Canvas.h"

namespace bake::cast {

/// Somebody who has a drawing in content/art/cast.
struct Person {
    const char* drawing;
    /// Under "Character/".
    const char* folder;
    /// The middle of the face in the drawing; for a hero, the unit's `faceFocus`.
    Point face;
    /// Of the light around them in a cut-in and on the title.
    Color aura;
};

inline constexpr Person sota{"sota", "chara1", {396, 210}, rgb(0x9FE6F5)};
inline constexpr Person kakeru{"kakeru", "chara2", {390, 210}, rgb(0xFF9A3C)};
inline constexpr Person yona{"yona", "chara3", {382, 236}, rgb(0xFFA6CC)};
inline constexpr Person kanae{"kanae", "chara4", {385, 248}, rgb(0xFFF0B8)};
inline constexpr Person kokone{"kokone", "chara5", {375, 235}, rgb(0xFFE45C)};
inline constexpr Person ren{"ren", "chara6", {385, 255}, rgb(0xB070FF)};
inline constexpr Person yoriko{"yoriko", "chara7", {385, 240}, rgb(0x9CF0C0)};
inline constexpr Person yuki{"yuki", "chara8", {396, 165}, rgb(0xFF7A5C)};
inline constexpr Person maskedMan{"mask", "mask", {392, 205}, rgb(0xE8C878)};
inline constexpr Person aoi{"aoi", "aoi", {385, 238}, rgb(0xB8C4FF)};

inline constexpr int portraitWidth = 848;
inline constexpr int portraitHeight = 1200;

/// A person placed in a picture.
struct Appearance {
    const Person* person;
    /// The class of the expression's layers.
    std::string_view mood;
    /// Where the middle of the face goes.
    Point at;
    double scale = 1;
    /// The drawings are turned a little to the left; this mirrors one.
    bool facesRight = false;
    /// Clockwise about the face, in radians.
    double lean = 0;
    /// Hides the layers of class "baggage", to make room for a weapon.
    bool armed = false;
};

/// `folder` holds the drawings.
void drawPerson(Canvas& canvas, const Path& folder, const Appearance& appearance);

}  // namespace bake::cast
