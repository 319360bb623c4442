/*
 * Builds the shapes that effects share. A Curve maps a share of the way to a point; taper samples
 * it into a pointed band, and streak fills three such bands, from a faint wide one to a nearly
 * white core. slash, rays and bolt are streaks with their own rules for head, tail and route.
 * Motifs with a time return early outside 0 to 1. Those with random shapes seed a generator afresh
 * in each call, so a shape holds still from one frame to the next.
 */
#include "effects/Motifs.h"

#include <vector>

#include "interface/Sky.h"
#include "paint/Random.h"

namespace bake::fx {
namespace {

// Both ends are excluded, so a time clamped by `during` draws nothing before its stage begins or
// after it is over.
bool playing(double t) {
    return t > 0 && t < 1;
}

// Multiplies the alpha the colour already has, so a caller's own fading survives: 0.6 at a share
// of 0.3 becomes 0.18.
Color faded(Color color, double share) {
    return color.withAlpha(color.a * share);
}

/// A line broken again and again at its middle.
std::vector<Point> jagged(Point from, Point to, Random& random) {
    // Four passes turn 2 points into 3, 5, 9 and then 17. The sway starts at 17 percent of the
    // length and shrinks with each pass: for a line of 100 it is 17, 10.5, 6.5 and about 4, so big
    // bends carry small ones.
    std::vector<Point> points{from, to};
    double sway = std::hypot(to.x - from.x, to.y - from.y) * 0.17;
    for (int pass = 0; pass < 4; ++pass, sway *= 0.62) {
        // Goes backwards, because inserting at `i` moves just the points behind it and leaves the
        // pairs still to be split in place.
        for (std::size_t i = points.size() - 1; i > 0; --i) {
            const Point kink = between(points[i - 1], points[i], 0.5) + across(to - from) * random.between(-sway, sway);
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), kink);
        }
    }
    return points;
}

// Needs at least two points. Clamping to 0.9999 keeps `index + 1` valid: with 17 points the place
// stays below 16, so the last pair is 15 and 16. It also covers taper, which asks slightly outside
// 0 to 1.
Curve through(std::vector<Point> points) {
    return [points = std::move(points)](double share) {
        const double place = std::clamp(share, 0.0, 0.9999) * static_cast<double>(points.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return between(points[index], points[index + 1], place - std::floor(place));
    };
}

}  // namespace

// The factor 4 * share * (1 - share) is 0 at both ends and 1 in the middle, so `bulge` is the
// distance in pixels from the straight line there.
Curve bow(Point from, Point to, double bulge) {
    return
        [=](double share) { return between(from, to, share) + across(to - from) * (4 * bulge * share * (1 - share)); };
}

// The angles may span more than a full turn or run backwards. Both radii scale a unit circle, so
// on a flat ellipse equal shares are not equal distances.
Curve orbit(Point center, Point radii, double fromAngle, double toAngle) {
    return [=](double share) {
        const Point unit = polar(std::lerp(fromAngle, toAngle, share), 1);
        return center + Point{unit.x * radii.x, unit.y * radii.y};
    };
}

Canvas& taper(Canvas& canvas, const Curve& curve, double width, double from, double to) {
    constexpr int steps = 64;
    // The outline goes up one side and back down the other: step 0 fills entries 0 and 129, step
    // 64 fills 64 and 65. Any other order would make the polygon cross itself.
    std::vector<Point> outline(2 * steps + 2);
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        const double share = std::lerp(from, to, along);
        // The direction comes from two nearby samples, so a curve must also answer just beyond its
        // ends. The sine is 0 at both ends, and the power of 1.5 moves its peak from 0.5 to about
        // 0.63 of the way.
        const Point side =
            across(curve(share + 0.004) - curve(share - 0.004)) * (width / 2 * std::sin(pi * std::pow(along, 1.5)));
        outline[step] = curve(share) + side;
        outline[2 * steps + 1 - step] = curve(share) - side;
    }
    return canvas.polygon(outline);
}

