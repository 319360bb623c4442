#pragma once

#include <string_view>

#include "interface/Palette.h"
#include "paint/Lettering.h"

/// The shapes and the lettering that all interface pictures share.
namespace bake::ui {

// These add to the canvas's path.

/// A four-pointed star.
Canvas& star(Canvas& canvas, Point center, double radius);
/// A moon that opens to the upper right.
Canvas& crescent(Canvas& canvas, Point center, double radius);
/// A rectangle with a quarter circle cut from each corner: the outline of every panel and plate.
Canvas& notched(Canvas& canvas, const Box& box, double notch);

/// Polished gold, lit from the top of `box`.
Paint gilt(const Box& box);
/// A colour that fades out towards both points.
Paint fading(Point from, Point to, Color color);

/// A round light that fades out at `radius`.
void halo(Canvas& canvas, Point center, double radius, Color color);
/// A shining star.
void glint(Canvas& canvas, Point center, double radius, Color color);
/// A level gold line with fading ends and a star in the middle.
void divider(Canvas& canvas, Point center, double width);

struct PanelStyle {
    double opacity = 0.93;
    double notch = 10;
    double lineWidth = 1.5;
    Color body = palette::indigo;
};

/// A dark ground for text, with a gold edge, a cyan inner line and stars in the corners.
void panel(Canvas& canvas, const Box& box, const PanelStyle& style = {});
/// The glossy body of a button.
void plate(Canvas& canvas, const Box& box, Color body, double notch);
/// A round `plate`.
void medal(Canvas& canvas, Point center, double radius, Color body);

/// Emboldened text with a dark edge, readable on any ground.
void caption(Canvas& canvas, std::string_view text, Point at, const TextStyle& style, const Paint& ink = white,
             double edge = 1.2);
/// Display lettering that shades from white to `color`, with a dark edge and a glow.
void heading(Canvas& canvas, std::string_view text, Point at, TextStyle style, Color color = palette::gold);
/// A small, widely spaced line of capitals.
void subtitle(Canvas& canvas, std::string_view text, Point at, double size, Color color = palette::cyan);

}  // namespace bake::ui
