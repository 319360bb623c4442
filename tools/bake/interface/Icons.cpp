/*
 * Registers the small square icons, the stance sheets and the desktop icons, together with
 * pictures that are taken unchanged from named drawings. Tables hold what varies, and addIcons
 * walks them and gives Pictures an output path, a size and a painter for each entry. The stance
 * table feeds two sheets, so its order and length settle the layout of both.
 */
#include <fmt/format.h>

#include <utility>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

// The output path comes first and the name of the drawing second. No size is given here, as
// addDrawing takes only these two.
constexpr std::pair<const char*, const char*> plainDrawings[] = {
    {"dia.png", "dream_fragment"},
    {"check.png", "calendar_ring"},
    {"text_symbol.png", "emblem"},
    {"timer.png", "clock_dial"},
    {"timer_arrow_s.png", "hour_hand"},
    {"timer_arrow_l.png", "minute_hand"},
    {"Image/title_logo.png", "logo"},
    {"Image/iconTiny.png", "secret_icon"},
    {"Image/map_tip.png", "floor_tile"},
    {"Image/Field/disable.png", "obstacle"},
    {"Image/map_cursor.png", "cell_cursor"},
    {"Image/map_pin.png", "map_pin"},
    {"Image/tuto_icon.png", "pointing_hand"},
    {"Image/battle_dead.png", "fallen_mark"},
    {"Image/battle_pos.png", "stance_ground"},
    {"Image/sword_icon.png", "small_sword"},
    {"Image/emotion_anger.png", "emotion_anger"},
    {"Image/emotion_exclamation.png", "emotion_exclamation"},
    {"Image/emotion_tear.png", "emotion_tear"},
    {"Image/emotion_sweat.png", "emotion_sweat"},
};

// Sides in pixels of the square status icons; the symbol inside is scaled from them.
constexpr int onGrid = 24;
constexpr int inDuel = 28;

// The number becomes part of the file name, so it must be unique, or two icons would claim the
// same path.
struct StatusIcon {
    int number;
    int size;
    std::string_view symbol;
    Color body;
};

// Rows are grouped by size and not by number, which is why 15 and 16 stand before 6. The order has
// no effect on the files, since each name comes from the row's own number.
constexpr StatusIcon statusIcons[] = {
    {1, onGrid, "padlock", slate},                       // cannot move
    {2, onGrid, "chevrons", azure},                      // extra action
    {3, onGrid, "megaphone", crimson},                   // taunting
    {4, onGrid, "flag", amber},                          // rallying
    {5, onGrid, "teacup", jade},                         // resting
    {15, onGrid, "closed_eye", iris},                    // hidden
    {16, onGrid, "spiral", violet},                      // stunned
    {6, inDuel, "bolt", amber},                          // paralysis
    {7, inDuel, "heart", jade},                          // regeneration
    {8, inDuel, "wing", teal},                           // evasion up
    {9, inDuel, "snail", slate},                         // slow
    {10, inDuel, "flame", crimson},                      // berserk
    {11, inDuel, "sword_up", mix(crimson, amber, 0.5)},  // attack up
    {12, inDuel, "mirror", azure},                       // reflect
    {13, inDuel, "skull", violet},                       // poison
    {14, inDuel, "target", iris},                        // focus
};

/// Defensive, balanced and offensive, in the colours of the rings on the ground.
constexpr std::pair<std::string_view, Color> stances[] = {{"shield", azure}, {"scales", jade}, {"sword", crimson}};

void drawStatusIcon(Canvas& canvas, const Drawings& drawings, const StatusIcon& icon) {
    // The inset holds the 1.5 wide outline, half of which falls outside the box, within the
    // picture.
    const Box box = canvas.box().inset(1.5);
    canvas.rectangle(box, 5).fillOutlined(Paint::vertical(box, icon.body, darker(icon.body, 0.45)), night, 1.5);
    canvas.rectangle(box, 5).stroke(lighter(icon.body, 0.55), 1);
    // Leaves 8 for the border and the space around the symbol: 16 remain of 24, and 20 of 28.
    drawings.symbol(canvas, icon.symbol, box.center(), icon.size - 8);
}

