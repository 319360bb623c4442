/*
 * Draws the effects of earth and wind, and lists them with their numbers and glows. Solid pieces
 * such as rocks, blades and gusts are placed by small loops, while `billow` adds the dust and
 * steam around them. Much of the scenery is anchored at `feet`, the point where things touch the
 * ground. The ring of stones and the gas cloud run on `phase()` and so can loop; the rest play
 * once along `t()`.
 */
#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

/// Gusts that spiral up and away, carrying leaves.
void updraft(const Frame& f) {
    for (int gust = 0; gust < 4; ++gust) {
        const Curve path = [&](double share) {
            // The gusts start a quarter turn apart, make a little more than one turn and widen
            // from radius 14 to 46. The height is squashed to a quarter below, so the circle looks
            // seen from the side.
            const Point round = polar(gust * pi / 2 + 6.5 * share, 14 + 32 * share);
            return Point{round.x, 50 - 98 * share + round.y * 0.25};
        };
        slash(f.canvas, path, during(f.t(), gust * 0.07, 0.8 + gust * 0.07), 7, hue::wind);
    }
    spray(f.canvas, f.t(),
          {.kind = Particle::Leaf,
           .color = darker(hue::life, 0.2),
           .count = 9,
           .from = feet,
           .reach = 104,
           .spread = 1.1});
}

void tornado(const Frame& f) {
    // The floor of 0.35 keeps the funnel visible in the first and last frames.
    const double power = 0.35 + 0.65 * swell(f.t());
    billow(f.canvas, dust, f.t(), 0.9 * power, [](Canvas& shape) { shape.ellipse(feet, 34, 8); });
    billow(f.canvas, steam, 2 * f.t(), 0.7 * power, [](Canvas& shape) {
        shape.polygon({{-42, -44}, {42, -44}, {2, 48}});
    });
    for (int level = 0; level < 9; ++level) {
        // The funnel is a stack of flat rings, from radius 8 at the ground to 48 at the top, 84
        // pixels higher. Each arc covers 4.4 radians, and the gap it leaves makes the spin
        // visible.
        const double radius = (8 + 5.0 * level) * power;
        const double turn = level * 2.1 + 9 * f.t();
        const Point center{5 * std::sin(level * 0.7 + 6 * f.t()), feet.y - 10.5 * level};
        streak(f.canvas, orbit(center, {radius, radius * 0.26}, turn, turn + 4.4), 4.5, hue::pale.withAlpha(power));
    }
}

void groundWave(const Frame& f) {
    billow(f.canvas, dust, f.t() * 0.5, 1.1 - 0.6 * f.t(),
           [&](Canvas& shape) { shape.ellipse(feet, 20 + 30 * f.t(), 10); });
    shockwave(f.canvas, feet, f.t(), {54, 12}, hue::earth);
    // The blades go from the outermost inwards, so the tallest, in the middle, is drawn last and
    // lies in front. It is 106 pixels long, the outer ones 61.
    for (const int blade : {-3, 3, -2, 2, -1, 1, 0}) {
        const Point root = feet + Point{blade * 5.0, 4};
        slash(f.canvas, bow(root, root + polar(-pi / 2 + blade * 0.24, 106 - 15.0 * std::abs(blade)), -blade * 2.0),
              f.t(), 14 - 2.0 * std::abs(blade), blade % 2 == 0 ? hue::thunder : hue::ember);
    }
}

void earthquake(const Frame& f) {
    for (const int slab : {-1, 2, -2, 1, 0}) {
        // The delay grows from 0 for slab -2 to 0.2 for slab 2, so the quake runs from left to
        // right.
        const double heave = swell(during(f.t(), 0.05 * (2 + slab), 1), 0.3);
        // A slab this flat would be squeezed to almost nothing by the scaling below.
        if (heave < 0.05) continue;
        f.canvas.scoped([&] {
            // Moving the origin to the ground before scaling makes the slab grow upwards from
            // there instead of about its own middle.
            f.canvas.translate(feet + Point{slab * 19.0, 4}).rotate(0.22 * std::sin(slab * 2.1 + 1));
            f.canvas.scale(1, heave * (2.2 - 0.45 * std::abs(slab)));
            rock(f.canvas, {0, -15}, 18, slab * 1.3);
        });
    }
    billow(f.canvas, dust, f.t() * 0.6, 1.15 - 0.5 * f.t(),
           [&](Canvas& shape) { shape.ellipse(feet, 46, 7 + 8 * f.t()); });
    spray(f.canvas, f.t(),
          {.kind = Particle::Rock,
           .color = hue::earth,
           .count = 11,
           .size = 7,
           .from = feet,
           .reach = 120,
           .spread = 1.2,
           .fall = 44});
}

void earthRing(const Frame& f) {
    constexpr int stones = 6;
    const Point center = feet - Point{0, 4};
    sigil(f.canvas, center, 48, 0.27, f.phase() * pi / 3, hue::earth);
    for (int stone = 0; stone < stones; ++stone) {
        // During one loop each stone moves a sixth of a turn, into the place of the next. Size and
        // turning hang on the angle alone, so the stones can change places unnoticed.
        const double angle = 2 * pi * (stone + f.phase()) / stones;
        rock(f.canvas, orbit(center - Point{0, 12}, {44, 11}, angle, angle)(0), 5.5 + 1.5 * std::sin(angle), angle * 2);
    }
    drift(f.canvas, f.phase(), 1,
          {.kind = Particle::Mote, .color = hue::earth, .size = 3, .area = {-42, 28, 84, 14}, .travel = {0, -46}});
}

void earthHealing(const Frame& f) {
    const double power = swell(f.t());
    shockwave(f.canvas, feet, f.t(), {52, 12}, hue::earth);
    for (int shoot = -2; shoot <= 2; ++shoot) {
        // The middle shoot is the tallest: at full power the beams rise 100, 90 and 60 pixels
        // going outwards.
        const Point root = feet + Point{shoot * 18.0, 4.0 - shoot * shoot};
        beam(f.canvas, root, root.y - power * (100 - 10 * shoot * shoot), 16,
             mix(hue::life, hue::earth, std::abs(shoot) / 2.0).withAlpha(0.75 * power));
    }
    drift(f.canvas, f.t(), power, {.kind = Particle::Leaf, .color = hue::life, .count = 9, .size = 5});
}

void gasCloud(const Frame& f) {
    billow(f.canvas, steam, f.phase(), 1.05, [](Canvas& shape) {
        shape.ellipse({0, 12}, 44, 24).circle({-16, -12}, 22).circle({16, -16}, 25);
    });
}

}  // namespace

Effects earthAndWindEffects() {
    return {
        {33, updraft, hue::life},
        {58, groundWave, hue::ember},
        {64, earthRing, hue::earth},
        {65, earthHealing, hue::life},
        {68, gasCloud},
        {73, tornado, hue::wind.withAlpha(0.5)},
        {74, earthquake},
    };
}

}  // namespace bake::fx
