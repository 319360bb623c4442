// The panels and captions painted here lie under the labels of the menu screens, so their places must change together.

#include <cmath>

#include "interface/Ornaments.h"
#include "interface/Sky.h"

namespace bake::ui {

using namespace palette;

namespace {

// Shared by the list panels of the collection and party screens, which lets the sky show through
// them faintly.
constexpr PanelStyle sheer{.opacity = 0.8, .notch = 8, .lineWidth = 1.2};

void pageTitle(Canvas& canvas, std::string_view text, std::string_view english, Point center) {
    heading(canvas, text, center - Point{0, 7}, {.size = 26, .spacing = 3});
    subtitle(canvas, english, center + Point{0, 17}, 10);
    // heading sets its typeface itself, but textWidth must be told it. Size and spacing must also
    // match the call above, or the glints would drift away from the ends of the title or run into
    // it.
    const double reach = textWidth(text, {.size = 26, .spacing = 3, .typeface = headingTypeface}) / 2 + 22;
    for (const double side : {-1.0, 1.0}) glint(canvas, center + Point{side * reach, -6}, 8, gold);
}

/// `count` faint lines, `pitch` apart, the first along the top of `first`.
void ruledLines(Canvas& canvas, const Box& first, int count, double pitch) {
    // The height of `first` is the thickness of a line, and its width is the length over which the
    // line fades at both ends.
    for (int row = 0; row < count; ++row) {
        canvas.rectangle(first.moved({0, pitch * row}))
            .fill(fading({first.x, 0}, {first.right(), 0}, cyan.withAlpha(0.2)));
    }
}

void drawOptions(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(teal, 0.3), .seed = 9});
    starChart(canvas, {60, 470}, 220, gold.withAlpha(0.35));
    starChart(canvas, {760, 110}, 170, gold.withAlpha(0.35));
}

void drawSaveLoad(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = dusk, .seed = 7, .milkyWay = 0.45});
    starChart(canvas, {400, 330}, 400, gold.withAlpha(0.22));
    // Comes last so that it acts on the star chart as well as on the sky.
    vignette(canvas, 0.5);
}

void drawCollection(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(violet, 0.4), .seed = 12});
    starChart(canvas, {640, 470}, 200, gold.withAlpha(0.25));
    panel(canvas, {16, 66, 424, 390}, sheer);
    panel(canvas, {460, 66, 330, 294}, sheer);
    // Each title stands over the middle of its panel: 16 + 424 / 2 = 228, and 460 + 330 / 2 = 625.
    pageTitle(canvas, "エンディング", "ENDINGS", {228, 34});
    pageTitle(canvas, "おまけストーリー", "BONUS STORIES", {625, 34});
    // The lines keep 8 clear of the panel's sides and run from y 106 to 106 + 8 * 38 = 410, which
    // leaves one more row above the panel's end at 456.
    ruledLines(canvas, {24, 106, 408, 1}, 9, 38);
    ruledLines(canvas, {468, 109, 314, 1}, 6, 40);
}

void drawFragmentShop(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(violet, 0.3), .seed = 31});
    // Goes between sky and title, so the sky shows only where the scenery is transparent and the
    // title stays in front.
    canvas.draw(drawings.render("scenery/crystal_grove"));
    pageTitle(canvas, "夢の欠片ショップ", "DREAM FRAGMENT SHOP", {400, 34});
}

/// A stave winds across the sky, over a keyboard that carries the screen's dark footnote.
void drawSoundRoom(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(teal, 0.2), .seed = 43});
    // Gives the height of a stave line at x: a slope that climbs 224 across the screen, a wave of
    // 60 up and down, and 11 between lines. Line -2 is the topmost, as y grows downwards. Lines
    // and notes share this function, so the notes stay on the stave if its shape changes.
    const auto stave = [](double x, double line) {
        return Point{x, 290 - 0.28 * (x - 400) + 60 * std::sin(x / 75) + 11 * line};
    };
    for (int line = -2; line <= 2; ++line) {
        canvas.moveTo(stave(0, line));
        // Short straight steps of 4 pass for a curve, and the last one ends exactly on the right
        // edge at 800.
        for (int x = 4; x <= 800; x += 4) canvas.lineTo(stave(x, line));
        canvas.stroke(gold.withAlpha(0.55), 1);
    }
    for (int note = 0; note < 19; ++note) {
        // Multiplying by 3 before taking the remainder scatters the heads over the five lines: -2,
        // 1, -1, 2, 0, and then again from the start. The last note stands at x 778.
        const Point head = stave(22 + 42 * note, note * 3 % 5 - 2);
        canvas.line(head + Point{4, -2}, head + Point{4, -32}).stroke(paleGold, 1.4);
        glint(canvas, head, 10, note % 2 == 0 ? cyan : gold);
    }
    const Box keyboard{0, 512, 800, 88};
    canvas.rectangle(keyboard).fill(Paint::vertical(keyboard, mix(paper, iris, 0.2), paper));
    // Draws the seams between white keys 28 wide, the last of which is cut short by the edge of
    // the screen.
    for (int key = 1; key < 29; ++key) {
        canvas.rectangle({28.0 * key, keyboard.y, 1, keyboard.height}).fill(dusk.withAlpha(0.16));
        // Counting from a C, seam 3 lies between E and F and seam 7 between B and C, where a piano
        // has no black key. The key is 17 wide and starts 8 before the seam, so it is centred on
        // it.
        if (key % 7 != 0 && key % 7 != 3) canvas.rectangle({28.0 * key - 8, keyboard.y - 2, 17, 26}, 2).fill(indigo);
    }
    // Painted after the black keys, whose tops begin at y 510, so that it covers their ends.
    canvas.rectangle({0, keyboard.y - 3, 800, 3}).fill(gold);
    pageTitle(canvas, "サウンドルーム", "SOUND ROOM", {400, 44});
}

