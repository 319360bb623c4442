#pragma once

#include <optional>

#include "paint/Paint.h"

namespace bake::figures {

/// The trunk and legs of a figure that faces right. Points are measured from the ground under the middle of its cell,
/// and angles are in degrees, clockwise. The near side is the one toward the viewer.
struct Stance {
    Point hip;
    double lean = 0;
    Point nearAnkle;
    Point farAnkle;
};

/// A hand, measured from the chest, and where the weapon in it points: 0 is ahead and -90 up.
struct Hand {
    Point at;
    double aim = 0;
    /// With the fingers spread, as in casting.
    bool open = false;
};

enum class Mood { Calm, Fierce, Shouting, Serene };
enum class Hold { Weapon, Nothing, Sheathed, Arrow };
enum class Striker { NearHand, FarHand, Foot };
enum class View { Side, Front, Back };

/// The streak that a blow leaves in the air.
struct Trail {
    /// How far the blow has come round, clockwise.
    double sweep = 0;
    /// Below 1 for a level cut, whose circle is seen from the side.
    double roundness = 1;
    Striker of = Striker::NearHand;
};

struct Pose {
    Stance stance;
    Hand near;
    /// Without a place of its own the far hand shares the near hand's weapon.
    std::optional<Hand> far;
    Mood mood = Mood::Fierce;
    Trail trail{};
    Hold hold = Hold::Weapon;
    View view = View::Side;
};

}  // namespace bake::figures