void drawStanceIcons(Canvas& canvas, const Drawings& drawings) {
    // Each shield is drawn at the same coordinates and the origin then moves 24 to the right, so
    // the shields start at x 0, 24 and 48. The shift is not undone, and anything drawn after the
    // loop would start at x 72.
    for (const auto& [symbol, body] : stances) {
        canvas.polygon({{1.5, 1.5}, {22.5, 1.5}, {22.5, 24}, {12, 30.5}, {1.5, 24}})
            .fillOutlined(Paint::vertical(canvas.box(), body, darker(body, 0.5)), gold, 1);
        // Sits above the middle of the 32 high cell, because the shield narrows to a point below y
        // 24.
        drawings.symbol(canvas, symbol, {12, 14}, 18);
        canvas.translate({24, 0});
    }
}

// Lays out nine cells in one row, three frames for each stance in table order. Frame 2 of the
// second stance is cell 5, at x 120.
void drawStancePointers(Canvas& canvas) {
    for (const auto& stance : stances) {
        for (int frame = 0; frame < 3; ++frame) {
            // The pointer climbs by 2 with each frame, its tip at y 7, 5 and 3, while the fill
            // lightens by 0.25, 0.45 and 0.65.
            const double top = 7 - 2.0 * frame;
            canvas.polygon({{12, top}, {21, top + 15}, {12, top + 11}, {3, top + 15}})
                .fillOutlined(lighter(stance.second, 0.25 + 0.2 * frame), night, 1.4);
            canvas.translate({24, 0});
        }
    }
}

/// The desktop's icon is the crescent that stands for the "o" of the logo, on a tile of night.
constexpr int desktopIconSides[] = {16, 24, 32, 48, 64, 128, 256, 512};
// The moon's place and radius below are measured in this area. If the logo drawing is rearranged,
// these values must follow, or the desktop icon will show the wrong piece of it.
constexpr Box logoArea{0, 0, 520, 170};
constexpr Point logoMoon{395, 91};
constexpr double logoMoonRadius = 25;
/// About the moon, as far as its glow reaches and short of the letters beside it.
constexpr double logoMoonReach = 30.5;

// Draws the whole logo so enlarged or reduced that its moon lands on the tile's centre, and clips
// away the rest. For a side of 64 the scale is 64 * 0.32 / 25 = 0.8192, the clip radius about 25,
// and the logo's corner lies near (-291.6, -42.5), far outside the picture.
void drawDesktopIcon(Canvas& canvas, const Drawings& drawings) {
    constexpr double moonPerSide = 0.32;
    const double side = canvas.width();
    const Box tile = canvas.box().inset(side / 32);
    const double corner = side * 0.2;
    canvas.rectangle(tile, corner).fill(Paint::vertical(tile, dusk, night));
    // The scope ends the clip, which would otherwise cut off the border stroked afterwards.
    canvas.scoped([&] {
        const double scale = side * moonPerSide / logoMoonRadius;
        canvas.circle(tile.center(), logoMoonReach * scale).clip();
        const Point origin = tile.center() - logoMoon * scale;
        drawings.draw(canvas, "logo", {origin.x, origin.y, logoArea.width * scale, logoArea.height * scale});
    });
    // A side of 16 would give a line of 0.25, too thin to see, so 1 is the least; a side of 512
    // gives 8.
    canvas.rectangle(tile.inset(0.5), corner).stroke(gold.withAlpha(0.6), std::max(1.0, side / 64));
}

}  // namespace

void addIcons(Pictures& pictures) {
    for (const int side : desktopIconSides) {
        pictures.add(fmt::format("desktop/icons/hicolor/{0}x{0}/apps/org.pellucor.Pellucor.png", side), side, side,
                     drawDesktopIcon);
    }
    for (const auto& [output, name] : plainDrawings) pictures.addDrawing(output, name);
    for (const StatusIcon& icon : statusIcons) {
        // The lambda copies the table row, so it does not depend on the loop variable. The symbol
        // in the copy is still a view, but of a string literal, which lives as long as the
        // program.
        pictures.add(fmt::format("Image/Battle/battle_icon{}.png", icon.number), icon.size, icon.size,
                     [=](Canvas& canvas, const Drawings& drawings) { drawStatusIcon(canvas, drawings, icon); });
    }
    // The widths follow from the stance table: 3 stances * 3 frames * 24 = 216 here, and 3 * 24 =
    // 72 below. A fourth stance needs both widened.
    pictures.add("Image/posture.png", 216, 24, drawStancePointers);
    pictures.add("Image/posture2.png", 72, 32, drawStanceIcons);
}

}  // namespace bake::ui
