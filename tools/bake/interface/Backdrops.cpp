/*
 * Paints the full-screen background pictures and registers each under its output path and pixel
 * size. Every draw function works from back to front on the canvas it is given: a gradient first,
 * then stars or scenery, then lights or lettering, so the order of the calls is the order of the
 * layers. Functions that need ready-made artwork also take a Drawings and render it by name.
 * Positions are fixed pixels that match the sizes in addBackdrops, so a size cannot change there
 * without changes in the draw function.
 */
#include <numbers>

#include "interface/Ornaments.h"
#include "interface/Sky.h"
#include "paint/Random.h"

namespace bake::ui {

using namespace palette;

namespace {

/// Houses along the far shore, and their lights on the water.
void drawHarborTown(Canvas& canvas) {
    // Houses, windows and water lights all draw from this one generator, so an extra draw anywhere
    // shifts everything placed after it.
    Random random(8);
    // Each row stands 9 pixels lower than the one before, ends 20 pixels sooner and is painted
    // over it, so the nearest houses come last.
    for (int row = 0; row < 3; ++row) {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the houses stand at random steps along the shore.
        for (double x = 30; x < 380 - 20 * row; x += random.between(7, 15)) {
            // The shore falls slowly to the right: in row 2 at x = 300 the ground is 446 + 18 +
            // 5.4 = 469.4.
            const double ground = 446 + 9 * row + x * 0.018;
            // The inner draw picks the upper limit first, so only a few houses may rise above 11
            // pixels.
            const double height = random.between(5, random.unit() < 0.12 ? 24 : 11);
            // The extra 3 pixels sink the foot of the house below the ground line, while its top
            // stays at the chosen height.
            const Box house{x, ground - height, random.between(8, 14), height + 3};
            const Color wall = mix(rgb(0x302E78), rgb(0x16174C), row / 2.0);
            canvas.rectangle(house).polygon(
                {{house.x - 1, house.y}, {house.center().x, house.y - 3}, {house.right() + 1, house.y}});
            canvas.fill(wall);
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a window every 4 pixels up to the ground.
            for (double y = house.y + 2; y < ground; y += 4) {
                if (random.unit() < 0.45) continue;
                // The limits keep a window inside its wall: in a house 8 pixels wide it starts at
                // 2 to 5 and is 1.6 wide.
                const Point window{random.between(house.x + 2, house.right() - 3), y};
                halo(canvas, window, 6, gold.withAlpha(0.3));
                canvas.rectangle({window.x, window.y, 1.6, 1.6}).fill(paleGold);
            }
        }
    }
    for (int i = 0; i < 420; ++i) {
        // The product of two draws leans towards 0, which crowds the lights near the shore. Depth
        // 0.25 puts a moonlit one at y = 443 + 30 = 473 with an alpha of 0.45 * 0.75, about 0.34.
        const double depth = random.unit() * random.unit();
        const bool moonlit = i % 2 == 0;
        const double spread = random.between(-1, 1) * random.unit();
        // The moon's path widens with depth, from 70 pixels either side to 220, while the town's
        // lights keep the same spread of 190.
        const Point at = moonlit ? Point{520 + spread * (70 + 150 * depth), 443 + 120 * depth}
                                 : Point{190 + spread * 190, 476 + 60 * depth};
        canvas.line(at, at + Point{random.between(2, 7 + 16 * depth), 0})
            .stroke((moonlit ? lighter(rose, 0.5) : gold).withAlpha(0.45 * (1 - depth)), 0.9);
    }
}

void drawShootingStar(Canvas& canvas, Point head, Point tail) {
    canvas.line(head, tail).stroke(Paint::linear(head, tail, {{0, white}, {1, cyan.withAlpha(0)}}), 1.4);
    glint(canvas, head, 6, cyan);
}

void drawTitle(Canvas& canvas, const Drawings& drawings) {
    canvas.paint(
        Paint::linear({}, {0, 499}, {{0, night}, {0.45, rgb(0x1E2470)}, {0.78, rgb(0x4A44A4)}, {1, rgb(0xDC96C4)}}));
    canvas.draw(drawings.render("scenery/milky_way"));
    scatterStars(canvas, {0, 0, 800, 440}, 950, 2016);
    starChart(canvas, {400, 110}, 290, cyan.withAlpha(0.1));
    const Point moon{560, 246};
    halo(canvas, moon, 150, lighter(azure, 0.6).withAlpha(0.5));
    canvas.circle(moon, 44).fill(lighter(iris, 0.3).withAlpha(0.3));
    // The glow is called on a whole canvas, so the crescent gets one of its own. On the main
    // canvas the call would take in the sky and stars as well.
    Canvas moonlight(canvas.width(), canvas.height());
    crescent(moonlight, moon, 44)
        .fill(Paint::linear(moon - Point{40, 0}, moon + Point{20, 40}, {{0, white}, {1, paleGold}}));
    moonlight.glow(paleGold, 8);
    canvas.draw(moonlight);
    drawShootingStar(canvas, {190, 262}, {310, 206});
    // The scope keeps the shift from reaching the hilltop and the fireflies, which are placed in
    // plain picture coordinates. Inside it, the harbor's ground at 446 lands at 500.
    canvas.scoped([&] {
        canvas.translate({0, 54});  // The bay lies below the two rows of buttons.
        canvas.draw(drawings.render("scenery/clouds"));
        canvas.draw(drawings.render("scenery/headlands"));
        drawHarborTown(canvas);
    });
    canvas.draw(drawings.render("scenery/hilltop"));
    Random random(5);
    for (int firefly = 0; firefly < 22; ++firefly) {
        const Point at{random.between(0, 800), random.between(500, 595)};
        halo(canvas, at, random.between(5, 11), rgb(0xD8FF90, 0.55));
        canvas.circle(at, 1).fill(paleGold);
    }
}

/// Pale, for the purple text that the start-up writes in the bottom right corner.
void drawSplash(Canvas& canvas) {
    canvas.paint(Paint::linear({}, {0, 600}, {{0, rgb(0xDCE4FA)}, {0.6, rgb(0xFAF6F8)}, {1, paper}}));
    const Point center{400, 250};
    starChart(canvas, center, 150, bronze.withAlpha(0.45));
    // Only the top and height of this box matter to a vertical gradient: 190 to 310 is exactly the
    // span of the circle.
    canvas.circle(center, 60).fill(Paint::vertical({0, 190, 0, 120}, indigo, iris));
    crescent(canvas, center, 38).fill(gilt({0, 212, 0, 110}));
    glint(canvas, center + Point{17, -14}, 19, cyan);
    caption(canvas, "PELLUCOR", {400, 446}, {.size = 34, .spacing = 12, .typeface = headingTypeface}, indigo, 0);
    subtitle(canvas, "この物語はフィクションです", {400, 490}, 14, dusk);
}

void drawGameOver(Canvas& canvas, const Drawings& drawings) {
    canvas.paint(Paint::vertical(canvas.box(), rgb(0x05040F), rgb(0x24102C)));
    scatterStars(canvas, {0, 0, 800, 420}, 160, 13);
    canvas.draw(drawings.render("scenery/broken_moon"));
    heading(canvas, "GAME OVER", {400, 420}, {.size = 64, .spacing = 8}, crimson);
    divider(canvas, {400, 470.5}, 520);
    subtitle(canvas, "夢は、ここで途切れた。", {400, 504}, 20, lighter(rose, 0.3));
    vignette(canvas, 0.7);
}

/// The wings beside the layout on a wide screen. The middle 800 pixels stay clear.
void drawWideFrame(Canvas& canvas) {
    // Two wings of 250 and the clear 800 between them make up the picture's width of 1300.
    Canvas wing(250, 600);
    wing.paint(Paint::linear({}, {250, 0}, {{0, darker(night, 0.5)}, {1, darker(indigo, 0.45)}}));
    scatterStars(wing, wing.box(), 130, 4);
    starChart(wing, {250, 300}, 210, gold.withAlpha(0.2));
    wing.rectangle({238, 0, 12, 600}).fill(night);
    wing.rectangle({248, 0, 2, 600}).fill(gilt(wing.box()));
    wing.rectangle({238, 0, 1, 600}).fill(cyan.withAlpha(0.35));
    // Adding 0.0 makes y a double, since braces do not allow an int variable to narrow into one.
    // The stars fall at 60, 180, 300, 420 and 540.
    for (int y = 60; y < 600; y += 120) star(wing, {243, y + 0.0}, 5).fill(gold);
    canvas.draw(wing);
    // From here x lands at 1300 - x, so the second wing is a mirror image: its gilt edge at 248 to
    // 250 comes out at 1050 to 1052, facing the middle. The first wing must be drawn before this.
    canvas.translate({1300, 0}).scale(-1, 1);
    canvas.draw(wing);
}

/// The night over the bay while a battle is made ready. The hint is written across the middle, so what draws the eye
/// lies to the sides, and the picture still reads where a wide screen shows it off centre.
void drawLoading(Canvas& canvas) {
    canvas.paint(Paint::vertical(canvas.box(), night, darker(indigo, 0.5)));
    scatterStars(canvas, canvas.box(), 420, 99);
    starChart(canvas, {300, 170}, 190, gold.withAlpha(0.16));
    starChart(canvas, {1010, 470}, 150, cyan.withAlpha(0.12));
    canvas.paint(Paint::linear({0, 430}, {0, 600}, {{0, dusk.withAlpha(0)}, {1, dusk.withAlpha(0.7)}}));
    const Point moon{1000, 140};
    halo(canvas, moon, 110, lighter(azure, 0.6).withAlpha(0.35));
    Canvas moonlight(canvas.width(), canvas.height());
    crescent(moonlight, moon, 34)
        .fill(Paint::linear(moon - Point{30, 0}, moon + Point{16, 30}, {{0, white}, {1, paleGold}}));
    moonlight.glow(paleGold, 8);
    canvas.draw(moonlight);
    drawShootingStar(canvas, {420, 120}, {520, 74});
    // A quiet band behind the hint, so that small text reads over the stars.
    canvas.paint(Paint::linear(
        {0, 225}, {0, 375},
        {{0, night.withAlpha(0)}, {0.3, night.withAlpha(0.6)}, {0.7, night.withAlpha(0.6)}, {1, night.withAlpha(0)}}));
    // Both dividers lie just inside the band, which runs from 225 to 375, and are centred on the
    // picture at 650.
    divider(canvas, {650, 232}, 360);
    divider(canvas, {650, 372}, 360);
}

/// Behind the staff roll, whose lines rise through the middle: a dark sky, the milky way and the old chart, all dim.
void drawStaffRollSky(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(dusk, 0.35), .seed = 43, .milkyWay = 0.5});
    starChart(canvas, {650, 300}, 330, gold.withAlpha(0.1));
    vignette(canvas, 0.6);
}

