/*
 * Holds the shapes, gradients and finished ornaments that the interface pictures share. star,
 * crescent and notched only trace a path and return the canvas, so the caller decides whether to
 * fill, stroke or clip it. The ornaments that paint build on these and lay several coats over one
 * another, tracing the outline anew for each and going from dark and wide to bright and narrow.
 */
#include "interface/Ornaments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::ui {

using namespace palette;
using std::numbers::pi;

namespace {

// The two middle stops lie close together, which makes a quick step in tone across the middle,
// like a reflection on glass.
Paint glossy(const Box& box, Color body) {
    return Paint::linear(
        {0, box.y}, {0, box.bottom()},
        {{0, lighter(body, 0.16)}, {0.46, darker(body, 0.2)}, {0.54, darker(body, 0.36)}, {1, darker(body, 0.42)}});
}

}  // namespace

// Traces four curves from tip to tip, clockwise from the top. The control points lie near the
// centre and draw the sides inwards: with radius 10 around (0, 0), the first goes from (0, -10) by
// (1, -3) and (3, -1) to (10, 0).
Canvas& star(Canvas& canvas, Point center, double radius) {
    Point tip{0, -radius};
    canvas.moveTo(center + tip);
    for (int i = 0; i < 4; ++i) {
        // Turns the tip a quarter clockwise, as y grows downwards.
        const Point next{-tip.y, tip.x};
        canvas.curveTo(center + tip * 0.3 + next * 0.1, center + tip * 0.1 + next * 0.3, center + next);
        tip = next;
    }
    return canvas.close();
}

Canvas& crescent(Canvas& canvas, Point center, double radius) {
    const auto at = [&](double x, double y) { return center + Point{x, y} * radius; };
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(canvas.cairo());
    // The outer edge runs from the right, around below and the left, almost to the top. The curve
    // then returns as the inner edge to the arc's first point, at angle 0.25, so the shape closes
    // without a seam.
    canvas.arc(center, radius, 0.25, 1.5 * pi - 0.1);
    return canvas.curveTo(at(-0.85, -0.2), at(0.1, 0.9), at(std::cos(0.25), std::sin(0.25))).close();
}

// Cuts a quarter circle out of each corner. The arcs are centred on the corners and run in the
// negative direction, so they bend into the box, and cairo joins them with the straight sides.
// Twice the notch must fit into the shorter side, or the cuts overlap.
Canvas& notched(Canvas& canvas, const Box& box, double notch) {
    cairo_t* cairo = canvas.cairo();
    cairo_new_sub_path(cairo);
    cairo_arc_negative(cairo, box.x, box.y, notch, pi / 2, 0);
    cairo_arc_negative(cairo, box.right(), box.y, notch, pi, pi / 2);
    cairo_arc_negative(cairo, box.right(), box.bottom(), notch, -pi / 2, -pi);
    cairo_arc_negative(cairo, box.x, box.bottom(), notch, 0, -pi / 2);
    return canvas.close();
}

Paint gilt(const Box& box) {
    return Paint::linear({0, box.y}, {0, box.bottom()}, {{0, paleGold}, {0.4, gold}, {0.75, bronze}, {1, gold}});
}

// The outer stops keep the colour and drop only the alpha, so the line does not change hue as it
// fades.
Paint fading(Point from, Point to, Color color) {
    return Paint::linear(from, to, {{0, color.withAlpha(0)}, {0.3, color}, {0.7, color}, {1, color.withAlpha(0)}});
}

void halo(Canvas& canvas, Point center, double radius, Color color) {
    canvas.circle(center, radius)
        .fill(Paint::radial(center, radius,
                            {{0, color},
                             {0.3, color.withAlpha(color.a * 0.5)},
                             {0.65, color.withAlpha(color.a * 0.13)},
                             {1, color.withAlpha(0)}}));
}

// The halo reaches 1.3 times the radius, so a glint of 8 needs 10.4 free around its centre.
void glint(Canvas& canvas, Point center, double radius, Color color) {
    halo(canvas, center, radius * 1.3, color.withAlpha(color.a * 0.6));
    star(canvas, center, radius)
        .fill(Paint::radial(center, radius, {{0.15, lighter(color, 1)}, {0.7, lighter(color, 0.3)}}));
}

// `width` is the full span from end to end. Each line starts 14 from the centre, so a width below
// 28 would make the lines run inwards over the dots and the star.
void divider(Canvas& canvas, Point center, double width) {
    for (const double side : {-1.0, 1.0}) {
        const Point from = center + Point{side * 14, 0};
        const Point to = center + Point{side * width / 2, 0};
        canvas.line(from, to).stroke(Paint::linear(from, to, {{0, gold}, {1, gold.withAlpha(0)}}), 1);
        canvas.circle(center + Point{side * 9.5, 0}, 1.3).fill(cyan);
    }
    glint(canvas, center, 6, gold);
}

