/*
 * Paints one 1024 by 520 sheet of battle interface parts: gauges, digits, shouted words, name
 * plates, a result band, speech balloons and skill buttons. addDuelAtlas registers the sheet with
 * drawAtlas as its painter, and drawAtlas opens a cell for each part with inCell and calls a
 * helper that draws in that cell's own coordinates. No two cells overlap, and their places are
 * written out as numbers in the word table, in drawGauges and in drawAtlas. Moving or widening a
 * part therefore means checking its neighbours in all three.
 */
#include <string>
#include <vector>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

// The cell is in sheet coordinates. Its width also limits the width of the text, so a longer word
// needs a wider cell.
struct Word {
    Box cell;
    std::string_view text;
    Color color;
};

// The cells fit around the rest of the sheet: MISS starts at x 736, exactly where the ten digits
// end, and the two level-up words lie just below the balloons, whose cells end at y 384.
constexpr Word words[] = {
    {{736, 0, 96, 32}, "MISS", rgb(0x8CB4FF)},       {{832, 0, 96, 32}, "COUNTER", rgb(0xFF6070)},
    {{960, 0, 64, 32}, "HIT", rgb(0xFFB030)},        {{768, 32, 64, 32}, "GUARD", rgb(0x60E0D0)},
    {{832, 32, 96, 32}, "CHAIN!", rgb(0xFFD840)},    {{928, 32, 96, 32}, "DAMAGE", rgb(0xFF8048)},
    {{0, 384, 128, 32}, "LEVEL UP!", rgb(0xFFD840)}, {{128, 384, 160, 32}, "SKILL Lv UP!", rgb(0x70F0A0)},
};

/// Physical, magic, healing, support, and physical with magic.
constexpr Color skillColors[] = {crimson, azure, jade, amber, violet};

/// The game cuts a fill short to show its value, so a fill has no shaped ends.
constexpr Box gaugeBar{1, 5, 254, 22};

void drawGaugeFrame(Canvas& canvas, Color jewel) {
    canvas.rectangle(gaugeBar.inset(0.5), 2).stroke(night, 3);
    canvas.rectangle(gaugeBar.inset(0.5), 2).stroke(gilt(gaugeBar), 1.5);
    // The jewels are centred at y 16, the middle of a bar that runs from y 5 to y 27.
    for (const double x : {6.0, 250.0}) {
        canvas.polygon({{x - 4, 16}, {x, 8}, {x + 4, 16}, {x, 24}}).fillOutlined(lighter(jewel, 0.4), paleGold, 1);
    }
}

// The colour changes only from top to bottom, so a fill looks the same wherever it is cut. The
// shadow is deepest at 70% of the height and eases to a third of that at the lower edge: a shade
// of 0.3 darkens by 0.3, then by 0.1.
void drawGaugeFill(Canvas& canvas, Color color, double shade) {
    canvas.rectangle(gaugeBar.inset(1))
        .fill(Paint::linear(
            {0, gaugeBar.y}, {0, gaugeBar.bottom()},
            {{0, lighter(color, 0.5)}, {0.25, color}, {0.7, darker(color, shade)}, {1, darker(color, shade / 3)}}));
}

void drawGauges(Canvas& canvas) {
    // Every gauge part gets a cell of 256 by 32 and draws from the same gaugeBar, so a frame and a
    // fill line up when one is laid on the other.
    const auto gauge = [&](Point at, const std::function<void()>& draw) { canvas.inCell({at.x, at.y, 256, 32}, draw); };
    gauge({0, 0}, [&] { drawGaugeFrame(canvas, jade); });
    gauge({0, 32}, [&] { drawGaugeFill(canvas, jade, 0.3); });
    gauge({0, 64}, [&] { drawGaugeFrame(canvas, azure); });
    gauge({0, 96}, [&] { drawGaugeFill(canvas, azure, 0.3); });
    gauge({256, 96},
          [&] { canvas.rectangle(gaugeBar, 2).fillOutlined(Paint::vertical(gaugeBar, night, indigo), gold, 1); });
    gauge({512, 96}, [&] { drawGaugeFill(canvas, rgb(0xF4E4D0), 0.2); });
}

/// Slanted and heavy, to be read in the moment that it flies by.
void drawShout(Canvas& canvas, const Box& cell, std::string_view text, Color color) {
    canvas.inCell(cell, [&] {
        // Cairo takes the fields as xx, yx, xy, yy, x0, y0. The -0.16 moves a point 10 above the
        // origin 1.6 to the right, so letters lean forward, and the last two put the origin at the
        // cell's centre.
        const cairo_matrix_t slant{1, 0, -0.16, 1, cell.width / 2, cell.height / 2};
        cairo_transform(canvas.cairo(), &slant);
        // The 12 held back from the width leaves room for the outline and the lean; a cell of 64
        // gives the letters 52.
        const TextStyle style{.size = 25, .spacing = 1.5, .maxWidth = cell.width - 12};
        const Paint ink = Paint::linear({0, -10}, {0, 8}, {{0, white}, {1, color}});
        // The outline comes first, as the letters then cover its inner half and 3 of its 6 remain
        // visible around them.
        textPath(canvas, text, {}, style).stroke(night, 6);
        textPath(canvas, text, {}, style).fillOutlined(ink, ink, 0.9);
    });
}

