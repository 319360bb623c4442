#include <utility>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

/// A faint moon among stars, for a window's empty corner.
void watermark(Canvas& canvas, Point center, double radius) {
    const Color ink = lighter(iris, 0.3).withAlpha(0.13);
    crescent(canvas, center, radius).fill(ink);
    star(canvas, center + Point{0.45, -0.4} * radius, radius * 0.42).fill(ink);
    star(canvas, center + Point{-1.45, 0.55} * radius, radius * 0.2).fill(ink);
}

/// It is also shown at a quarter of its size, so its lines are heavy. Choices stand on it over faces, so it is solid.
void drawWindow(Canvas& canvas) {
    panel(canvas, canvas.box().inset(4), {.opacity = 1, .notch = 14, .lineWidth = 2.6});
    watermark(canvas, {684, 108}, 40);
}

/// Stretched to any size by the game, which keeps its corners: a window that hides what lies behind it.
void drawSolidPanel(Canvas& canvas) {
    panel(canvas, canvas.box().inset(3), {.opacity = 1, .notch = 10, .lineWidth = 2});
}

/// Solid: the buttons of the screen behind must not read through its text.
void drawPopup(Canvas& canvas) {
    panel(canvas, canvas.box().inset(4), {.opacity = 1, .notch = 14, .lineWidth = 2});
    watermark(canvas, {345, 160}, 44);
    divider(canvas, {210, 27.5}, 300);
}

void drawTutorialWindow(Canvas& canvas) {
    panel(canvas, canvas.box().inset(4), {.opacity = 1, .notch = 14, .lineWidth = 2, .body = darker(indigo, 0.45)});
    divider(canvas, {300, 55.5}, 480);
}

/// The speaker's name stands above the line, the text below it, and the face in the left 160 pixels.
void drawStoryWindow(Canvas& canvas) {
    canvas.paint(Paint::vertical(canvas.box(), indigo.withAlpha(0.8), night.withAlpha(0.93)));
    const Point nameStart{150, 33.5};
    const Point nameEnd{520, 33.5};
    const auto fadingRight = [&](Color color) {
        return Paint::linear(nameStart, nameEnd, {{0, color.withAlpha(0)}, {0.04, color}, {1, color.withAlpha(0)}});
    };
    canvas.rectangle({nameStart.x, 4, nameEnd.x - nameStart.x, 29}).fill(fadingRight(iris.withAlpha(0.55)));
    canvas.line(nameStart, nameEnd).stroke(fadingRight(gold.withAlpha(0.8)), 1);
    canvas.rectangle({0, 0, 800, 2})
        .fill(Paint::linear({}, {800, 0}, {{0, bronze}, {0.25, paleGold}, {0.7, gold}, {1, bronze}}));
    canvas.rectangle({0, 4, 800, 1}).fill(cyan.withAlpha(0.25));
    watermark(canvas, {750, 70}, 32);
    glint(canvas, {780, 18}, 7, gold);
    glint(canvas, {764, 14}, 3.5, cyan);
}

/// Its text is centred five pixels below the picture's middle.
void drawHintBar(Canvas& canvas) {
    panel(canvas, {3, 13, 534, 42}, {.opacity = 0.88, .notch = 7, .lineWidth = 1.2});
}

/// A small framed plate under one line of bright text: the exploration rate, the balance.
void drawCounterPlate(Canvas& canvas) {
    panel(canvas, canvas.box().inset(2), {.opacity = 1, .notch = 7, .lineWidth = 1.2, .body = darker(indigo, 0.2)});
}

void drawClockPlate(Canvas& canvas) {
    const Box box = canvas.box().inset(1);
    canvas.rectangle(box, 10).fillOutlined(Paint::vertical(box, white, lighter(iris, 0.82)), indigo, 1);
    canvas.rectangle(box.inset(1), 9).stroke(gold, 1.6);
}

/// Grey rather than indigo, since the game tints it pink and red.
void drawSaveSlot(Canvas& canvas) {
    panel(canvas, canvas.box().inset(2), {.opacity = 0.92, .notch = 7, .lineWidth = 1.2, .body = rgb(0x2C2A48)});
    watermark(canvas, {56, 99}, 21);
    canvas.line({95, 120.5}, {425, 120.5}).stroke(fading({95, 0}, {425, 0}, cyan.withAlpha(0.3)), 1);
}

