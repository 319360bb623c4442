#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

/// August 2016, which begins on a Monday. The status screen lays its day marker over these cells, and hangs the
/// calendar from its top, so that it ends above the bottom of the screen.
void drawCalendar(Canvas& canvas) {
    constexpr std::string_view weekdays[] = {"月", "火", "水", "木", "金", "土", "日"};
    constexpr Color inks[] = {indigo, indigo, indigo, indigo, indigo, azure, crimson};
    constexpr int mountainDay = 11;
    constexpr int daysInMonth = 31;

    canvas.paint(paper);
    canvas.rectangle({0, 0, 360, 36}).fill(Paint::linear({}, {360, 0}, {{0, indigo}, {0.5, dusk}, {1, indigo}}));
    heading(canvas, "８月", {180, 18}, {.size = 24});
    subtitle(canvas, "2016", {110, 20}, 13);
    subtitle(canvas, "AUGUST", {262, 20}, 12);
    crescent(canvas, {28, 18}, 9).fill(gold);
    glint(canvas, {334, 18}, 8, gold);
    for (int column = 0; column < 7; ++column) {
        caption(canvas, weekdays[column], {36.0 + 48 * column, 46}, {.size = 13}, inks[column], 0);
        for (int row = 0; row < 5; ++row) {
            const Box cell{12.5 + 48 * column, 56.5 + 35 * row, 48, 35};
            canvas.rectangle(cell).stroke(mix(paper, bronze, 0.4), 1);
            const int day = 7 * row + column + 1;
            if (day > daysInMonth) continue;
            caption(canvas, std::to_string(day), cell.center(), {.size = 19, .typeface = headingTypeface},
                    day == mountainDay ? crimson : inks[column], 0);
        }
    }
    divider(canvas, {180, 235.5}, 300);
    canvas.rectangle(canvas.box()).stroke(gold, 4);
}

struct Axis {
    std::string_view name;
    Point end;
};

constexpr Axis radarAxes[] = {
    {"HP", {0, -96}},    {"SP", {68, -68}},   {"攻撃", {96, -16}},    {"防御", {82, 49}},   {"速さ", {32, 91}},
    {"回避", {-32, 91}}, {"命中", {-82, 49}}, {"SP回復", {-96, -16}}, {"魔力", {-68, -68}},
};

/// Of a UTF-8 text.
std::size_t letters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void drawRadar(Canvas& canvas) {
    canvas.translate(canvas.box().center());
    for (const double share : {1.0, 0.75, 0.5, 0.25}) {
        std::vector<Point> corners;
        for (const Axis& axis : radarAxes) corners.push_back(axis.end * share);
        const bool rim = share == 1.0;
        canvas.polygon(corners).fill(rim ? night.withAlpha(0.8) : iris.withAlpha(0.16));
        canvas.polygon(corners).stroke(rim ? gold : cyan.withAlpha(0.3), rim ? 1.4 : 0.8);
    }
    for (const Axis& axis : radarAxes) {
        canvas.line({}, axis.end).stroke(cyan.withAlpha(0.35), 0.8);
        star(canvas, axis.end, 4.5).fill(paleGold);
        // The portrait stands behind the radar, and a raised hand must not swallow a caption.
        // Large enough to read on the smallest screen, where the picture is drawn at its own size.
        constexpr double letterSize = 16;
        const Point at{axis.end.x * 1.22, axis.end.y * 1.17};
        const double width = letterSize * static_cast<double>(letters(axis.name)) + 8;
        canvas.rectangle({at.x - width / 2, at.y - 11, width, 22}, 7).fill(night.withAlpha(0.85));
        caption(canvas, axis.name, at, {.size = letterSize}, cyan);
    }
}

/// The turning ring around the story window's emblem.
void drawMottoRing(Canvas& canvas) {
    constexpr std::string_view motto = "PELLUCOR * TEN SUMMER NIGHTS * ";
    canvas.translate(canvas.box().center());
    canvas.circle({}, 66).stroke(gold.withAlpha(0.8), 1);
    canvas.circle({}, 50).stroke(gold.withAlpha(0.8), 1);
    for (const char& letter : motto) {
        if (letter == '*') {
            star(canvas, {0, -58}, 5.5).fill(paleGold);
        } else {
            subtitle(canvas, {&letter, 1}, {0, -58}, 12);
        }
        canvas.rotate(2 * std::numbers::pi / motto.size());
    }
}

}  // namespace

void addCharts(Pictures& pictures) {
    pictures.add("calendar.jpg", 360, 240, drawCalendar);
    // Wider than the web, for the captions at the ends of its axes.
    pictures.add("Image/radar.png", 320, 320, drawRadar);
    pictures.add("text_symbol_font.png", 140, 140, drawMottoRing);
}

}  // namespace bake::ui