void streak(Canvas& canvas, const Curve& curve, double width, Color color, double from, double to) {
    taper(canvas, curve, width * 1.5, from, to).fill(faded(color, 0.3));
    taper(canvas, curve, width, from, to).fill(color);
    taper(canvas, curve, width * 0.5, from, to).fill(lighter(color, 0.92));
}

void slash(Canvas& canvas, const Curve& curve, double t, double width, Color color) {
    if (!playing(t)) return;
    const double decay = during(t, 0.35, 1);
    // The head arrives at time 0.4, and the tail sets off at 0.35. At 0.675 the decay is 0.5, so
    // the tail is at 0.21 and the alpha is down to 0.825 of its value. The tail stops at 0.85 and
    // so stays behind the head.
    streak(canvas, curve, width * (0.25 + 0.75 * swell(t)), faded(color, 1 - decay * decay * 0.7), 0.85 * decay * decay,
           0.1 + 0.9 * easeOut(during(t, 0, 0.4)));
}

void rays(Canvas& canvas, Point center, double t, double radius, int count, Color color, unsigned seed) {
    if (!playing(t)) return;
    Random random(seed);
    for (int ray = 0; ray < count; ++ray) {
        // Each ray moves by up to 0.8 of its own slot, which looks irregular yet leaves no wide
        // gap. With 8 rays a slot is 45 degrees.
        const double angle = 2 * pi * (ray + random.between(0, 0.8)) / count;
        const Point end = center + polar(angle, radius * random.between(0.6, 1));
        streak(canvas, bow(center, end), std::min(radius * 0.075, 6.0) * (1.1 - t), color, t * t * 0.9,
               0.35 + 0.65 * easeOut(t));
    }
}

void starburst(Canvas& canvas, Point center, double t, double radius, int points, Color color) {
    if (!playing(t)) return;
    for (const double layer : {1.0, 0.66}) {
        // Seeding inside the loop gives both layers the same spikes, so the white one is a smaller
        // copy of the coloured one.
        Random random(points);
        std::vector<Point> corners;
        for (int corner = 0; corner < 2 * points; ++corner) {
            // Even corners are spikes of random reach; odd ones are the notches between them,
            // which sink to the centre as time runs out.
            const double reach = corner % 2 == 0 ? random.between(0.65, 1) : 0.38 * (1 - t * t);
            corners.push_back(center +
                              polar(0.3 + pi * corner / points, radius * layer * reach * (0.5 + 0.5 * easeOut(t))));
        }
        canvas.polygon(corners).fill(faded(layer == 1.0 ? color : white, 1 - t * t * t));
    }
}

void ring(Canvas& canvas, Point center, Point radii, double width, Color color) {
    canvas.ellipse(center, radii.x, radii.y).stroke(faded(color, 0.3), width * 2.2);
    canvas.ellipse(center, radii.x, radii.y).stroke(color, width);
    canvas.ellipse(center, radii.x, radii.y).stroke(lighter(color, 0.85), width * 0.4);
}

void shockwave(Canvas& canvas, Point center, double t, Point radii, Color color) {
    if (playing(t))
        ring(canvas, center, radii * (0.2 + 0.8 * easeOut(t)), 0.6 + 4.5 * (1 - t), faded(color, 1 - t * t));
}

void orb(Canvas& canvas, Point center, double radius, Color color) {
    // Callers pass a swelling radius, which may be 0.
    if (radius <= 0) return;
    const Color heart = white.withAlpha(color.a);
    // The painted circle is 1.7 times as wide as asked. Full colour sits at 0.56 of it, about 0.95
    // of `radius`, and the rest is a soft halo.
    canvas.circle(center, radius * 1.7)
        .fill(Paint::radial(center, radius * 1.7,
                            {{0.35, heart}, {0.56, color}, {0.68, faded(color, 0.35)}, {1, faded(color, 0)}}));
}