void drawResultBand(Canvas& canvas) {
    const Box band{0, 8, 800, 176};
    const Point right{band.width, 0};
    // Solid between 10% and 90% of the width, that is from x 80 to x 720, and faded to nothing at
    // both ends.
    const auto across = [&](Color color) {
        return Paint::linear({}, right, {{0, color.withAlpha(0)}, {0.1, color}, {0.9, color}, {1, color.withAlpha(0)}});
    };
    // Opaque, so that the fighters behind it do not show through the lines on it.
    canvas.rectangle(band).fill(across(darker(indigo, 0.4)));
    for (const Box& lines : {band, band.inset(5)}) {
        // The first box is a copy of band, so the exact comparison holds for it alone: gold lines
        // at y 8 and 184, faint cyan ones at y 13 and 179. Only the heights of the boxes are used;
        // both pairs run the full width.
        const Color color = lines.y == band.y ? gold : cyan.withAlpha(0.3);
        canvas.line({0, lines.y}, {band.width, lines.y}).line({0, lines.bottom()}, {band.width, lines.bottom()});
        canvas.stroke(across(color), 1.8);
    }
    for (const double y : {band.y, band.bottom()}) glint(canvas, {400, y}, 7, gold);
}

// A balloon's text is centred at (130, 37), and its tail points at the portrait on the left.

void drawShoutBalloon(Canvas& canvas) {
    // The points go once around the balloon: along the top to the right, down the right side, back
    // along the bottom and up the left side. Another order would make the outline cross itself.
    std::vector<Point> outline{{2, 12}, {20, 19}};
    constexpr int teeth = 12;
    for (int i = 0; i < teeth; ++i) {
        outline.push_back({22.0 + 19 * i, i % 2 == 0 ? 10.0 : 14.0});
        outline.push_back({32.0 + 19 * i, 19});
    }
    outline.insert(outline.end(), {{253, 14}, {248, 29}, {254, 37}, {248, 45}, {253, 60}});
    // Counts down and adds the inner point before the tip, the reverse of the top edge, so that x
    // keeps falling, from 241 to 22.
    for (int i = teeth - 1; i >= 0; --i) {
        outline.push_back({32.0 + 19 * i, 55});
        outline.push_back({22.0 + 19 * i, i % 2 == 0 ? 59.0 : 62.0});
    }
    outline.insert(outline.end(), {{17, 54}, {6, 56}, {11, 44}, {4, 38}, {12, 31}});
    canvas.polygon(outline).fillOutlined(paper, indigo, 1.5);
}

void drawHurtBalloon(Canvas& canvas) {
    // The body's middle is x 7 + 123 = 130 and y 16 + 21 = 37, the point where the text is
    // centred.
    canvas.rectangle({7, 16, 246, 42}, 18).polygon({{3, 8}, {34, 18}, {14, 32}});
    canvas.fillOutlined(mix(white, cyan, 0.18), indigo, 1.5);
}

/// The game writes the level and the cost on the strip, after the painted captions.
void drawSkillButton(Canvas& canvas, Color body) {
    // Leaves 2.5 free on each side of the 160 by 70 cell for the strokes that plate centres on the
    // edge.
    const Box box{2.5, 2.5, 155, 65};
    plate(canvas, box, body, 6);
    canvas.rectangle({8, 49, 144, 17}, 3).fill(night.withAlpha(0.85));
    caption(canvas, "Lv", {17, 59}, {.size = 12}, lighter(violet, 0.55), 0);
    caption(canvas, "SP", {107, 59}, {.size = 12}, gold, 0);
    star(canvas, {72, 58}, 4).fill(lighter(body, 0.4));
}

void drawAtlas(Canvas& canvas) {
    drawGauges(canvas);
    for (int digit = 0; digit < 10; ++digit) {
        canvas.inCell({416.0 + 32 * digit, 0, 32, 32}, [&] {
            // The origin moves to the middle of the cell first, so the digit widens evenly to both
            // sides.
            canvas.translate({16, 16}).scale(1.35, 1);
            textPath(canvas, std::to_string(digit), {}, {.size = 29}).stroke(night, 6);
            textPath(canvas, std::to_string(digit), {}, {.size = 29}).fillOutlined(white, white, 1);
        });
    }
    for (const Word& word : words) drawShout(canvas, word.cell, word.text, word.color);
    canvas.inCell({256, 0, 128, 48}, [&] { plate(canvas, {2.5, 2.5, 123, 43}, rgb(0xD0D4E4), 6); });
    canvas.inCell({256, 48, 112, 48}, [&] { plate(canvas, {2.5, 2.5, 107, 39}, dusk, 5); });
    canvas.inCell({0, 128, 800, 192}, [&] { drawResultBand(canvas); });
    canvas.inCell({0, 320, 256, 64}, [&] { drawShoutBalloon(canvas); });
    canvas.inCell({256, 320, 256, 64}, [&] { drawHurtBalloon(canvas); });
    Box cell{0, 448, 160, 70};
    // The buttons start at x 0, 192, 384, 576 and 768. The last ends at 928, and all end at y 518,
    // two short of the sheet's height; a sixth colour would start at 960 and run off the sheet.
    for (const Color body : skillColors) {
        canvas.inCell(cell, [&] { drawSkillButton(canvas, body); });
        cell.x += 192;
    }
}

}  // namespace

void addDuelAtlas(Pictures& pictures) {
    pictures.add("Image/BattleParts.png", 1024, 520, drawAtlas);
}

}  // namespace bake::ui
