#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

void geyser(const Frame& f) {
    const double height = 94 * easeOut(during(f.t(), 0, 0.5));
    shockwave(f.canvas, feet, f.t(), {52, 11}, hue::water);
    billow(f.canvas, water, 1.5 * f.t(), 1.3 - 0.7 * f.t() * f.t(), [&](Canvas& shape) {
        for (int jet = -2; jet <= 2; ++jet) {
            const Point tip = feet + Point{jet * (12 + 14 * f.t()), -height * (1 - 0.12 * jet * jet)};
            taper(shape, bow(tip, feet + Point{jet * 6.0, 10}, jet * 4.0), 17 - 2.0 * std::abs(jet));
        }
    });
    spray(f.canvas, during(f.t(), 0.15, 1),
          {.kind = Particle::Drop,
           .color = hue::ice,
           .count = 16,
           .from = {0, -16},
           .reach = 56,
           .spread = 3.6,
           .fall = 44});
}

void iceSpikes(const Frame& f) {
    const double alpha = 1 - during(f.t(), 0.68, 0.98);
    billow(f.canvas, steam, f.t() * 0.3, 0.8 * swell(f.t()), [](Canvas& shape) { shape.ellipse(feet, 46, 9); });
    for (const int spike : {-2, 2, -1, 1, 0}) {
        const double growth = easeOut(during(f.t(), 0.03 * (2 - std::abs(spike)), 0.42));
        const Point base = feet + Point{spike * 12.0, 4};
        const Point height = polar(-pi / 2 + spike * 0.3, 100 - 27.0 * std::abs(spike));
        crystal(f.canvas, base, base + height * growth, 25 - 5.0 * std::abs(spike), hue::ice.withAlpha(alpha));
    }
    glint(f.canvas, {0, -44}, 16 * swell(during(f.t(), 0.3, 0.75)), hue::ice);
    spray(f.canvas, during(f.t(), 0.58, 1.1),
          {.kind = Particle::Shard, .color = hue::ice, .count = 16, .size = 6, .from = {0, 6}, .fall = 16});
}

void waterSpiral(const Frame& f) {
    const Curve helix = [&](double share) {
        const Point round = polar(5 * pi * share + 4 * f.t(), 40 - 12 * share);
        return Point{round.x, feet.y - 88 * share + round.y * 0.28};
    };
    const double head = 0.15 + 0.85 * easeOut(during(f.t(), 0, 0.6));
    const double tail = 0.7 * during(f.t(), 0.5, 1);
    billow(f.canvas, water, f.t(), 1.25, [&](Canvas& shape) { taper(shape, helix, 15, tail, head); });
    drift(f.canvas, f.t(), swell(f.t()), {.kind = Particle::Bubble, .color = hue::ice, .count = 9});
}

/// It points down, and is whole in the last frame.
void icicle(const Frame& f) {
    const double size = (f.index + 1.0) / f.count;
    spray(f.canvas, 1 - size, {.kind = Particle::Glint, .color = hue::ice, .size = 6, .reach = 62});
    for (const double side : {-1.0, 1.0})
        crystal(f.canvas, Point{side * 9, -38} * size, Point{side * 17, 6} * size, 13 * size, hue::steel);
    crystal(f.canvas, {0, -34 * size}, {0, -54 * size}, 20 * size, hue::ice);
    crystal(f.canvas, {0, -38 * size}, {0, 54 * size}, 25 * size, hue::ice);
    glint(f.canvas, {-7 * size, -10 * size}, 10, hue::ice);
}

void iceChunk(const Frame& f) {
    for (int spike = 0; spike < 7; ++spike) crystal(f.canvas, {}, polar(spike * 2.4, 30 + spike * 3.5), 22, hue::ice);
    glint(f.canvas, {-8, -10}, 14, hue::ice);
}

void waterRing(const Frame& f) {
    const Point center = feet - Point{0, 6};
    for (const double offset : {0.0, 0.5})
        shockwave(f.canvas, center, std::fmod(f.phase() + offset, 1), {52, 13}, hue::ice);
    billow(f.canvas, water, f.phase(), 1.3, [&](Canvas& shape) {
        for (const double start : {0.0, pi})
            taper(shape, orbit(center, {42, 11}, start + pi * f.phase(), start + pi * f.phase() + 3), 10);
    });
    drift(f.canvas, f.phase(), 1,
          {.kind = Particle::Bubble,
           .color = hue::water,
           .count = 8,
           .size = 3.5,
           .area = {-42, 26, 84, 12},
           .travel = {0, -48}});
}

void acidSplash(const Frame& f) {
    billow(f.canvas, acid, f.t() * 0.3, 1.25 - 0.8 * f.t() * f.t(), [&](Canvas& shape) {
        shape.circle({0, 10 * f.t()}, 12 + 8 * f.t());
        for (int arm = 0; arm < 8; ++arm) {
            const Point tip =
                polar(arm * 0.8, (arm % 2 == 0 ? 48 : 36) * easeOut(f.t())) + Point{0, 12 * f.t() * f.t()};
            taper(shape, bow(tip, {}), 11).circle(tip * 0.9, 6);
        }
    });
    drift(f.canvas, f.t(), f.t() + 0.3,
          {.kind = Particle::Bubble, .color = hue::acid, .size = 5, .area = {-36, -10, 72, 40}, .travel = {0, -34}});
}

void glassShatter(const Frame& f) {
    rays(f.canvas, {}, f.t(), 44, 7, hue::pale);
    spray(f.canvas, f.t() * 0.9, {.kind = Particle::Shard, .color = hue::steel, .count = 17, .size = 7, .fall = 12});
}

}  // namespace

Effects waterAndIceEffects() {
    return {
        {12, geyser, hue::water},    {27, iceSpikes, hue::water},    {28, waterSpiral, hue::water},
        {48, iceChunk, hue::water},  {55, icicle, hue::water},       {59, acidSplash, hue::acid.withAlpha(0.5)},
        {62, waterRing, hue::water}, {66, glassShatter, hue::steel},
    };
}

}  // namespace bake::fx
