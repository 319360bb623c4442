/*
 * Paints the night sky in layers: a gradient, the milky way, then stars placed by a generator that
 * starts from the seed. The star chart and the vignette are separate steps for the caller to add
 * on top.
 */
#include "interface/Sky.h"

#include <cmath>
#include <numbers>

#include "interface/Ornaments.h"
#include "paint/Random.h"

namespace bake::ui {

using namespace palette;
using std::numbers::pi;

void scatterStars(Canvas& canvas, const Box& area, int count, unsigned seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const Point at{random.between(area.x, area.right()), random.between(area.y, area.bottom())};
        // The fifth power favours faint stars: unit() must exceed about 0.979 before a star
        // becomes a glint.
        const double brightness = std::pow(random.unit(), 5);
        const Color color = lighter(i % 3 == 0 ? gold : cyan, 0.5);
        // Both branches take one more random number, so moving this threshold does not shift later
        // stars.
        if (brightness > 0.9) {
            glint(canvas, at, random.between(3, 6), color);
        } else {
            canvas.circle(at, 0.5 + 0.8 * brightness)
                .fill(color.withAlpha(random.between(0.25, 0.6) + 0.4 * brightness));
        }
    }
}

void paintSky(Canvas& canvas, const Drawings& drawings, const Sky& sky) {
    canvas.paint(Paint::linear({}, {0, canvas.box().height},
                               {{0, night}, {0.5, mix(indigo, sky.horizon, 0.2)}, {1, sky.horizon}}));
    canvas.draw(drawings.render("scenery/milky_way"), {}, sky.milkyWay);
    scatterStars(canvas, canvas.box(), 700, sky.seed);
}

void starChart(Canvas& canvas, Point center, double radius, Color ink) {
    canvas.scoped([&] {
        canvas.translate(center);
        for (const double share : {1.0, 0.98, 0.86, 0.8, 0.4}) canvas.circle({}, radius * share).stroke(ink, 1);
        constexpr int degrees = 120;
        for (int degree = 0; degree < degrees; ++degree) {
            // Each step turns three degrees, so a sign comes every 30.
            const bool sign = degree % 10 == 0;
            canvas.line({0, radius * 0.8}, {0, radius * (sign ? 0.98 : 0.83)}).stroke(ink, 1);
            // The chord ends 120 degrees further round the ring, where the cosine of -0.5 gives
            // the -0.4; the twelve chords form four triangles.
            if (sign)
                canvas.line({0, radius * 0.8}, {radius * 0.8 * std::sin(pi / 1.5), -radius * 0.4}).stroke(ink, 0.6);
            if (degree % 20 == 5) star(canvas, {0, radius * 0.92}, radius * 0.04).fill(ink);
            if (degree % 20 == 15) crescent(canvas, {0, radius * 0.92}, radius * 0.03).fill(ink);
            canvas.rotate(2 * pi / degrees);
        }
    });
}

void vignette(Canvas& canvas, double strength) {
    // The reach is fixed at 540 pixels: in the corner of an 800 by 600 canvas, 500 pixels out, the
    // night has about 85% of `strength`.
    canvas.paint(
        Paint::radial(canvas.box().center(), 540, {{0.5, night.withAlpha(0)}, {1, night.withAlpha(strength)}}));
}

}  // namespace bake::ui
