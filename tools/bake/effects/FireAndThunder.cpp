/*
 * Draws the effects of fire and lightning, and lists them with their numbers and glows. Fire and
 * smoke are shapes handed to `billow`, whose density argument makes them burn away; lightning is
 * built from `bolt` calls, whose last argument changes with the frame number so that the strokes
 * flicker. Calls are ordered from back to front. Steady motion follows `t()`, while a few effects
 * use `index` directly and therefore depend on how many frames they have.
 */
#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

/// Its frames 2 to 5 are also played as a loop, as the fireball.
void flame(const Frame& f) {
    // Both tables are indexed by frame, so the effect may have at most eight frames. Entries 2 to
    // 5 must stay equal, or the looped part would pulse.
    constexpr double radii[] = {11, 20, 27, 27, 27, 27, 25, 20};
    constexpr double densities[] = {1.1, 1.2, 1.2, 1.2, 1.2, 1.2, 0.8, 0.55};
    const double radius = radii[f.index];
    // Four frames make one full phase: frame 6 would have the eddies of frame 2, so the loop from
    // 5 back to 2 runs on smoothly.
    const double phase = f.index / 4.0;
    billow(f.canvas, fire, phase, densities[f.index], [&](Canvas& shape) {
        shape.circle({0, 6}, radius).polygon({{-radius * 0.8, -4}, {0, -radius * 1.8}, {radius * 0.8, -4}});
    });
    drift(f.canvas, phase, radius / 27,
          {.kind = Particle::Mote,
           .color = hue::ember,
           .count = 7,
           .size = 2.6,
           .area = {-28, -16, 56, 14},
           .travel = {0, -38}});
}

void flameKick(const Frame& f) {
    const Curve arc = orbit({-14, 2}, {50, 44}, 2.1, -1.7);
    // The head sweeps the arc in the first half of the effect; the tail below starts slowly,
    // because its time is squared, and gets to 0.4 of the arc.
    const double head = 0.1 + 0.9 * easeOut(during(f.t(), 0, 0.5));
    billow(f.canvas, fire, f.t(), 1.35 - f.t() * f.t(),
           [&](Canvas& shape) { taper(shape, arc, 30, 0.4 * f.t() * f.t(), head); });
    slash(f.canvas, arc, during(f.t(), 0, 0.75), 7, hue::thunder);
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Mote, .color = hue::ember, .size = 3, .from = {20, -6}, .reach = 40});
}

/// Its last frame is smoke alone.
void explosion(const Frame& f) {
    const auto puffs = [&](double radius) {
        // The radius is captured by value, because the returned function is called after `puffs`
        // has ended.
        return [radius](Canvas& shape) {
            shape.circle({}, radius * 0.7);
            for (int puff = 0; puff < 7; ++puff)
                shape.circle(polar(puff * 0.9, radius * 0.62), radius * (puff % 2 == 0 ? 0.42 : 0.33));
        };
    };
    const double radius = 18 + 32 * easeOut(during(f.t(), 0, 0.6));
    // Smoke lies beneath the fire and thickens as the fire thins. From 0.92 on the fire's density
    // is 0 and `billow` draws nothing for it.
    billow(f.canvas, smoke, f.t() * 0.4, 1.1 * during(f.t(), 0.2, 0.55), puffs(radius + 2));
    billow(f.canvas, fire, f.t() * 0.4, 1.5 * (1 - during(f.t(), 0.2, 0.92)), puffs(radius - 3));
    rays(f.canvas, {}, during(f.t(), 0, 0.6), 62, 11, hue::thunder, 6);
}

void firePillar(const Frame& f) {
    const double top = feet.y - 104 * easeOut(during(f.t(), 0, 0.5));
    shockwave(f.canvas, feet, f.t(), {54, 11}, hue::ember);
    billow(f.canvas, fire, 1.4 * f.t(), 1.35 - 0.95 * f.t() * f.t(), [&](Canvas& shape) {
        // The three tongues overlap at the base and spread at the tips: the one at 26 stands on x
        // -5.8 to 42.2 and points to 33.8, 26 pixels lower than the middle one.
        for (const double x : {-26.0, 0.0, 26.0}) {
            shape.polygon({{x * 0.7 - 24, feet.y}, {x * 1.3, top + std::abs(x)}, {x * 0.7 + 24, feet.y}});
        }
    });
    spray(f.canvas, f.t(),
          {.kind = Particle::Spark,
           .color = hue::ember,
           .count = 11,
           .size = 3,
           .from = feet,
           .reach = 100,
           .spread = 1.2});
}

