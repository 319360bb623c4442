#pragma once

#include <vector>

#include "effects/Frame.h"

namespace bake::fx {

/// Something without a fixed outline: fire, smoke, water.
struct Substance {
    /// Its colour at each density, from 0 to 1.
    std::vector<Stop> colors;
    /// The blur that turns a shape into a density.
    double softness;
    /// How far the eddies carry it, in pixels.
    double turbulence;
    /// How much of its density the eddies eat.
    double raggedness;
};

extern const Substance fire;
extern const Substance smoke;
extern const Substance dust;
extern const Substance steam;
extern const Substance water;
extern const Substance acid;
extern const Substance miasma;
extern const Substance darkness;
extern const Substance spirit;

/// Fills with a substance the path that `shape` adds to the canvas it is given, whose origin is its centre. The eddies
/// rise with `phase`, and repeat when it has grown by 1. As `density` sinks from 1 to 0 the shape burns away.
void billow(Canvas& canvas, const Substance& substance, double phase, double density,
            const std::function<void(Canvas&)>& shape);

}  // namespace bake::fx
