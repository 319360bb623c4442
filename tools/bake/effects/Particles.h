#pragma once

#include "effects/Frame.h"

namespace bake::fx {

enum class Particle { Spark, Glint, Mote, Drop, Bubble, Shard, Rock, Heart, Cross, Leaf, Chevron };

/// Particles thrown from one point.
struct Spray {
    Particle kind;
    Color color;
    int count = 12;
    double size = 4;
    Point from = {};
    double reach = 52;
    double direction = -pi / 2;
    /// The angle of the fan around `direction`.
    double spread = 2 * pi;
    /// How far they have fallen at the end.
    double fall = 0;
};

/// Particles that float through an area, each appearing and vanishing on its way.
struct Drift {
    Particle kind;
    Color color;
    int count = 10;
    double size = 4;
    /// Where they start.
    Box area{-38, 0, 76, 46};
    Point travel{0, -56};
};

/// Plays from `t` 0 to 1; backwards, the particles gather.
void spray(Canvas& canvas, double t, const Spray& spray);
/// Repeats whenever `phase` has grown by 1. `strength` scales the particles.
void drift(Canvas& canvas, double phase, double strength, const Drift& drift);

}  // namespace bake::fx