void panel(Canvas& canvas, const Box& box, const PanelStyle& style) {
    const Color body = style.body.withAlpha(style.opacity);
    notched(canvas, box, style.notch).fill(Paint::vertical(box, body, darker(body, 0.7)));
    // This stroke is 2 wider than the gilt one above it, which leaves a dark rim of 1 on each
    // side.
    notched(canvas, box, style.notch).stroke(night.withAlpha(0.6), style.lineWidth + 2);
    notched(canvas, box, style.notch).stroke(gilt(box), style.lineWidth);
    const Box inner = box.inset(2 + style.lineWidth * 1.4);
    notched(canvas, inner, style.notch).stroke(cyan.withAlpha(0.3), style.lineWidth * 0.6);
    // The stars sit in the space cut out by the notches: a notch of 8 puts them 1.6 in from the
    // corner with a radius of 3.68.
    const Box corners = box.inset(style.notch * 0.2);
    for (const double x : {corners.x, corners.right()}) {
        for (const double y : {corners.y, corners.bottom()}) star(canvas, {x, y}, style.notch * 0.46).fill(paleGold);
    }
}

void plate(Canvas& canvas, const Box& box, Color body, double notch) {
    notched(canvas, box, notch).fillOutlined(glossy(box, body), night.withAlpha(0.65), 2);
    canvas.scoped([&] {
        notched(canvas, box, notch).clip();
        // Stretches the round halo to the box's proportions, so the light rises from the middle of
        // the lower edge. A box of 155 by 65 gets a glow that reaches 108.5 to each side and 45.5
        // up; the height must not be 0.
        canvas.translate({box.center().x, box.bottom()}).scale(box.width / box.height, 1);
        halo(canvas, {}, box.height * 0.7, lighter(body, 0.3).withAlpha(0.7));
    });
    // The borders are stroked outside the scope, as its clip would cut away their outer half.
    notched(canvas, box.inset(3), notch).stroke(cyan.withAlpha(0.3), 0.8);
    notched(canvas, box, notch).stroke(gilt(box), 1.4);
}

void medal(Canvas& canvas, Point center, double radius, Color body) {
    // A negative inset grows the empty box into the square around the circle, which gilt needs for
    // its top and bottom.
    const Box box = Box{center.x, center.y, 0, 0}.inset(-radius);
    const Paint dome = Paint::radial(center - Point{0, radius * 0.5}, radius * 1.6,
                                     {{0, lighter(body, 0.25)}, {0.5, body}, {1, darker(body, 0.6)}});
    canvas.circle(center, radius).fillOutlined(dome, night.withAlpha(0.7), 2.4);
    canvas.circle(center, radius - 3.5).stroke(white.withAlpha(0.3), 0.8);
    // The rim grows with the medal only for radii between about 20 and 34; smaller and larger ones
    // keep 1.4 and 2.4.
    canvas.circle(center, radius).stroke(gilt(box), std::clamp(radius / 14, 1.4, 2.4));
}

void caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style, const Paint& ink, double edge) {
    const double weight = style.size * 0.014;
    // A stroke is centred on the outline and its inner half is covered by the letters, so the
    // width is doubled to leave `edge` visible. An edge of 0 leaves the outline out.
    if (edge > 0) textPath(canvas, text, at, style).stroke(night.withAlpha(0.85), 2 * (edge + weight));
    textPath(canvas, text, at, style).fillOutlined(ink, ink, weight);
}

// The style is taken by value, so the change of typeface does not reach the caller.
void heading(Canvas& canvas, std::string_view text, Point at, TextStyle style, Color color) {
    style.typeface = headingTypeface;
    const double weight = style.size * 0.02;
    const Point half{0, style.size * 0.4};
    const Paint ink = Paint::linear(at - half, at + half, {{0, white}, {0.45, lighter(color, 0.65)}, {1, color}});
    // The letters get a canvas of their own so that the glow is made from them alone, not from the
    // background already painted. It has the size of the target, so `at` means the same place on
    // both.
    Canvas letters(canvas.width(), canvas.height());
    textPath(letters, text, at, style).stroke(darker(color, 0.88), 2 * weight + 1.5 + style.size * 0.04);
    textPath(letters, text, at, style).fillOutlined(ink, ink, weight);
    letters.glow(color.withAlpha(0.7), style.size * 0.1);
    canvas.draw(letters);
}

void subtitle(Canvas& canvas, std::string_view text, Point at, double size, Color color) {
    caption(canvas, text, at, {.size = size, .spacing = size * 0.2, .typeface = headingTypeface}, color, 0);
}

}  // namespace bake::ui
