/*
 * Draws the auras around a figure and lists them by effect number at the end. Each function paints
 * one frame from its `Frame` alone and keeps nothing between frames. The one-shot effects run on
 * `t()`, the circling bands on `phase()`, which lets them loop. Later calls land on top of earlier
 * ones.
 */
#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

void powerUp(const Frame& f) {
    const double power = swell(f.t());
    shockwave(f.canvas, feet, f.t(), {50, 12}, hue::ember);
    beam(f.canvas, feet, feet.y - 100 * power, 84, hue::ember.withAlpha(0.3 * power));
    drift(f.canvas, 1.5 * f.t(), power,
          {.kind = Particle::Spark, .color = hue::thunder, .count = 12, .size = 6, .area = {-44, 6, 88, 26}});
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Chevron,
           .color = hue::ember,
           .count = 4,
           .size = 11,
           .area = {-40, 20, 80, 14},
           .travel = {0, -72}});
}

void powerDown(const Frame& f) {
    const double power = swell(f.t());
    // The phase runs backwards, so the eddies sink along with the cloud, whose centre falls from y
    // -36 to 40 as `t()` goes from 0 to 1.
    billow(f.canvas, miasma, 1 - f.t(), 0.7 * power, [&](Canvas& shape) {
        shape.ellipse({0, -36 + 76 * f.t()}, 40, 11);
    });
    // The second ring sets off a quarter of the way in and follows the first down from y -44 to
    // 44.
    for (const double lag : {0.0, 0.25}) {
        const double sunk = during(f.t(), lag, 1);
        ring(f.canvas, {0, -44 + 88 * sunk}, Point{46, 10} * (1 - 0.35 * sunk), 2.5, hue::water.withAlpha(swell(sunk)));
    }
    drift(f.canvas, f.t(), power,
          {.kind = Particle::Chevron,
           .color = hue::water,
           .count = 5,
           .size = 9,
           .area = {-42, -44, 84, 16},
           .travel = {0, 70}});
}

void potionGlow(const Frame& f) {
    const double power = swell(f.t());
    sigil(f.canvas, feet, 48, 0.27, 2 * f.t(), hue::wind.withAlpha(power));
    halo(f.canvas, {0, 10}, 50, hue::wind.withAlpha(0.4 * power));
    drift(f.canvas, f.t(), power, {.kind = Particle::Bubble, .color = hue::life, .count = 9, .size = 8});
    drift(f.canvas, f.t(), power, {.kind = Particle::Bubble, .color = hue::charm, .count = 7, .size = 5});
}

void circlingAura(const Frame& f) {
    for (int band = 0; band < 3; ++band) {
        f.canvas.scoped([&] {
            // The bands stand a third of a turn apart and make one full turn while the phase grows
            // by 1, so the loop closes without a jump.
            const double turn = 2 * pi * (f.phase() + band / 3.0);
            const Curve path = orbit({}, {50, 17}, turn, turn + 3);
            f.canvas.rotate(band * pi / 3);
            streak(f.canvas, path, 5, hue::steel);
            orb(f.canvas, path(1), 4, hue::ice);
        });
    }
}

void levelUp(const Frame& f) {
    const double power = swell(f.t(), 0.3);
    beam(f.canvas, feet, -60, 50 * power, hue::thunder.withAlpha(0.4));
    for (const double start : {0.0, pi}) {
        // A strand winds 8 radians, about one and a quarter turns, while climbing 90 pixels.
        // Starting at pi puts the second strand opposite the first.
        const Curve helix = [=](double share) {
            return Point{40 * std::cos(start + 8 * share), feet.y - 90 * share + 9 * std::sin(start + 8 * share)};
        };
        slash(f.canvas, helix, f.t(), 5, start == 0 ? hue::thunder : hue::ice);
    }
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Glint,
           .color = hue::holy,
           .count = 13,
           .size = 9,
           .from = {0, -14},
           .reach = 48,
           .fall = 16});
}

}  // namespace

Effects auraEffects() {
    return {{30, powerUp, hue::ember},
            {31, powerDown, hue::shadow},
            {61, potionGlow, hue::life},
            {63, circlingAura, hue::water},
            {69, levelUp, hue::thunder}};
}

}  // namespace bake::fx
