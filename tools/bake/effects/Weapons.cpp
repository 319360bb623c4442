#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"

namespace bake::fx {
namespace {

void swing(const Frame& f) {
    slash(f.canvas, orbit({-18, 0}, {58, 48}, -1.9, 1.7), f.t(), 17, hue::steel);
    slash(f.canvas, orbit({-20, 0}, {44, 38}, -1.6, 1.5), during(f.t(), 0.1, 0.9), 4, hue::steel);
    spray(f.canvas, during(f.t(), 0.25, 1),
          {.kind = Particle::Spark,
           .color = hue::holy,
           .count = 9,
           .from = {22, 8},
           .reach = 38,
           .direction = 0.4,
           .spread = 3});
}

void hitSpark(const Frame& f) {
    starburst(f.canvas, {}, f.t(), 36, 5, hue::thunder);
    spray(f.canvas, f.t(), {.kind = Particle::Spark, .color = hue::ember, .count = 10, .size = 5, .reach = 50});
}

void quickDraw(const Frame& f) {
    slash(f.canvas, orbit({-4, -2}, {56, 18}, 3.3, -0.9), f.t(), 11, hue::wind);
    glint(f.canvas, {36, 8}, 22 * swell(during(f.t(), 0.2, 1)), hue::wind);
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Leaf,
           .color = hue::charm,
           .count = 6,
           .size = 3,
           .from = {10, 6},
           .reach = 44,
           .direction = -0.6,
           .spread = 2});
}

void twinCuts(const Frame& f) {
    slash(f.canvas, bow({-44, -42}, {46, 40}, -12), during(f.t(), 0, 0.7), 10, hue::shadow);
    slash(f.canvas, bow({-44, 42}, {46, -40}, 12), during(f.t(), 0.3, 1), 10, hue::steel);
    rays(f.canvas, {6, 0}, during(f.t(), 0.42, 1), 38, 7, hue::charm);
}

void monsterSwipe(const Frame& f) {
    for (const double side : {-1.0, 1.0}) {
        const Point offset{13 * side, -8 * side};
        slash(f.canvas, bow(Point{-30, -44} + offset, Point{26, 44} + offset, -16),
              during(f.t(), 0.05 + 0.05 * side, 1), 13, hue::ember);
    }
    starburst(f.canvas, {10, -2}, during(f.t(), 0.15, 0.6), 30, 7, hue::blood);
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Mote, .color = hue::ember, .count = 11, .size = 3, .fall = 14});
}

void critical(const Frame& f) {
    shockwave(f.canvas, {}, during(f.t(), 0.1, 1), {52, 52}, hue::blood);
    rays(f.canvas, {}, f.t(), 62, 18, hue::thunder);
    starburst(f.canvas, {}, during(f.t(), 0, 0.7), 54, 11, hue::ember);
    spray(f.canvas, during(f.t(), 0.3, 1), {.kind = Particle::Glint, .color = hue::holy, .count = 8, .size = 8});
}

void dashCut(const Frame& f) {
    slash(f.canvas, bow({-60, -30}, {60, 30}), f.t(), 10, hue::ice);
    for (const double y : {-11.0, 11.0})
        slash(f.canvas, bow({-40, y - 20}, {44, y + 22}), during(f.t(), 0.15, 1), 2, hue::steel);
    glint(f.canvas, {}, 26 * swell(during(f.t(), 0.1, 0.8)), hue::ice);
}

void bluntImpact(const Frame& f) {
    f.canvas.rotate(-0.4);
    shockwave(f.canvas, {}, f.t(), {26, 50}, hue::pale);
    starburst(f.canvas, {}, during(f.t(), 0, 0.95), 60, 8, hue::pale);
    spray(f.canvas, during(f.t(), 0.2, 1), {.kind = Particle::Mote, .color = hue::pale, .count = 9, .reach = 56});
}

void cleave(const Frame& f) {
    slash(f.canvas, bow({0, -62}, {0, 56}), f.t(), 22, hue::holy);
    for (const double x : {-22.0, 20.0})
        slash(f.canvas, bow({x, -52}, {x * 0.7, 30}), during(f.t(), 0.05, 0.8), 3, hue::ember);
    shockwave(f.canvas, feet, during(f.t(), 0.3, 1), {52, 11}, hue::ember);
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Spark, .color = hue::thunder, .size = 5, .from = feet, .reach = 62, .spread = 2.6});
}

void knifeFlurry(const Frame& f) {
    for (int cut = 0; cut < 11; ++cut) {
        const Point reach = polar(cut * 2.2, 50);
        const Point center = polar(cut * 4.1, 13);
        slash(f.canvas, bow(center - reach, center + reach), during(f.t(), cut * 0.055, cut * 0.055 + 0.45), 5,
              cut % 3 == 0 ? hue::blood : hue::shadow);
    }
}

void bladeWave(const Frame& f) {
    const double size = 0.55 + 0.15 * f.index;
    for (int echo = 2; echo >= 0; --echo) {
        streak(f.canvas, orbit({-12.0 - 15 * echo, 0}, Point{48, 54 - 8.0 * echo} * size, -1.6, 1.6),
               20 * size / (1 + 1.5 * echo), hue::ice.withAlpha(1 - 0.3 * echo));
    }
    drift(f.canvas, f.phase(), 1,
          {.kind = Particle::Spark, .color = hue::wind, .count = 7, .area = {-46, -32, 20, 64}, .travel = {30, 0}});
}