void smallLightning(const Frame& f) {
    const Point hit{0, 8};
    // The added 1 keeps the bolt visible at the ends of its swell. Integer division holds the last
    // argument for two frames: 3, 3, 4, 4.
    if (f.t() < 0.6) bolt(f.canvas, {8, -60}, hit, 7 * swell(f.t() / 0.6) + 1, hue::thunder, 3 + f.index / 2);
    const double crackle = during(f.t(), 0.2, 1);
    orb(f.canvas, hit, 12 * swell(crackle), hue::thunder);
    // The test on `crackle` holds the arcs back until a fifth of the time has passed.
    for (int arc = 0; arc < 4 && crackle > 0; ++arc) {
        const Point direction = polar(arc * 1.6 + f.index, 1);
        // The arcs fly outwards, their inner ends going from 0 to 18 pixels from the hit and their
        // outer ends from 22 to 48.
        bolt(f.canvas, hit + direction * (22 + 26 * crackle), hit + direction * (18 * crackle), 3.4 - 2 * crackle,
             hue::thunder, arc + f.index);
    }
}

void thunderbolt(const Frame& f) {
    const double power = swell(f.t(), 0.3);
    beam(f.canvas, feet, -64, 56 * power, hue::shadow.withAlpha(0.5 * power));
    // The thin side bolts lean towards the feet and are drawn first, so the main bolt covers them
    // where they meet.
    for (const double x : {-26.0, 28.0})
        bolt(f.canvas, {x, -62}, feet + Point{x * 0.4, 0}, 4 * power, hue::steel, 20 + f.index + (x > 0 ? 9 : 0));
    bolt(f.canvas, {0, -70}, feet + Point{0, 6}, 13 * power, hue::thunder, 11 + f.index / 2);
    shockwave(f.canvas, feet, during(f.t(), 0.15, 1), {52, 12}, hue::thunder);
    spray(f.canvas, during(f.t(), 0.2, 1),
          {.kind = Particle::Spark, .color = hue::thunder, .from = feet, .reach = 60, .spread = 2.8});
}

void thunderstorm(const Frame& f) {
    const Point ground{0, 96};
    // For almost half the time the cloud only gathers; the strike then has a clock of its own that
    // starts at 0.
    const double strike = during(f.t(), 0.48, 1);
    if (strike > 0) {
        const double power = swell(strike, 0.3);
        beam(f.canvas, ground, -110, 130 * power, hue::thunder.withAlpha(0.55));
        for (int side = -2; side <= 2; ++side) {
            bolt(f.canvas, {side * 30.0, -90}, ground + Point{side * 26.0, 8}, (side == 0 ? 24 : 6) * power,
                 side % 2 == 0 ? hue::thunder : hue::steel, 40 + side + 5 * f.index);
        }
        shockwave(f.canvas, ground, strike, {112, 22}, hue::thunder);
        spray(f.canvas, strike,
              {.kind = Particle::Spark,
               .color = hue::holy,
               .count = 22,
               .size = 7,
               .from = ground,
               .reach = 125,
               .spread = 3});
    }
    const double spread = 40 + 62 * easeOut(during(f.t(), 0, 0.4));
    // The cloud comes after the bolts to cover their upper ends, which start inside it at y -90.
    // It thins from 1.2 to 0.6 during the strike.
    billow(f.canvas, smoke, f.t() * 0.5, 1.2 - 0.6 * strike * strike, [&](Canvas& shape) {
        shape.ellipse({0, -84}, spread, 22).ellipse({0, -92}, spread / 2, 24);
    });
    halo(f.canvas, {0, -76}, spread * 0.6, hue::thunder.withAlpha(swell(f.t(), 0.6)));
    bolt(f.canvas, {-spread * 0.8, -80}, {spread * 0.8, -76}, 4, hue::thunder, 70 + f.index);
}

/// The game enlarges its last frame until the white heart covers the screen.
void whiteBlast(const Frame& f) {
    // The radius grows by 14 pixels a frame: 28, 42, 56 and so on. Adding frames to the effect
    // makes its last heart larger.
    const double radius = 28 + 14.0 * f.index;
    shockwave(f.canvas, {}, f.t(), {120, 30}, hue::ember);
    // The rays run from 0.2 to 0.7 of their course, so they are already out in the first frame and
    // have not finished in the last.
    rays(f.canvas, {}, 0.2 + f.t() * 0.5, 124, 26, hue::holy, 9);
    orb(f.canvas, {}, radius, hue::holy);
    // A flat disc over the orb gives a heart of pure white, which stays even however far it is
    // enlarged.
    f.canvas.circle({}, radius * 0.8).fill(white);
}

}  // namespace

Effects fireAndThunderEffects() {
    return {
        {17, smallLightning, hue::thunder},
        {18, thunderbolt, hue::thunder},
        {19, flame, hue::ember.withAlpha(0.5)},
        {32, flameKick, hue::ember.withAlpha(0.5)},
        {60, explosion},
        {72, firePillar, hue::ember.withAlpha(0.5)},
        {90, thunderstorm, hue::shadow},
        {92, whiteBlast},
    };
}

}  // namespace bake::fx
