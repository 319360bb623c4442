/*
 * Paints effects of light, one frame per call, by layering motifs and particles around the centre
 * of the cell. One-shot effects follow t(), often splitting it with `during` into overlapping
 * stages, while the looping star and the beam's sparks follow phase(). holyRay chooses its scene
 * by frame index instead. No function remembers an earlier frame, so motion comes from recomputing
 * each shape for the new time. lightEffects() gives each function its number and options.
 */
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

void lightBurst(const Frame& f) {
    // The blast starts at 0.45, just before the orb is largest at 0.5, so the orb fades out while
    // the wave leaves it.
    const double burst = during(f.t(), 0.45, 1);
    orb(f.canvas, {}, 28 * swell(f.t(), 0.5), hue::holy.withAlpha(1 - burst));
    shockwave(f.canvas, {}, burst, {52, 52}, hue::holy);
    rays(f.canvas, {}, during(f.t(), 0.35, 1), 62, 14, hue::holy, 5);
    spray(f.canvas, burst, {.kind = Particle::Glint, .color = hue::holy, .size = 6});
}

void healing(const Frame& f) {
    const double power = swell(f.t());
    halo(f.canvas, {0, 8}, 50, hue::life.withAlpha(0.45 * power));
    // The ring climbs from the feet by nearly 70 pixels and narrows by nearly 30 percent on the
    // way.
    ring(f.canvas, feet - Point{0, 70 * f.t()}, Point{42, 10} * (1 - 0.3 * f.t()), 2.5, hue::life.withAlpha(power));
    drift(f.canvas, f.t(), power, {.kind = Particle::Cross, .color = hue::life, .count = 6, .size = 5});
    drift(f.canvas, f.t(), power, {.kind = Particle::Glint, .color = hue::wind, .count = 11, .size = 6});
}

void radiantOrb(Canvas& canvas, double radius, double turn) {
    for (int ray = 0; ray < 12; ++ray) {
        // Long and short rays alternate every 30 degrees, so the figure looks the same again after
        // a turn of 60 degrees. holyRay relies on this for its loop.
        const Point tip = polar(turn + ray * pi / 6, radius * (ray % 2 == 0 ? 2.7 : 1.9));
        streak(canvas, bow(tip, {}), radius * 0.3, hue::holy);
    }
    orb(canvas, {}, radius, hue::holy);
    ring(canvas, {}, Point{1.6, 1.6} * radius, 1, hue::holy);
}

void crossOfLight(Canvas& canvas, double width, double alpha) {
    const Point heart{0, -20};
    const Color color = hue::holy.withAlpha(alpha);
    ring(canvas, heart, {19, 19}, 2, color);
    streak(canvas, bow({0, 60}, {0, -58}), width, color);
    // Each arm starts outside and ends 12 pixels past the heart. A streak is pointed at its ends,
    // so arms that stopped at the heart would leave a gap in the middle.
    for (const double side : {-1.0, 1.0})
        streak(canvas, bow(heart + Point{side * 42, 0}, heart - Point{side * 12, 0}), width * 0.75, color);
    orb(canvas, heart, width * 0.6, color);
}

/// Frames 4 to 6 are also a looping orb, and frames 9 and 10 a cross that falls point first.
void holyRay(const Frame& f) {
    constexpr int firstOrb = 4;
    constexpr int firstStretch = 7;
    constexpr int firstCross = 9;
    if (f.index < firstOrb) {
        // Frames 0 to 3 give 0.2, 0.4, 0.6 and 0.8. The spray gets 1 minus that, so its time runs
        // backwards and the glints fly inwards while the orb grows.
        const double gathered = (f.index + 1.0) / (firstOrb + 1);
        spray(f.canvas, 1 - gathered,
              {.kind = Particle::Glint, .color = hue::holy, .count = 14, .size = 7, .reach = 60});
        orb(f.canvas, {}, 18 * gathered, hue::holy);
    } else if (f.index < firstStretch) {
        // The three frames turn by 0, 20 and 40 degrees. The next step, 60, would match the first
        // picture, so the loop closes without a jump.
        radiantOrb(f.canvas, 20, (f.index - firstOrb) * pi / 9);
    } else if (f.index < firstCross) {
        beam(f.canvas, feet, -64, f.index == firstStretch ? 60 : 36, hue::holy);
        radiantOrb(f.canvas, f.index == firstStretch ? 16 : 10, 0);
    } else {
        // Three widths serve frames 9 to 11, so the strip may have at most twelve frames. The last
        // frame is drawn fainter, whichever it is.
        constexpr double widths[] = {12, 15, 6};
        crossOfLight(f.canvas, widths[f.index - firstCross], f.index + 1 < f.count ? 1 : 0.45);
    }
}

