#pragma once

#include <span>
#include <vector>

#include "figures/Pose.h"

namespace bake::figures {

enum class Carry { NearHand, Pair, Scabbard, Bow };

struct Weapon {
    /// The layer of weapons.svg; none for one who fights unarmed.
    const char* layer = nullptr;
    /// From the grip to the point.
    double reach = 0;
    /// How far along the weapon a second hand holds it.
    double secondGrip = 0;
    Carry carry = Carry::NearHand;
};

/// Cloth that covers a limb from its root to `length`, where 1 is the whole limb.
struct Garment {
    Color color;
    double length = 1;
    double looseness = 1;
};

/// What the rig needs besides a hero's drawing, which has the hair and the clothes of the trunk.
struct Hero {
    int folder = 0;
    const char* drawing = nullptr;
    std::vector<Pose> (*poses)() = nullptr;
    Weapon weapon{};
    Color trail;
    /// Layers of face.svg.
    const char* eyes = nullptr;
    const char* mouth = nullptr;
    Color iris;
    Color skin = rgb(0xFFE2CC);
    Garment sleeve;
    Garment legwear;
    std::optional<Color> skirt{};
    Color shoes;
    double height = 1;
    /// The thickness of the limbs.
    double build = 1;
    /// Where the figure stands in its battle cell.
    double middle = 64;
};

std::span<const Hero> heroes();

}  // namespace bake::figures