void drawUnitPanel(Canvas& canvas) {
    constexpr std::string_view rows[] = {"Lv",   "経験", "HP",   "SP",   "攻撃", "防御",
                                         "速さ", "回避", "命中", "回復", "魔力"};
    const Box box = canvas.box().inset(1.5);
    canvas.rectangle(box, 5).fill(Paint::vertical(box, indigo.withAlpha(0.94), night.withAlpha(0.94)));
    canvas.rectangle(box, 5).stroke(gilt(box), 1.4);
    const Box portrait{8, 8, 112, 94};
    canvas.rectangle(portrait).fillOutlined(Paint::vertical(portrait, dusk, lighter(iris, 0.2)), gold, 1);
    divider(canvas, {65, 109.5}, 120);
    Box row{4, 138, 122, 23};
    for (const std::string_view text : rows) {
        canvas.rectangle(row).fill(
            Paint::linear({}, {row.right(), 0}, {{0, iris.withAlpha(0.45)}, {1, iris.withAlpha(0.06)}}));
        caption(canvas, text, {21, row.center().y}, {.size = 14}, cyan, 0);
        row.y += 24;
    }
}

void drawForecastWindow(Canvas& canvas) {
    for (const auto& [top, body] : {std::pair{38.0, azure}, std::pair{366.0, crimson}}) {
        panel(canvas, {6, top, 188, 286}, {.notch = 11, .lineWidth = 2, .body = darker(body, 0.6)});
        const double y = top + 48;
        canvas.line({16, y}, {184, y}).stroke(fading({16, 0}, {184, 0}, gold.withAlpha(0.7)), 1.3);
    }
}

/// Only the outer ten pixels are used: the corners once, the strips between them repeated.
void drawBoxFrame(Canvas& canvas, Color color) {
    const Box edge = canvas.box().inset(1.5);
    canvas.rectangle(edge).stroke(night, 3);
    canvas.rectangle(edge).stroke(color, 1.6);
    canvas.rectangle(edge.inset(3)).stroke(lighter(color, 0.3).withAlpha(0.35), 1);
    const Box corners = canvas.box().inset(5);
    for (const double x : {corners.x, corners.right()}) {
        for (const double y : {corners.y, corners.bottom()}) star(canvas, {x, y}, 5).fill(lighter(color, 0.6));
    }
}

constexpr std::pair<const char*, Color> boxFrames[] = {
    {"Image/gne_box.png", gold},
    {"Image/gne_box01.png", cyan},
    {"Image/gne_box02.png", lighter(azure, 0.3)},
    {"Image/gne_box03.png", lighter(crimson, 0.25)},
    {"Image/gne_box04.png", lighter(jade, 0.3)},
};

}  // namespace

void addWindows(Pictures& pictures) {
    pictures.add("Image/window.png", 752, 170, drawWindow);
    pictures.add("Image/UI/panel.png", 64, 64, drawSolidPanel);
    pictures.add("Image/window_s.png", 260, 50,
                 [](Canvas& canvas) { panel(canvas, canvas.box().inset(3), {.notch = 8}); });
    pictures.add("Image/name_panel.png", 170, 58,
                 [](Canvas& canvas) { plate(canvas, canvas.box().inset(2.5), lighter(iris, 0.08), 7); });
    pictures.add("Image/UI/popup_bg.png", 420, 300, drawPopup);
    pictures.add("Image/message_window.png", 600, 300, drawTutorialWindow);
    pictures.add("Image/UI/text_window.png", 800, 200, drawStoryWindow);
    pictures.add("Image/description.png", 540, 58, drawHintBar);
    pictures.add("Image/timer_filter.png", 190, 64, drawClockPlate);
    pictures.add("Image/UI/rate_plate.png", 164, 40, drawCounterPlate);
    pictures.add("Image/UI/counter_plate.png", 196, 40, drawCounterPlate);
    pictures.add("Image/UI/save_load_slot.png", 600, 130, drawSaveSlot);
    pictures.add("Image/battle_status.png", 130, 410, drawUnitPanel);
    pictures.add("Image/battle_window.png", 200, 690, drawForecastWindow);
    for (const auto& [output, color] : boxFrames) {
        pictures.add(output, 48, 48, [color = color](Canvas& canvas) { drawBoxFrame(canvas, color); });
    }

    // The game tints and stretches these, or only hangs other things on them.
    pictures.add("Image/filter.png", 10, 10, [](Canvas& canvas) { canvas.paint(white); });
    pictures.add("Image/scroll_filter.png", 10, 10, [](Canvas&) {});
    pictures.add("Image/battle_field.png", 1200, 1200, [](Canvas&) {});
    for (const char* output : {"BG/0.jpg", "BG/0.png"}) {
        pictures.add(output, 800, 600, [](Canvas& canvas) { canvas.paint(black); });
    }
}

}  // namespace bake::ui