void charm(const Frame& f) {
    const double power = swell(f.t());
    halo(f.canvas, {}, 52, hue::charm.withAlpha(0.4 * power));
    // The sweep of 7 radians is a little more than a full turn, so the ends of the loop overlap.
    slash(f.canvas, orbit({0, 4}, {48, 20}, 0, 7), f.t(), 4, hue::charm);
    // Stopping the time short of 0.9 leaves the hearts about a quarter of their size at the end,
    // and the negative fall lifts them.
    spray(f.canvas, f.t() * 0.9,
          {.kind = Particle::Heart, .color = hue::charm, .count = 6, .size = 9, .reach = 46, .fall = -10});
    drift(f.canvas, f.t(), power, {.kind = Particle::Glint, .color = hue::holy, .count = 7, .size = 6});
}

/// Six-sided panes light up from the middle of a lens that faces right.
void mirrorShield(const Frame& f) {
    const double alpha = 1 - during(f.t(), 0.7, 1);
    const Point center{16, 0};
    // The lens opens from 0.3 of its size to the whole by time 0.35, holds, and fades from 0.7 on.
    const Point radii = Point{25, 52} * (0.3 + 0.7 * easeOut(during(f.t(), 0, 0.35)));
    f.canvas.scoped([&] {
        f.canvas.ellipse(center, radii.x, radii.y).clip();
        for (int column = -3; column <= 3; ++column) {
            for (int row = -3; row <= 3; ++row) {
                // Odd columns sit half a row lower, which makes a honeycomb: column 1, row 0 lies
                // at (9, 9.5). The remainder is -1 for negative odd columns, so the test compares
                // with 0 and not with 1.
                const Point at{column * 9.0, row * 19.0 + (column % 2 == 0 ? 0 : 9.5)};
                std::vector<Point> corners(6);
                for (int corner = 0; corner < 6; ++corner)
                    corners[corner] = center + at + orbit({}, {6, 11}, 0, 2 * pi)(corner / 6.0);
                // Distance delays the flash, so it spreads as a wave: a pane 45 pixels out lights
                // up 0.3 later than the middle one.
                const double flash = swell(during(f.t() - std::hypot(at.x, at.y) / 150, 0, 0.5));
                f.canvas.polygon(corners).fill(lighter(hue::ice, flash).withAlpha(alpha * (0.25 + 0.55 * flash)));
                f.canvas.polygon(corners).stroke(white.withAlpha(0.7 * alpha), 0.8);
            }
        }
    });
    // Drawn outside the clipped scope, or the lens would cut off the outer half of its own rim.
    ring(f.canvas, center, radii, 2.5, hue::ice.withAlpha(alpha));
    glint(f.canvas, {32, -32}, 20 * swell(during(f.t(), 0.35, 0.9)), hue::ice);
}

void lightPillar(const Frame& f) {
    const double power = swell(f.t());
    sigil(f.canvas, feet, 50, 0.25, f.t(), hue::holy.withAlpha(power));
    beam(f.canvas, feet, -72, 78 * power, hue::holy.withAlpha(0.8));
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Glint, .color = hue::life, .count = 12, .size = 7, .area = {-46, 0, 92, 44}});
}

