#pragma once

#include "effects/Frame.h"
#include "interface/Ornaments.h"

/// The strokes of light and the solid shapes that effects are made of. Where a motif takes a time `t`, it plays from
/// 0 to 1 and draws nothing outside.
namespace bake::fx {

using palette::darker;
using palette::lighter;
using ui::glint;
using ui::halo;

/// The point that lies a share of the way along a line.
using Curve = std::function<Point(double)>;

/// From one point to another, bulging to its right by `bulge`.
Curve bow(Point from, Point to, double bulge = 0);
/// Part of an ellipse.
Curve orbit(Point center, Point radii, double fromAngle, double toAngle);

/// Adds to the path a band along the curve, pointed at both ends and widest near its head.
Canvas& taper(Canvas& canvas, const Curve& curve, double width, double from = 0, double to = 1);
/// A `taper` of colour with a white core.
void streak(Canvas& canvas, const Curve& curve, double width, Color color, double from = 0, double to = 1);
/// A `streak` whose head races along the curve and whose tail follows.
void slash(Canvas& canvas, const Curve& curve, double t, double width, Color color);

/// Needles of light that fly apart.
void rays(Canvas& canvas, Point center, double t, double radius, int count, Color color, unsigned seed = 1);
/// The jagged flash of a blow.
void starburst(Canvas& canvas, Point center, double t, double radius, int points, Color color);
void ring(Canvas& canvas, Point center, Point radii, double width, Color color);
/// A `ring` that widens and thins.
void shockwave(Canvas& canvas, Point center, double t, Point radii, Color color);
/// A ball of light with a white heart.
void orb(Canvas& canvas, Point center, double radius, Color color);
/// An upright shaft with soft sides that fades from `root` towards `endY`.
void beam(Canvas& canvas, Point root, double endY, double width, Color color);
/// Forked lightning.
void bolt(Canvas& canvas, Point from, Point to, double width, Color color, unsigned seed);
/// A magic circle; a `squash` below 1 lays it on the ground.
void sigil(Canvas& canvas, Point center, double radius, double squash, double turn, Color color);

/// A faceted spike.
void crystal(Canvas& canvas, Point base, Point tip, double width, Color color);
void rock(Canvas& canvas, Point center, double radius, double turn, double alpha = 1);

}  // namespace bake::fx
