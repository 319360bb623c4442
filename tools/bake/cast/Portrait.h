#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Plan.h"
#include "paint/Canvas.h"
#include "state/Ids.h"
#include "units/heroes/HeroData.h"

namespace bake::cast {

/// Somebody who has a drawing in content/art/cast.
struct Person {
    const char* drawing;
    /// Under "Character/".
    const char* folder;
    /// The middle of the face in the drawing, where its group "person" is placed.
    Point face;
    /// Of the light around them in a cut-in and on the title.
    Color aura;
};

/// The game crops a hero's portrait about the face that its table of heroes gives, so the drawing goes there too.
inline Point faceOfHero(int unit) {
    const engine::Vec2 face = dataOfHero(unit).faceFocus;
    return {face.x, face.y};
}

inline const Person sota{"sota", "chara1", faceOfHero(UnitId::Sota), rgb(0x9FE6F5)};
inline const Person kakeru{"kakeru", "chara2", faceOfHero(UnitId::Kakeru), rgb(0xFF9A3C)};
inline const Person yona{"yona", "chara3", faceOfHero(UnitId::Yona), rgb(0xFFA6CC)};
inline const Person kanae{"kanae", "chara4", faceOfHero(UnitId::Kanae), rgb(0xFFF0B8)};
inline const Person kokone{"kokone", "chara5", faceOfHero(UnitId::Kokone), rgb(0xFFE45C)};
inline const Person ren{"ren", "chara6", faceOfHero(UnitId::Ren), rgb(0xB070FF)};
inline const Person yoriko{"yoriko", "chara7", faceOfHero(UnitId::Yoriko), rgb(0x9CF0C0)};
inline const Person yuki{"yuki", "chara8", faceOfHero(UnitId::Yuki), rgb(0xFF7A5C)};
inline const Person maskedMan{"mask", "mask", {392, 205}, rgb(0xE8C878)};
inline const Person aoi{"aoi", "aoi", {385, 238}, rgb(0xB8C4FF)};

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
    /// Hides the layers of class "baggage" and "gesture", to make room for a weapon and the hand that holds it.
    bool armed = false;
};

/// `folder` holds the drawings. Throws when the drawing does not place the face where `person` says.
void drawPerson(Canvas& canvas, const Path& folder, const Appearance& appearance);

/// Adds a job that makes a picture of the cast. The faces are part of its recipe, since the table of heroes lies
/// outside the bake's own code.
void addCastPicture(Plan& plan, const std::string& output, std::vector<Path> inputs, std::function<Canvas()> draw);

}  // namespace bake::cast