void blessing(const Frame& f) {
    const double power = swell(f.t());
    const Point crown{0, -44};
    for (int ray = -3; ray <= 3; ++ray) {
        // The seven shafts leave the crown 6 pixels apart and land about 15 apart. They reach
        // their full depth, 60 below the centre, halfway through the effect.
        const Point from = crown + Point{ray * 6.0, 0};
        const Point to{ray * 15.0 + 4 * std::sin(ray + 5 * f.t()), crown.y + 104 * easeOut(during(f.t(), 0, 0.5))};
        f.canvas.polygon({from - Point{2, 0}, from + Point{2, 0}, to + Point{8, 0}, to - Point{8, 0}});
        f.canvas.fill(Paint::linear(from, to, {{0, white.withAlpha(power)}, {1, hue::holy.withAlpha(0)}}));
    }
    ring(f.canvas, crown, {28, 7}, 4, hue::holy.withAlpha(power));
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Leaf, .color = white, .count = 7, .area = {-40, -30, 80, 24}, .travel = {0, 56}});
}

/// The game lays it down and stretches it into an arrow's trail.
void whiteBeam(const Frame& f) {
    // Adding 1 to the index makes the last frame exactly 40 wide.
    const double width = 14 + 26 * easeOut((f.index + 1.0) / f.count);
    // The far end lies at -260 because a beam begins to fade after 35 percent of its length, which
    // is here at about y -53.
    beam(f.canvas, {0, 58}, -260, width, white);
    drift(
        f.canvas, f.phase(), 1,
        {.kind = Particle::Spark, .color = white, .count = 8, .size = 3, .area = {-width * 0.7, -10, width * 1.4, 60}});
}

void twinklingStar(const Frame& f) {
    // Two whole pulses fit into one loop, so the last frame leads back to the first.
    const double pulse = 0.5 + 0.5 * std::sin(4 * pi * f.phase());
    halo(f.canvas, {}, 44 + 10 * pulse, hue::thunder.withAlpha(0.7));
    for (const double layer : {1.0, 0.62}) {
        std::vector<Point> corners(10);
        // Over a loop the star turns by two corners, 72 degrees, which brings each point onto the
        // next one. The four glints below turn the other way by a quarter, for the same reason.
        for (int corner = 0; corner < 10; ++corner)
            corners[corner] = polar(pi / 5 * (corner + 2 * f.phase()), layer * (corner % 2 == 0 ? 30 : 14));
        f.canvas.polygon(corners).fillOutlined(layer == 1.0 ? hue::thunder : white, hue::holy, 1.5);
    }
    for (int spark = 0; spark < 4; ++spark)
        glint(f.canvas, polar(pi / 2 * (spark - f.phase()), 44), 4 + 6 * pulse, hue::ice);
}

void gatheredBlow(const Frame& f) {
    const double blow = during(f.t(), 0.5, 1);
    // Five wisps curl in from 72 degrees apart and are done at 0.6, while the blow sets in at 0.5,
    // so the two stages blend.
    for (int wisp = 0; wisp < 5; ++wisp) {
        slash(f.canvas, bow(polar(wisp * 2 * pi / 5, 58), {}, 14), during(f.t(), 0, 0.6), 6,
              wisp % 2 == 0 ? hue::holy : hue::ice);
    }
    shockwave(f.canvas, {12 * blow, 0}, blow, {20, 52}, hue::ice);
    glint(f.canvas, {}, 8 + 42 * swell(during(f.t(), 0.4, 1)), hue::holy);
    spray(f.canvas, blow, {.kind = Particle::Mote, .color = hue::holy, .direction = 0, .spread = 2.4});
}

}  // namespace

// A glow colour is optional. whiteBeam sets fillsCell so that drawStrip leaves out the faded rim
// and the shaft can run to the edge of the cell.
Effects lightEffects() {
    return {
        {15, lightBurst, hue::thunder},
        {22, healing, hue::life},
        {24, holyRay, hue::thunder},
        {34, charm, hue::charm},
        {35, mirrorShield, hue::water},
        {36, lightPillar},
        {38, blessing, hue::holy},
        {.id = 67, .draw = whiteBeam, .fillsCell = true},
        {71, twinklingStar},
        {76, gatheredBlow, hue::holy},
    };
}

}  // namespace bake::fx