void drawParty(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = dusk, .seed = 4});
    starChart(canvas, {600, 240}, 250, gold.withAlpha(0.22));
    pageTitle(canvas, "ステータス", "PARTY", {150, 46});
    panel(canvas, {8, 82, 282, 376}, sheer);
    ruledLines(canvas, {16, 133, 266, 1}, 7, 45);
    // The panel's middle is 404 + 392 / 2 = 600, where its caption is centred, above the upper
    // edge.
    panel(canvas, {404, 120, 392, 50}, {.notch = 8, .body = darker(indigo, 0.5)});
    caption(canvas, "現在のシナリオ", {600, 105}, {.size = 15, .spacing = 2}, gold);
}

// Column and row count from 0 and are turned into pixels by drawCharacterSheet.
struct StatCaption {
    std::string_view text;
    int column;
    int row;
};

constexpr StatCaption statCaptions[] = {
    {"レベル", 0, 0}, {"ＨＰ", 0, 1}, {"ＳＰ", 0, 2}, {"攻撃", 0, 3},   {"防御", 0, 4}, {"速さ", 0, 5},
    {"経験値", 1, 0}, {"回避", 1, 1}, {"命中", 1, 2}, {"SP回復", 1, 3}, {"魔力", 1, 4},
};

// Leaves 3 free on each side of the text. The edge of 0 makes caption skip its dark outline.
void captionTab(Canvas& canvas, std::string_view text, const Box& box) {
    canvas.rectangle(box, 4).fill(Paint::vertical(box, iris.withAlpha(0.75), dusk.withAlpha(0.6)));
    caption(canvas, text, box.center(), {.size = 16, .maxWidth = box.width - 6}, cyan, 0);
}

void drawCharacterSheet(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = dusk, .seed = 17, .milkyWay = 0.45});
    starChart(canvas, {730, 230}, 220, gold.withAlpha(0.22));
    // Evenly dark up to x 300, where cairo carries the first stop on to the left, and clear at x
    // 400, so the shading shows no edge against the sky.
    canvas.rectangle({0, 0, 400, 258})
        .fill(Paint::linear({300, 0}, {400, 0}, {{0, night.withAlpha(0.7)}, {1, night.withAlpha(0)}}));
    glint(canvas, {42, 26}, 11, cyan);
    // gilt reads only the top and bottom of its box, so the width can be 0.
    crescent(canvas, {32, 33}, 20).fill(gilt({0, 13, 0, 50}));
    // The values start at x 130, where the blinking bar of a chosen line begins.
    captionTab(canvas, "名前", {60, 6, 66, 22});
    captionTab(canvas, "スタイル", {60, 38, 66, 22});
    for (const StatCaption& stat : statCaptions) {
        // Columns start at x 10 and 195, rows every 32 from y 70. 命中 in column 1, row 2 lands at
        // (195, 134).
        captionTab(canvas, stat.text, {10.0 + 185 * stat.column, 70.0 + 32 * stat.row, 65, 22});
    }
    // Shares the pitch of 32 with the tabs and falls in the gaps between them, for example at y 64
    // between a tab that ends at 60 and one that starts at 70.
    ruledLines(canvas, {0, 32, 390, 1}, 7, 32);
    panel(canvas, {3, 262, 466, 192}, {.opacity = 0.8, .notch = 5, .lineWidth = 1});
    ruledLines(canvas, {8, 297, 456, 1}, 5, 30);
    canvas.scoped([&] {
        // Squashing the height to 0.28 turns the round chart into a ring that seems to lie on the
        // ground, 124 wide and about 35 high. The scope ends the squashing before the lower panel
        // is drawn.
        canvas.translate({540, 430}).scale(1, 0.28);
        halo(canvas, {}, 90, cyan.withAlpha(0.5));
        starChart(canvas, {}, 62, paleGold);
    });
    panel(canvas, {3, 461, 794, 136}, {.opacity = 0.88, .notch = 6, .lineWidth = 1.2});
}

void drawScenarioChart(Canvas& canvas, const Drawings& drawings) {
    paintSky(canvas, drawings, {.horizon = darker(azure, 0.4), .seed = 28});
    starChart(canvas, {400, 330}, 440, gold.withAlpha(0.25));
    pageTitle(canvas, "シナリオチャート", "SCENARIO CHART", {400, 36});
}

}  // namespace

// The painters place everything by fixed coordinates for 800 by 600, so a different size here
// would not rescale them. The last entry is a finished drawing and passes through none of them.
void addMenuBackdrops(Pictures& pictures) {
    pictures.add("BG/option_bg.jpg", 800, 600, drawOptions);
    pictures.add("BG/save_load_bg.jpg", 800, 600, drawSaveLoad);
    pictures.add("BG/collect1_bg.jpg", 800, 600, drawCollection);
    pictures.add("BG/collect2_bg.jpg", 800, 600, drawFragmentShop);
    pictures.add("BG/sound_test.jpg", 800, 600, drawSoundRoom);
    pictures.add("BG/status_bg.jpg", 800, 600, drawParty);
    pictures.add("BG/status_chara_bg.jpg", 800, 600, drawCharacterSheet);
    pictures.add("BG/chapter_bg.jpg", 800, 600, drawScenarioChart);
    pictures.addDrawing("BG/itemshop_bg.jpg", "scenery/night_stall");
}

}  // namespace bake::ui
