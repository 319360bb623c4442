#include <fmt/format.h>

#include "effects/Billow.h"
#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "effects/Particles.h"
#include "paint/Random.h"
#include "paint/Svg.h"

namespace bake::fx {
namespace {

constexpr int skillFrames = 8;

/// A picture with its origin in the middle and a glow around what is drawn.
Canvas glowing(int width, int height, Color glow, const std::function<void(Canvas&)>& draw) {
    Canvas canvas(width, height);
    canvas.scoped([&] {
        canvas.translate(canvas.box().center());
        draw(canvas);
    });
    canvas.glow(glow, 12);
    return canvas;
}

Canvas overNight(const Canvas& picture, Color middle) {
    Canvas canvas(picture.width(), picture.height());
    canvas.paint(Paint::radial(canvas.box().center(), 520, {{0, middle}, {1, darker(palette::night, 0.6)}}));
    canvas.draw(picture);
    return canvas;
}

/// Five frames in which every line travels a whole number of banner widths.
Canvas speedLines() {
    constexpr int frames = 5;
    constexpr Box banner{0, 0, 800, 200};
    Canvas canvas(800, 200 * frames);
    for (int frame = 0; frame < frames; ++frame) {
        canvas.inCell(banner.moved({0, banner.height * frame}), [&] {
            canvas.paint(Paint::linear({}, {0, banner.height},
                                       {{0, palette::night}, {0.5, palette::iris}, {1, palette::night}}));
            Random random(5);
            for (int line = 0; line < 70; ++line) {
                const double x =
                    std::fmod(random.between(0, 800) + 800.0 * (1 + line % 2) * (frames - frame) / frames, 800);
                const Point head{x, random.between(6, 194)};
                const Point length{random.between(140, 460), 0};
                const Color color = (line % 5 == 0 ? hue::holy : hue::steel).withAlpha(random.between(0.2, 0.8));
                const double width = random.between(1, 4);
                for (const Point start : {head, head - Point{800, 0}})
                    streak(canvas, bow(start + length, start), width, color);
            }
            canvas.rectangle({0, 0, 800, 3}).rectangle({0, 197, 800, 3}).fill(palette::gold);
        });
    }
    return canvas;
}

void swordStreak(Canvas& canvas) {
    const Curve cut = bow({-470, 260}, {470, -260}, 26);
    billow(canvas, steam, 0, 0.62, [&](Canvas& shape) { taper(shape, cut, 150); });
    Random random(39);
    for (int spike = 0; spike < 46; ++spike) {
        const double share = random.between(0.12, 0.9);
        const double angle = -0.5 + (spike % 2 == 0 ? 1 : -1) * random.between(0.5, 1.2);
        const double length = random.between(40, 150) * std::sin(pi * share);
        crystal(canvas, cut(share), cut(share) + polar(angle, length), length * 0.2, hue::ice.withAlpha(0.85));
    }
    rays(canvas, cut(0.55), 0.4, 300, 5, hue::water.withAlpha(0.35));
    streak(canvas, cut, 44, hue::ice);
    spray(canvas, 0.7, {.kind = Particle::Shard, .color = hue::ice, .count = 50, .size = 9, .reach = 400});
    glint(canvas, cut(0.55), 130, hue::ice);
}

void cloudDragon(Canvas& canvas, const Path& art) {
    halo(canvas, {220, -70}, 330, hue::steel.withAlpha(0.8));
    const auto clouds = [&](double y, double density) {
        billow(canvas, steam, y / 900 + 0.5, density, [&](Canvas& shape) {
            for (int puff = 0; puff < 9; ++puff)
                shape.ellipse({-420.0 + 105 * puff, y + 36 * std::sin(puff * 1.9 + y)}, 90, 44);
        });
    };
    clouds(-250, 0.6);
    clouds(190, 0.7);
    drift(canvas, 0.3, 1,
          {.kind = Particle::Spark,
           .color = hue::steel,
           .count = 40,
           .size = 11,
           .area = {-400, -220, 700, 440},
           .travel = {90, -16}});
    canvas.scoped([&] {
        canvas.rotate(-0.16).scale(1.95, 1.95).translate({-14, 0});
        dragon(canvas, art, 0);
    });
    clouds(290, 0.85);
}

void lightningSpear(const Frame& f) {
    const Point tail{-330, 60};
    const Point head = between(tail, {250, -45}, 0.15 + 0.85 * during(f.t(), 0, 0.6));
    for (int strand = 0; strand < 4; ++strand)
        bolt(f.canvas, tail, head, 9 - strand * 1.5, strand % 2 == 0 ? hue::thunder : hue::steel, 7 * f.index + strand);
    streak(f.canvas, bow(tail, head), 34, hue::thunder);
    for (const double share : {0.5, 0.68, 0.84})
        ring(f.canvas, between(tail, head, share), Point{14, 80} * (1.4 - share), 3, hue::holy);
    glint(f.canvas, head, 60, hue::holy);
    const double flash = during(f.t(), 0.55, 1);
    rays(f.canvas, {}, flash * 0.6, 330, 22, hue::holy);
    orb(f.canvas, {}, 150 * flash, hue::holy);
}

void killingCuts(const Frame& f) {
    for (int cut = 0; cut < 14; ++cut) {
        const Point reach = polar(cut * 2.0 + 0.4, 300);
        const Point center = polar(cut * 3.7, 80);
        slash(f.canvas, bow(center - reach, center + reach, 14), during(f.t(), cut * 0.04, cut * 0.04 + 0.5), 12,
              cut % 2 == 0 ? hue::blood : hue::shadow);
    }
    const double last = during(f.t(), 0.62, 1);
    if (last <= 0) return;
    slash(f.canvas, bow({310, -220}, {-310, 220}, -20), last * 0.45, 56, hue::blood);
    spray(f.canvas, last * 0.7, {.kind = Particle::Shard, .color = hue::blood, .count = 36, .size = 11, .reach = 280});
}

void axeTrail(Canvas& canvas) {
    streak(canvas, orbit({-10, 0}, {92, 92}, -1.5, 1.4), 14, hue::ember.withAlpha(0.7));
    streak(canvas, orbit({-10, 0}, {70, 74}, -1.2, 1.2), 5, hue::ember.withAlpha(0.6));
    streak(canvas, orbit({-6, 0}, {122, 120}, -1.9, 1.7), 30, hue::holy);
}

}  // namespace

void dragon(Canvas& canvas, const Path& art, double sway) {
    const Curve spine = [=](double share) {
        return Point{-210 + 320 * share, 40 * std::sin(10.5 * share + sway) * std::sqrt(std::max(0.0, 1.02 - share))};
    };
    constexpr int segments = 70;
    const auto girth = [](double share) { return 2 + 20 * std::sqrt(share); };
    const auto heading = [&](double share) { return spine(share + 0.01) - spine(share); };
    for (int fin = 1; fin < segments; fin += 3) {
        const double share = static_cast<double>(fin) / segments;
        const Point up = across(heading(share)) * -girth(share);
        streak(canvas, bow(spine(share) + up * 1.9 - heading(share) * 3, spine(share), -3), girth(share) * 0.7,
               hue::water);
    }
    for (const double share : {0.42, 0.82}) {
        const Point paw = spine(share) + Point{20, 48};
        taper(canvas, bow(paw + Point{4, 2}, spine(share), -14), 15)
            .fillOutlined(lighter(hue::ice, 0.4), palette::azure, 1);
        for (const double angle : {-0.4, 0.5, 1.4})
            streak(canvas, bow(paw + polar(angle, 17), paw - polar(angle, 3), 3), 4, hue::holy);
    }
    // Each row of scales overlaps the one behind it.
    for (int segment = 0; segment <= segments; ++segment) {
        const double share = static_cast<double>(segment) / segments;
        const double radius = girth(share);
        for (int row = 0; row < 4; ++row) {
            const double place = -0.7 + 0.43 * row + (segment % 2 == 0 ? 0 : 0.14);
            const Color color = row == 3 ? palette::paleGold : mix(hue::water, white, 0.3 + 0.25 * row);
            canvas.circle(spine(share) + across(heading(share)) * (radius * place), radius * 0.34 + 1)
                .fillOutlined(color, palette::azure, 0.6);
        }
    }
    Svg::fromFile(art / "dragon_head.svg").draw(canvas, {52, -74, 168, 140});
}

void addShowpieces(Plan& plan, const Path& art) {
    addPicture(plan, "Image/Battle/cutin.png", {}, speedLines);
    addPicture(plan, "Image/Battle/sword_attack.jpg", {},
               [] { return overNight(glowing(800, 600, hue::water, swordStreak), palette::indigo); });
    addPicture(plan, "Image/Battle/dragon.jpg", {art}, [art] {
        return overNight(glowing(800, 600, hue::water, [&](Canvas& canvas) { cloudDragon(canvas, art); }),
                         palette::dusk);
    });
    addPicture(plan, "Image/Battle/lancer.png", {art}, [art] { return Svg::fromFile(art / "lance.svg").render(); });
    addPicture(plan, "Image/Battle/ax_attack.png", {}, [] { return glowing(320, 320, hue::ember, axeTrail); });
    for (int index = 0; index < skillFrames; ++index) {
        const auto add = [&](int skill, Color glow, void (*draw)(const Frame&)) {
            addPicture(plan, fmt::format("Image/Battle/skill{}/btleffect_{:02}.png", skill, index + 1), {}, [=] {
                return glowing(640, 480, glow, [&](Canvas& canvas) { draw({canvas, index, skillFrames}); });
            });
        };
        add(1, hue::thunder, lightningSpear);
        add(2, hue::blood, killingCuts);
    }
}

}  // namespace bake::fx