void beam(Canvas& canvas, Point root, double endY, double width, Color color) {
    constexpr int layers = 20;
    for (int layer = 0; layer < layers; ++layer) {
        const double depth = layer / (layers - 1.0);
        const double half = width / 2 * (1 - 0.85 * depth);
        // Twenty nested shafts shrink from full width to 15 percent. Each is faint, with a share
        // of 0.03 to 0.28 of the alpha, and they add up to a bright core with soft sides.
        const Color ink = faded(lighter(color, depth * depth), 0.03 + 0.25 * depth);
        canvas.moveTo({root.x - half, endY}).lineTo({root.x - half, root.y});
        // The rounded foot bulges away from `endY`, so the beam works both upwards and downwards.
        const double foot = root.y + std::copysign(half * 0.4, root.y - endY);
        canvas.curveTo({root.x - half, foot}, {root.x + half, foot}, {root.x + half, root.y})
            .lineTo({root.x + half, endY});
        canvas.fill(Paint::linear(root, {root.x, endY}, {{0.35, ink}, {1, faded(ink, 0)}}));
    }
}

void bolt(Canvas& canvas, Point from, Point to, double width, Color color, unsigned seed) {
    Random random(seed);
    // The trunk must exist before the forks, which start on it, but it is painted last so that it
    // covers their roots.
    const Curve trunk = through(jagged(from, to, random));
    for (int fork = 0; fork < 3; ++fork) {
        const Point start = trunk(random.between(0.15, 0.7));
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const Point end = start + (to - from) * 0.25 + across(to - from) * (length * (fork % 2 == 0 ? 0.22 : -0.22));
        // The fork runs from its far end back to the trunk, because a streak is widest near its
        // head.
        streak(canvas, through(jagged(end, start, random)), width * 0.4, color);
    }
    streak(canvas, trunk, width, color);
}

void sigil(Canvas& canvas, Point center, double radius, double squash, double turn, Color color) {
    canvas.scoped([&] {
        // The turn comes last and so acts first on the points: the chart spins within its circle,
        // and the squashed outline stays level.
        canvas.translate(center).scale(1, squash).rotate(turn);
        halo(canvas, {}, radius * 1.15, faded(color, 0.4));
        ring(canvas, {}, {radius, radius}, 1.6, color);
        ui::starChart(canvas, {}, radius, lighter(color, 0.5));
    });
}

void crystal(Canvas& canvas, Point base, Point tip, double width, Color color) {
    const Point side = across(tip - base) * (width / 2);
    const Point shoulder = between(base, tip, 0.45);
    // The ridge sits a little off the axis, so the two sides differ. The lower facet on the `side`
    // half is left unpainted and shows the dark outline's fill.
    const Point ridge = between(base, tip, 0.55) + side * 0.15;
    canvas.polygon({base - side * 0.6, shoulder - side, tip, shoulder + side, base + side * 0.6})
        .fillOutlined(darker(color, 0.3), lighter(color, 0.8), 0.7);
    canvas.polygon({base - side * 0.6, shoulder - side, ridge, base}).fill(color);
    canvas.polygon({shoulder - side, tip, ridge}).fill(lighter(color, 0.85));
    canvas.polygon({shoulder + side, tip, ridge}).fill(lighter(color, 0.3));
}

void rock(Canvas& canvas, Point center, double radius, double turn, double alpha) {
    static constexpr double reaches[] = {1, 0.75, 0.95, 0.7, 1.05, 0.8};
    // The remainder lets corner 6 fall on corner 0 and close the rock.
    const auto corner = [&](int i) { return center + polar(turn + pi / 3 * i, radius * reaches[i % 6]); };
    const Point peak = center - Point{0.2, 0.25} * radius;
    for (int i = 0; i < 6; ++i) {
        // Faces are brightest towards the upper left, whatever the turn, so a tumbling rock seems
        // to be lit from a fixed place.
        const double lit = 0.5 - 0.5 * std::sin(turn + pi / 3 * (i + 0.5) + 0.6);
        const Color face = mix(rgb(0x4A3028, alpha), rgb(0xD0A470, alpha), lit);
        canvas.polygon({corner(i), corner(i + 1), peak}).fillOutlined(face, face, 0.3);
    }
}

}  // namespace bake::fx