void moonSlash(const Frame& f) {
    const double light = swell(f.t(), 0.5);
    halo(f.canvas, {}, 58, hue::steel.withAlpha(0.5 * light));
    f.canvas.scoped([&] {
        f.canvas.rotate(-3.6 + 1.4 * f.t());
        ui::crescent(f.canvas, {}, 44)
            .fill(Paint::radial({12, -12}, 60, {{0.4, hue::steel.withAlpha(0)}, {0.9, hue::holy.withAlpha(light)}}));
    });
    slash(f.canvas, orbit({}, {46, 46}, -2.8, 2.2), f.t(), 9, hue::holy);
    spray(f.canvas, f.t(), {.kind = Particle::Glint, .color = hue::steel, .count = 5, .size = 7});
}

void meteorCuts(const Frame& f) {
    for (int cut = 0; cut < 7; ++cut) {
        const Point offset = Point{0.6, -0.8} * (11.0 * (cut * 3 % 7 - 3));
        const double t = during(f.t(), cut * 0.08, cut * 0.08 + 0.5);
        const Curve path = bow(Point{-40, -32} + offset, Point{40, 32} + offset, -4);
        slash(f.canvas, path, t, 7, hue::water);
        glint(f.canvas, path(easeOut(during(t, 0, 0.4))), 12 * swell(t), hue::holy);
    }
}

void redSlash(const Frame& f) {
    const Curve cut = bow({44, -50}, {-44, 48}, -15);
    taper(f.canvas, cut, 30 * swell(f.t())).fill(darker(hue::blood, 0.6).withAlpha(0.85));
    slash(f.canvas, cut, f.t(), 13, hue::blood);
    spray(f.canvas, during(f.t(), 0.15, 1),
          {.kind = Particle::Shard, .color = hue::blood, .count = 13, .from = {6, 6}, .direction = 0.3, .spread = 3});
}

void spiralStrike(const Frame& f) {
    for (int arm = 0; arm < 3; ++arm) {
        const Curve spiral = [&](double share) {
            return polar(arm * 2 * pi / 3 + 3.6 * share + 2 * f.t(), 6 + 48 * share);
        };
        slash(f.canvas, spiral, f.t(), 10, hue::pale);
    }
    orb(f.canvas, {}, 11 * swell(f.t()), hue::pale);
}

void claws(const Frame& f) {
    for (int claw = -1; claw <= 1; ++claw) {
        const Point offset{17.0 * claw, 12.0 * claw};
        const double trim = claw == 0 ? 1 : 0.85;
        slash(f.canvas, bow(Point{36, -48} * trim + offset, Point{-36, 46} * trim + offset, 10),
              during(f.t(), 0.04 * (claw + 1), 1), 11, hue::pale);
    }
    spray(f.canvas, during(f.t(), 0.3, 1),
          {.kind = Particle::Spark, .color = hue::pale, .count = 8, .direction = 2.4, .spread = 2.4});
}

void bite(const Frame& f) {
    const double closing = during(f.t(), 0.1, 0.5);
    const double gap = 12 + 30 * (1 - closing * closing);
    const Color color = hue::pale.withAlpha(1 - during(f.t(), 0.65, 1));
    for (const double side : {-1.0, 1.0}) {
        const Curve jaw = bow({-50, side * (gap - 6)}, {50, side * (gap - 6)}, side * 16);
        const int teeth = side < 0 ? 6 : 5;
        for (int tooth = 0; tooth < teeth; ++tooth) {
            const Point root = jaw(0.5 + (tooth - (teeth - 1) / 2.0) * 0.15);
            const double length = tooth == 0 || tooth == teeth - 1 ? 32 : 21;
            f.canvas.polygon({root - Point{7, 0}, root + Point{7, 0}, root - Point{root.x * 0.06, side * length}});
            f.canvas.fillOutlined(white.withAlpha(color.a), darker(color, 0.5), 0.8);
        }
        streak(f.canvas, jaw, 8, color);
    }
    rays(f.canvas, {}, during(f.t(), 0.45, 1), 60, 12, hue::pale, 7);
}

void rockSplitter(const Frame& f) {
    const double split = during(f.t(), 0.3, 1);
    for (const double side : {-1.0, 1.0}) {
        rock(f.canvas, {side * (9 + 28 * easeOut(split)), 14 + 16 * split * split}, 24 * swell(f.t(), 0.2),
             side * (0.5 + split));
    }
    slash(f.canvas, bow({14, -60}, {-8, 58}, -6), during(f.t(), 0.08, 0.8), 19, hue::ember);
    rays(f.canvas, {0, 12}, during(f.t(), 0.28, 0.8), 56, 10, hue::thunder, 3);
    spray(f.canvas, split,
          {.kind = Particle::Rock,
           .color = hue::earth,
           .count = 14,
           .size = 5,
           .from = {0, 10},
           .reach = 62,
           .spread = 3.4,
           .fall = 34});
}

}  // namespace

Effects weaponEffects() {
    return {
        {1, swing, hue::water},         {2, hitSpark, hue::ember},     {3, quickDraw, hue::wind},
        {5, twinCuts, hue::shadow},     {9, monsterSwipe, hue::blood}, {10, critical, hue::ember},
        {11, dashCut, hue::water},      {13, bluntImpact, hue::pale},  {14, cleave, hue::ember},
        {16, knifeFlurry, hue::shadow}, {21, bladeWave, hue::water},   {26, moonSlash, hue::steel},
        {29, meteorCuts, hue::water},   {52, redSlash, hue::blood},    {54, spiralStrike, hue::pale},
        {56, claws, hue::pale},         {57, bite, hue::pale},         {75, rockSplitter, hue::earth},
    };
}

}  // namespace bake::fx
