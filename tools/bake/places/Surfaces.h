#pragma once

#include "places/Tracer.h"

namespace bake::places {

/// How a surface looks at one point, before it is lit.
struct Finish {
    Vec3 color;
    bool glows = false;
    /// The share of the colour that is a mirror image.
    float mirror = 0;
    /// Added to the normal for that image.
    Vec3 ripple;
};

/// Smooth noise from 0 to 1, with features about one unit wide.
float noise(Vec3 point);
bool isHole(const Hit& hit);
/// `isDark` lights some of a building's windows.
Finish finishAt(const Hit& hit, Vec3 point, bool isDark);

}  // namespace bake::places
