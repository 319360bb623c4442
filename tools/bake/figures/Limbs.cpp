/*
 * Draws bent, tapering limbs in a two-tone cartoon style. Limb::reaching finds the joint between
 * two fixed ends, and Limb::draw lays skin and then cloth along both bones, passing a tracing
 * callback to celShape.
 */
#include "figures/Limbs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::figures {
namespace {

/// Adds one bone, round at `from` and at `to` either round or cut off like a cuff.
void traceBone(Canvas& canvas, Point from, double fromRadius, Point to, double toRadius, bool cuffed) {
    const double along = degreesOf(to - from);
    const Point across = heading(along + 90);
    canvas.moveTo(from + across * fromRadius);
    cairo_arc(canvas.cairo(), from.x, from.y, fromRadius, radians(along + 90), radians(along + 270));
    // Control points 1.33 radii out carry the curve's middle one radius past the end, nearly a
    // half circle; a cuff barely swells.
    const Point bulge = heading(along) * (cuffed ? 0.6 : toRadius * 1.33);
    const Point left = to - across * toRadius;
    const Point right = to + across * toRadius;
    canvas.lineTo(left).curveTo(left + bulge, right + bulge, right).close();
}

}  // namespace

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
Point heading(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}
double degreesOf(Point vector) {
    return std::atan2(vector.y, vector.x) / radians(1);
}
double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

void celShape(Canvas& canvas, Color color, const std::function<void()>& trace) {
    // The callback runs three times and must add the same path each time. The last copy, shifted
    // up and left inside the clip, leaves the darker base showing at the lower right.
    trace();
    canvas.fillOutlined(mix(color, rgb(0x3A1C70), 0.27), ink, 1.1);
    canvas.scoped([&] {
        trace();
        canvas.clip();
        canvas.translate({-1.6, -1.4});
        trace();
        canvas.fill(color);
    });
}

Limb Limb::reaching(Point root, Point end, double length, double bend) {
    const double span = lengthOf(end - root);
    // Height of the triangle whose equal sides are half of length: 30 long and 18 apart gives
    // sqrt(900 - 324) / 2 = 12. Out of reach it is 0, so the joint falls midway.
    const double slack = std::sqrt(std::max(0.0, length * length - span * span)) / 2;
    return {root, (root + end) * 0.5 + heading(degreesOf(end - root) + 90) * (slack * bend), end};
}

Point Limb::at(double fraction) const {
    return fraction < 0.5 ? root + (joint - root) * (2 * fraction) : joint + (end - joint) * (2 * fraction - 1);
}

void Limb::draw(Canvas& canvas, double radius, Color skin, const Garment& garment) const {
    const auto layer = [&](const Garment& cloth) {
        const auto thickness = [&](double part) {
            // At the hem part equals cloth.length, so the looseness counts 1.1 times there,
            // however short the garment is.
            return radius * (1 - 0.32 * part) + cloth.looseness * (0.3 + 0.8 * part / cloth.length);
        };
        celShape(canvas, cloth.color, [&] {
            const bool pastJoint = cloth.length > 0.5;
            const double upper = std::min(cloth.length, 0.5);
            traceBone(canvas, root, thickness(0), at(upper), thickness(upper), !pastJoint);
            if (pastJoint) traceBone(canvas, joint, thickness(0.5), at(cloth.length), thickness(cloth.length), true);
        });
    };
    // Cloth of full length hides the skin, so the bare limb is skipped.
    if (garment.length < 1) layer({skin, 1, 0});
    layer(garment);
}

}  // namespace bake::figures
