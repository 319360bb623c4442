/*
 * Scatters small shapes, either thrown out once by spray or carried along in an endless stream by
 * drift. Both work out where each particle is at the given moment, and place() moves the canvas
 * there for drawParticle. Nothing is stored between frames: the generator is seeded with the
 * number of particles, so a later time continues the same flights. A changed count therefore
 * rearranges the whole pattern, as does a changed order of random draws.
 */
#include "effects/Particles.h"

#include "effects/Motifs.h"
#include "paint/Random.h"

namespace bake::fx {
namespace {

/// At the origin. `heading` is the direction of its flight, and `tumble` how far it has turned.
void drawParticle(Canvas& canvas, Particle kind, double size, Color color, double heading, double tumble) {
    const Color bright = lighter(color, 0.75);
    const Point ahead = polar(heading, size);
    switch (kind) {
    // The trail reaches three sizes back and one size ahead, with its thick part in front.
    case Particle::Spark: streak(canvas, bow(ahead * -3, ahead), size * 0.6, color); break;
    case Particle::Glint: glint(canvas, {}, size, color); break;
    case Particle::Mote: orb(canvas, {}, size * 0.6, color); break;
    case Particle::Drop:
        // The ball and the pointed tail behind it are one path, so a see-through colour shows no
        // seam between them.
        canvas.circle({}, size * 0.6)
            .polygon({ahead * -1.8, across(ahead) * (-size * 0.55), across(ahead) * (size * 0.55)});
        canvas.fill(color);
        canvas.circle(Point{-0.15, -0.15} * size, size * 0.28).fill(bright);
        break;
    case Particle::Bubble:
        canvas.circle({}, size).fill(color.withAlpha(0.3));
        canvas.circle({}, size).stroke(lighter(color, 0.4), 1);
        canvas.circle(Point{-0.35, -0.35} * size, size * 0.25).fill(white);
        break;
    case Particle::Shard:
        canvas.rotate(tumble).polygon({{0, -1.5 * size}, {0.7 * size, size}, {-0.6 * size, 0.4 * size}});
        canvas.fillOutlined(Paint::linear({0, -size}, {0, size}, {{0, white}, {1, color}}), bright, 0.4);
        break;
    case Particle::Rock: rock(canvas, {}, size, tumble); break;
    case Particle::Heart:
        // The heart rocks by at most 0.3 radians and never turns over. After scaling, coordinates
        // and line widths count in units of `size`.
        canvas.rotate(0.3 * std::sin(tumble)).scale(size, size);
        canvas.moveTo({0, 1}).curveTo({-2, -0.3}, {-0.6, -1.6}, {0, -0.5}).curveTo({0.6, -1.6}, {2, -0.3}, {0, 1});
        canvas.fillOutlined(color, bright, 0.14);
        break;
    case Particle::Cross:
        canvas.line({-size, 0}, {size, 0}).line({0, -size}, {0, size}).stroke(color, size * 0.8);
        canvas.line({-size, 0}, {size, 0}).line({0, -size}, {0, size}).stroke(bright, size * 0.4);
        break;
    case Particle::Leaf:
        canvas.rotate(tumble).scale(size, size);
        canvas.moveTo({-1.4, 0})
            .curveTo({-0.6, -1}, {0.6, -0.8}, {1.4, 0})
            .curveTo({0.6, 0.8}, {-0.6, 1}, {-1.4, 0})
            .fill(color);
        canvas.line({-1.6, 0}, {1, 0}).stroke(bright, 0.16);
        break;
    case Particle::Chevron:
        canvas.rotate(heading).scale(size, size);
        canvas.polygon({{0.8, 0}, {-0.2, 1}, {-0.9, 1}, {0.1, 0}, {-0.9, -1}, {-0.2, -1}})
            .fillOutlined(bright, color, 0.16);
        break;
    }
}

void place(Canvas& canvas, Point at, Particle kind, double size, Color color, Point motion, double tumble) {
    // Skips specks too small to see, and with them a size of 0, whose scale cairo could not
    // invert.
    if (size < 0.4) return;
    canvas.scoped([&] {
        canvas.translate(at);
        drawParticle(canvas, kind, size, color, std::atan2(motion.y, motion.x), tumble);
    });
}

}  // namespace

void spray(Canvas& canvas, double t, const Spray& spray) {
    if (t <= 0 || t >= 1) return;
    Random random(spray.count);
    for (int i = 0; i < spray.count; ++i) {
        // Each particle has its own slice of the fan, which is centred on `direction`. With four
        // particles, the first lies between -0.5 and -0.25 of the spread.
        const double angle = spray.direction + spray.spread * ((i + random.unit()) / spray.count - 0.5);
        const Point flight = polar(angle, spray.reach * random.between(0.45, 1));
        const Point at = spray.from + flight * easeOut(t) + Point{0, spray.fall * t * t};
        const double size = spray.size * random.between(0.6, 1.2) * (1 - t * t * t);
        // The motion passed on is half the derivative of the position, which has the right
        // direction, so sparks and drops point along their curved path.
        place(canvas, at, spray.kind, size, spray.color, flight * (1 - t) + Point{0, spray.fall * t}, i + 5 * t);
    }
}

void drift(Canvas& canvas, double phase, double strength, const Drift& drift) {
    Random random(drift.count);
    // The first ages at phase 0 are 0, 0.618 and 0.236. Wrapping at 1 lets callers pass a phase
    // beyond 1, and a phase that gains a whole number brings back the same picture.
    for (int i = 0; i < drift.count; ++i) {
        // Steps of the golden ratio keep neighbours out of time with each other.
        const double age = std::fmod(phase + i / std::numbers::phi, 1);
        const Point start{drift.area.x + drift.area.width * (i + random.unit()) / drift.count,
                          random.between(drift.area.y, drift.area.bottom())};
        // The size is 0 at both ends of a life, which hides the jump back to the start. The square
        // root makes particles grow quickly: at age 0.1 they already have 0.56 of their size.
        const double size = drift.size * strength * random.between(0.7, 1.2) * std::sqrt(std::sin(pi * age));
        place(canvas, start + drift.travel * age, drift.kind, size, drift.color, drift.travel, i + 2 * pi * age);
    }
}

}  // namespace bake::fx
