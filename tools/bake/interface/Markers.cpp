/*
 * Draws pointer effects, markers and other small pictures, most of them sheets of animation
 * frames. eachFrame divides a sheet into square cells and calls a painter with the frame number,
 * from which the painter works out size, turn and colour. The sheet sizes in addMarkers must agree
 * with the frame size and count in the painter, because the number of columns is taken from the
 * width of the canvas.
 */
#include <cmath>
#include <numbers>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;
using std::numbers::pi;

namespace {

/// Draws `count` square frames in reading order, each with the origin at its centre.
void eachFrame(Canvas& canvas, int size, int count, const std::function<void(int)>& draw) {
    // The sheet must be at least one frame wide, or this is 0 and the division below fails. A
    // sheet of 400 with frames of 80 has 5 columns, so frame 7 falls in row 1, column 2, at (160,
    // 80).
    const int columns = canvas.width() / size;
    const double side = size;
    for (int frame = 0; frame < count; ++frame) {
        const int row = frame / columns;
        canvas.inCell({side * (frame % columns), side * row, side, side}, [&] {
            canvas.translate({side / 2, side / 2});
            draw(frame);
        });
    }
}

void drawTapRipple(Canvas& canvas) {
    constexpr int firstPlayed = 4;
    constexpr int frames = 15;
    eachFrame(canvas, 80, frames, [&](int frame) {
        // The first four frames stay blank but keep their cells.
        if (frame < firstPlayed) return;
        // Runs from 1/12 in frame 4 to 11/12 in frame 14 and never reaches 0 or 1, so every played
        // frame shows a ring.
        const double t = (frame - firstPlayed + 1.0) / (frames - firstPlayed + 1);
        // The root makes the ring spread fast and then slow down: its radius is about 9 in the
        // first played frame and 31 in the last.
        const double radius = 32 * std::sqrt(t);
        canvas.circle({}, radius).stroke(azure.withAlpha(0.4 * (1 - t)), 7);
        canvas.circle({}, radius).stroke(cyan.withAlpha(1 - t * t), 3 - 2.2 * t);
        glint(canvas, {}, 18 * (1 - t), cyan.withAlpha(1 - t));
        for (int i = 0; i < 6; ++i) {
            // The turns add up, which spaces the six sparks evenly. Their sideways offset grows
            // with t, so they swirl as they fly out.
            canvas.rotate(pi / 3);
            glint(canvas, {radius * 1.05, 8 * t}, 5 * std::sin(pi * t), gold);
        }
    });
}

void drawSwipeSparkle(Canvas& canvas) {
    constexpr int frames = 20;
    eachFrame(canvas, 30, frames, [&](int frame) {
        const double pulse = 0.5 + 0.5 * std::cos(2 * pi * frame / frames);
        // A quarter turn over the whole cycle is enough, since the four-pointed star then looks as
        // it did at the start and the loop closes without a jump.
        canvas.rotate(pi / 2 * frame / frames);
        glint(canvas, {}, 6 + 5 * pulse, mix(cyan, gold, pulse));
    });
}

void drawSpinner(Canvas& canvas) {
    canvas.translate(canvas.box().center());
    halo(canvas, {}, 32, night);
    // Each step turns counterclockwise, so the tail trails behind a clockwise motion. The glints
    // shrink from 9 to about 4.6 and fade to about a third.
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double age = spoke / 8.0;
        glint(canvas, {0, -20}, 9 - 5 * age, mix(gold, cyan, age).withAlpha(1 - 0.75 * age));
        canvas.rotate(-pi / 4);
    }
}

void drawConfetti(Canvas& canvas) {
    constexpr int frames = 12;
    eachFrame(canvas, 32, frames, [&](int frame) {
        // Half a turn in all. The scrap's outline is unchanged by a half turn, so the last frame
        // leads back into the first.
        const double turn = pi * frame / frames;
        const double facing = std::abs(std::cos(2 * turn + 0.3));
        // Narrowing the scrap makes it seem to flip. The 0.15 keeps a sliver in view when it is
        // edge on; a scale of 0 would put the cairo context into an error state.
        canvas.rotate(turn).scale(1, 0.15 + 0.85 * facing);
        canvas.polygon({{-8, -5}, {6, -6}, {8, 5}, {-6, 6}}).fill(mix(rgb(0xC8C8C8), white, facing));
    });
}

void drawPanMarker(Canvas& canvas, const Drawings& drawings) {
    eachFrame(canvas, 27, 4, [&](int frame) {
        // One size per frame, so the table must be as long as the frame count passed above.
        constexpr int sizes[] = {15, 17, 21, 17};
        canvas.circle({}, 12).fillOutlined(indigo, cyan, 1);
        drawings.symbol(canvas, "pan", {}, sizes[frame], gold);
    });
}

/// A star that rocks on the tip of a pointer.
void drawChartMarker(Canvas& canvas, Color color) {
    eachFrame(canvas, 32, 3, [&](int frame) {
        constexpr double tilts[] = {0, -0.3, 0.3};
        canvas.polygon({{-6, 6}, {6, 6}, {0, 14}}).fillOutlined(color, night, 1.2);
        // Painted after the pointer, so that it covers the pointer's upper edge.
        canvas.circle({0, -3}, 10).fillOutlined(darker(color, 0.55), color, 1.6);
        canvas.translate({0, -3}).rotate(tilts[frame]);
        glint(canvas, {}, frame == 0 ? 8 : 10, color);
    });
}

void drawEndMark(Canvas& canvas) {
    canvas.polygon({{4, 5}, {12, 8}, {20, 5}, {12, 20}})
        .fillOutlined(Paint::vertical(canvas.box(), white, gold), night, 1.2);
    canvas.glow(gold, 1.5);
}

}  // namespace

void addMarkers(Pictures& pictures) {
    pictures.add("tap_effect.png", 400, 240, drawTapRipple);
    pictures.add("tap_effect2.png", 150, 120, drawSwipeSparkle);
    pictures.add("line.png", 16, 16, [](Canvas& canvas) { canvas.paint(fading({}, {0, 16}, white)); });
    pictures.add("progress.png", 64, 64, drawSpinner);
    pictures.add("Image/kamifubuki.png", 384, 32, drawConfetti);
    pictures.add("Image/marker.png", 108, 27, drawPanMarker);
    pictures.add("Image/chart_icon01.png", 96, 32, [](Canvas& canvas) { drawChartMarker(canvas, gold); });
    pictures.add("Image/chart_icon02.png", 96, 32, [](Canvas& canvas) { drawChartMarker(canvas, rose); });
    pictures.add("Image/end_mark.png", 24, 24, drawEndMark);
    // Solid white up to 130 from the centre. The corners are 500 away, short of the radius of 520,
    // so about 5% of the white is left there.
    pictures.add("Image/spot.png", 800, 600, [](Canvas& canvas) {
        canvas.paint(Paint::radial(canvas.box().center(), 520, {{0.25, white}, {1, white.withAlpha(0)}}));
    });
}

}  // namespace bake::ui