void drawDuelSky(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = dusk, .seed = 21, .milkyWay = 0.7});
    starChart(canvas, {400, 300}, 300, cyan.withAlpha(0.12));
    canvas.paint(Paint::linear({0, 400}, {0, 530}, {{0, night.withAlpha(0)}, {1, night}}));
}

void drawDuelCurtain(Canvas& canvas) {
    canvas.paint(Paint::radial(canvas.box().center(), 460, {{0, indigo}, {1, night}}));
    starChart(canvas, canvas.box().center(), 240, gold.withAlpha(0.4));
    // The origin moves only now, because the calls above already place themselves by the centre
    // and would be shifted twice.
    canvas.translate(canvas.box().center());
    glint(canvas, {}, 70, cyan);
    Random random(3);
    for (int ray = 0; ray < 90; ++ray) {
        // The turns add up from ray to ray. That does no harm, as each adds a random part of a
        // full circle.
        canvas.rotate(random.between(0, 2 * std::numbers::pi));
        // A thin wedge that points at the centre. Its far end at 520 lies beyond the corners,
        // which are 500 from the centre of an 800 by 600 picture.
        canvas.polygon({{random.between(150, 330), 0}, {520, -2}, {520, 2}})
            .fill(cyan.withAlpha(random.between(0.05, 0.3)));
    }
}

}  // namespace

void addBackdrops(Pictures& pictures) {
    pictures.add("BG/title.jpg", 800, 600, drawTitle);
    pictures.add("BG/splash.jpg", 800, 600, drawSplash);
    pictures.add("BG/gameover.jpg", 800, 600, drawGameOver);
    pictures.add("BG/display_bg.png", 1300, 600, drawWideFrame);
    pictures.add("BG/99.jpg", 1300, 600, drawLoading);
    pictures.add("BG/staff_roll.jpg", 1300, 600, drawStaffRollSky);
    pictures.add("BG/battle_bg.png", 800, 600, drawDuelSky);
    pictures.add("BG/battle_filter.png", 800, 600, drawDuelCurtain);
}

}  // namespace bake::ui
