#pragma once

#include "interface/Pictures.h"

namespace bake::ui {

/// The night behind every menu.
struct Sky {
    /// The colour at the bottom; the top is always the night's.
    Color horizon;
    /// Chooses where the stars stand.
    unsigned seed = 1;
    double milkyWay = 0.6;
};

void paintSky(Canvas& canvas, const Drawings& drawings, const Sky& sky);
void scatterStars(Canvas& canvas, const Box& area, int count, unsigned seed);
/// The rings, degrees and star lines of an old sky chart.
void starChart(Canvas& canvas, Point center, double radius, Color ink);
/// Darkens the corners.
void vignette(Canvas& canvas, double strength);

}  // namespace bake::ui
