/*
 * Draws the dark effects, from a burst and a curse to a turning wheel, and lists them with their
 * numbers and glows. `billow` supplies the clouds, and the order of calls decides whether streaks,
 * chains and orbs lie over or under them. Most of the effects run once along `t()`; the orb loops
 * on `phase()` instead.
 */
#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

void darkBlast(const Frame& f) {
    rays(f.canvas, {}, f.t(), 62, 13, hue::shadow, 8);
    billow(f.canvas, darkness, f.t() * 0.6, 1.3 - f.t() * f.t(),
           [&](Canvas& shape) { shape.circle({}, 12 + 30 * easeOut(f.t())); });
    shockwave(f.canvas, {}, during(f.t(), 0.2, 1), {56, 18}, hue::charm);
}

/// Three chains draw tight.
void darkBonds(const Frame& f) {
    // The number must stay even: thick and thin links alternate, and an odd count would put two
    // thick ones side by side where the loop closes.
    constexpr int links = 18;
    const double alpha = swell(f.t(), 0.3);
    const double radius = 54 - 24 * easeOut(during(f.t(), 0.1, 0.6));
    billow(f.canvas, darkness, f.t(), 0.9 * alpha, [](Canvas& shape) { shape.ellipse(feet, 36, 8); });
    for (int chain = -1; chain <= 1; ++chain) {
        f.canvas.scoped([&] {
            f.canvas.translate({0, chain * 20.0}).rotate(chain == 0 ? -0.3 : 0.28);
            const Curve loop = orbit({}, {radius, radius * 0.3}, f.t() * 2, f.t() * 2 + 2 * pi);
            for (int link = 0; link < links; ++link) {
                // Neighbouring links share a stretch of the loop: link 0 runs from -0.1/18 to
                // 1.1/18 and link 1 starts at 0.9/18.
                const Curve piece = bow(loop((link - 0.1) / links), loop((link + 1.1) / links));
                const double thickness = link % 2 == 0 ? 7 : 3;
                f.canvas.line(piece(0.15), piece(0.85)).stroke(lighter(hue::shadow, 0.4).withAlpha(alpha), thickness);
                // The same line again at half the width leaves the lighter stroke showing as an
                // outline.
                f.canvas.line(piece(0.15), piece(0.85)).stroke(palette::night.withAlpha(alpha), thickness * 0.5);
            }
        });
    }
    rays(f.canvas, {}, during(f.t(), 0.55, 1), 58, 8, hue::shadow);
}

void murkyOrb(const Frame& f) {
    billow(f.canvas, miasma, f.phase(), 1.15, [](Canvas& shape) { shape.circle({}, 27); });
    // Each streak moves half a turn per loop and ends where the other began, so the pair looks
    // unbroken although neither goes all the way round.
    for (const double start : {0.0, pi})
        streak(f.canvas, orbit({}, {36, 33}, start + pi * f.phase(), start + pi * f.phase() + 2), 3, hue::shadow);
}

void soulWisps(const Frame& f) {
    billow(f.canvas, spirit, f.t(), 1.3 - 0.7 * f.t() * f.t(), [&](Canvas& shape) {
        for (int wisp = -2; wisp <= 2; ++wisp) {
            const Curve path = [&](double share) {
                // The outer wisps rise less: the middle one climbs 78 pixels, the outermost 78 -
                // 28 = 50.
                return Point{wisp * 21 * share + 8 * std::sin(7 * share + wisp), 30 - (78 - 7 * wisp * wisp) * share};
            };
            const double head = 0.2 + 0.8 * easeOut(f.t());
            // The tail starts level with the root and catches up to 60 percent of the head's way,
            // so the wisp comes loose from the ground.
            taper(shape, path, 10, head * f.t() * 0.6, head).circle(path(head), 7);
        }
    });
    shockwave(f.canvas, {0, 24}, during(f.t(), 0, 0.7), {36, 14}, hue::charm);
}

/// A skull grins out of the fumes.
void curse(const Frame& f) {
    const double power = swell(f.t(), 0.4);
    billow(f.canvas, miasma, f.t(), 0.4 + 0.8 * power, [&](Canvas& shape) {
        for (int arm = 0; arm < 3; ++arm) {
            // The arms lie a third of a turn apart and wind inwards from radius 50 to 16.
            taper(
                shape, [&](double share) { return polar(arm * 2 * pi / 3 + 3.4 * share + 5 * f.t(), 50 - 34 * share); },
                19);
        }
    });
    const double alpha = swell(during(f.t(), 0.25, 1), 0.45);
    // Cranium and jaw go into one path and one fill, so their overlap does not show as a denser
    // patch while the skull is translucent.
    f.canvas.circle({0, -5}, 17).rectangle({-10, 4, 20, 15}, 3).fill(lighter(hue::acid, 0.55).withAlpha(0.9 * alpha));
    f.canvas.circle({-7, -3}, 5)
        .circle({7, -3}, 5)
        .polygon({{0, 3}, {3, 9}, {-3, 9}})
        .rectangle({-4.5, 13, 2, 6})
        .rectangle({2.5, 13, 2, 6});
    f.canvas.fill(darker(hue::shadow, 0.7).withAlpha(alpha));
    drift(f.canvas, f.t(), power, {.kind = Particle::Bubble, .color = hue::acid, .count = 7});
}

/// It is shown on black, and its last frame stays.
void wheelOfRebirth(const Frame& f) {
    constexpr int spokes = 8;
    // The wheel grows to full size by half time. No colour here fades with time, so it stands at
    // full strength in the frame that stays.
    const double radius = 44 * (0.4 + 0.6 * easeOut(during(f.t(), 0, 0.5)));
    const double turn = 2.4 * f.t();
    sigil(f.canvas, {}, radius, 1, -turn, hue::shadow);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        const double angle = turn + 2 * pi * spoke / spokes;
        streak(f.canvas, bow(polar(angle, radius * 1.2), {}), 4, hue::holy);
        orb(f.canvas, polar(angle + pi / spokes, radius * 1.1), 3.5, spoke % 2 == 0 ? hue::blood : hue::ice);
    }
    ring(f.canvas, {}, Point{0.8, 0.8} * radius, 3, hue::holy);
    orb(f.canvas, {}, 8, hue::charm);
}

}  // namespace

Effects darkEffects() {
    return {
        {23, darkBlast, hue::shadow}, {25, darkBonds, hue::shadow}, {50, murkyOrb, hue::shadow},
        {51, soulWisps, hue::charm},  {53, curse, hue::shadow},     {70, wheelOfRebirth, hue::shadow},
    };
}

}  // namespace bake::fx
