#pragma once

#include <functional>

#include "figures/Heroes.h"
#include "paint/Canvas.h"

namespace bake::figures {

inline constexpr Color ink = rgb(0x1D1433);

double radians(double degrees);
/// The unit vector at this many degrees clockwise from the right.
Point heading(double degrees);
double degreesOf(Point vector);
double lengthOf(Point vector);

/// Outlines and fills the path that `trace` adds, with a shade on its lower right.
void celShape(Canvas& canvas, Color color, const std::function<void()>& trace);

/// Two bones of equal length.
struct Limb {
    Point root;
    Point joint;
    Point end;

    /// Bends so as to end at `end`, or stretches if that is out of reach. `bend` is 1 for an elbow, -1 for a knee
    /// and 0 for a joint that points at the viewer.
    static Limb reaching(Point root, Point end, double length, double bend);

    Point at(double fraction) const;
    /// Draws the limb, `radius` thick at the root and tapering, and the garment over it.
    void draw(Canvas& canvas, double radius, Color skin, const Garment& garment) const;
};

}  // namespace bake::figures
