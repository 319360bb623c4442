/*
 * Paints short effects in small cells, one picture per call, and numbers them in the table that
 * mapEffects() returns. Most of the functions turn the frame's time into a strength with swell,
 * then stack rings, beams and particles on an assumed floor a little below the centre. They keep
 * nothing between calls, so a picture follows from its index and count alone.
 */
#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

constexpr Point ground{0, 18};
constexpr Box cellFloor{-20, 4, 40, 16};

void boost(const Frame& f) {
    const double power = swell(f.t(), 0.25);
    // Each ring climbs for 0.6 of the effect, and the last one starts at 0.4 so that it arrives
    // exactly at the end. At time 0.5 they have covered 0.83, 0.5 and 0.17 of the climb. Swelling
    // the alpha over that climb hides each ring at both ends of it.
    for (const double lag : {0.0, 0.2, 0.4}) {
        const double risen = during(f.t(), lag, lag + 0.6);
        ring(f.canvas, ground - Point{0, 38 * risen}, {21, 6}, 1.8, hue::ember.withAlpha(swell(risen)));
    }
    drift(f.canvas, 2 * f.t(), power,
          {.kind = Particle::Chevron,
           .color = hue::thunder,
           .count = 3,
           .size = 6,
           .area = cellFloor,
           .travel = {0, -30}});
}

void mend(const Frame& f) {
    const double power = swell(f.t());
    halo(f.canvas, {}, 28, hue::life.withAlpha(0.6 * power));
    shockwave(f.canvas, ground, f.t(), {24, 7}, hue::life);
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Cross, .color = hue::life, .count = 5, .area = cellFloor, .travel = {0, -28}});
}

void pulse(const Frame& f) {
    // The last wave runs from 0.44 to 1. A wave that is still waiting has time 0, for which
    // shockwave draws nothing.
    for (const double lag : {0.0, 0.22, 0.44})
        shockwave(f.canvas, {}, during(f.t(), lag, lag + 0.56), {24, 24}, hue::charm);
    rays(f.canvas, {}, during(f.t(), 0.4, 1), 28, 8, hue::holy);
}

void rescueWarp(const Frame& f) {
    const double power = swell(f.t());
    ring(f.canvas, ground, {22, 6}, 2, hue::ice.withAlpha(power));
    beam(f.canvas, ground, -34, 40 * power, hue::ice);
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Glint, .color = hue::holy, .count = 6, .size = 5, .area = cellFloor, .travel = {0, -30}});
}

void shadowWarp(const Frame& f) {
    const double power = swell(f.t(), 0.25);
    billow(f.canvas, darkness, f.t(), 0.4 + 0.8 * power, [&](Canvas& shape) {
        shape.ellipse({0, 2}, 5 + 10 * power, 8 + 10 * power);
    });
    // Two arcs of 5 radians start half a turn apart, so together they close the loop and overlap.
    for (const double start : {0.0, pi}) slash(f.canvas, orbit({}, {23, 20}, start, start + 5), f.t(), 3, hue::shadow);
}

void rest(const Frame& f) {
    const double power = swell(f.t(), 0.5);
    halo(f.canvas, {0, 4}, 26, hue::wind.withAlpha(0.55 * power));
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Glint, .color = hue::wind, .count = 7, .size = 5, .area = cellFloor, .travel = {0, -26}});
}

}  // namespace

Effects mapEffects() {
    return {{100, boost, hue::ember}, {101, mend, hue::life},         {102, pulse, hue::charm},
            {103, rescueWarp},        {104, shadowWarp, hue::shadow}, {108, rest}};
}

}  // namespace bake::fx
