/*
 * Draws wide strips of lettering: turn and pause banners, the victory title, a bonus label and a
 * sheet of skill names. Banners that share one look are rows of a table, all painted by
 * drawBanner, and the others have a draw function or lambda of their own. addBanners pairs each
 * with its path and size. The skill sheet alone reads a file, so its contents follow that list
 * line by line.
 */
#include <sstream>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

struct Banner {
    const char* output;
    int width;
    int height;
    std::string_view text;
    double size;
    Color color;
};

constexpr Banner banners[] = {
    {"Image/UI/turn_change_p.png", 360, 60, "PLAYER TURN", 38, rgb(0x4AA0FF)},
    {"Image/UI/turn_change_e.png", 360, 60, "ENEMY TURN", 38, rgb(0xFF4860)},
    {"Image/UI/chara_set.png", 320, 56, "キャラクター配置", 28, cyan},
    {"Image/stop_logo.png", 300, 100, "PAUSE", 54, cyan},
};

void drawBanner(Canvas& canvas, const Banner& banner) {
    // The band is centred and sized by the lettering: size 38 on a height of 60 gives a top of
    // 4.92 and a height of 50.16.
    const Box band{0, canvas.box().center().y - banner.size * 0.66, canvas.box().width, banner.size * 1.32};
    const Point right{band.width, 0};
    canvas.rectangle(band).fill(fading({}, right, darker(banner.color, 0.78).withAlpha(0.85)));
    for (const double y : {band.y, band.bottom()}) {
        canvas.line({0, y}, {band.width, y}).stroke(fading({}, right, gold), 1.4);
    }
    // The 70 pixels held back leave 35 at each end, room for the glints that stand 18 from the
    // edges.
    const TextStyle style{.size = banner.size, .spacing = 2, .maxWidth = band.width - 70};
    heading(canvas, banner.text, band.center(), style, banner.color);
    for (const double x : {18.0, band.width - 18}) glint(canvas, {x, band.center().y}, 10, banner.color);
}

/// Sprays of laurel under the word.
void drawVictory(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        for (int leaf = 0; leaf < 13; ++leaf) {
            for (const double tilt : {-0.75, 0.4}) {
                canvas.scoped([&] {
                    // The sprays bend upwards as they go out: leaf 0 lies 20 from the middle at y
                    // = 120, leaf 12 lies 206 out at about 104.
                    canvas.translate({250 + side * (20 + 15.5 * leaf), 120 - 0.11 * leaf * leaf});
                    // Mirroring before the turn lets one leaf path and one set of tilts serve both
                    // sides.
                    canvas.scale(side, 1).rotate(tilt - 0.02 * leaf);
                    canvas.moveTo({}).curveTo({5, -5}, {12, -4}, {18, 0}).curveTo({12, 4}, {5, 5}, {});
                    canvas.fillOutlined(tilt < 0 ? gold : mix(gold, bronze, 0.5), night.withAlpha(0.7), 1);
                });
            }
        }
    }
    heading(canvas, "VICTORY", {250, 58}, {.size = 88, .spacing = 3, .maxWidth = 440}, rgb(0xF0AC30));
    glint(canvas, {250, 120}, 14, gold);
    glint(canvas, {42, 26}, 16, paleGold);
    glint(canvas, {466, 34}, 11, paleGold);
}

/// Ten names to a column. The list has one name a line; a space in it breaks the name in two.
void drawSkillNames(Canvas& canvas, const Drawings& drawings) {
    std::istringstream names(readFile(drawings.folder() / "skill_names.txt"));
    int index = 0;
    // An empty line still uses up a cell, so the place of a name is its line in the file.
    for (std::string name; std::getline(names, name); ++index) {
        const int column = index / 10;
        // Index 23 goes to column 2, row 3, at (288, 144). The sheet's 1152 by 480 pixels hold 80
        // names, and later ones would fall off its right edge.
        const Box cell{144.0 * column, 48.0 * (index % 10), 144, 48};
        // Only the first space breaks the name; later ones stay in the second line.
        const std::size_t space = name.find(' ');
        TextStyle style{.size = 17, .maxWidth = 132};
        if (space == std::string::npos) {
            style.size = textWidth(name, {.size = 26}) <= style.maxWidth ? 26 : 22;
            caption(canvas, name, cell.center(), style, white, 2);
        } else {
            caption(canvas, name.substr(0, space), cell.center() - Point{0, 9}, style, white, 2);
            caption(canvas, name.substr(space + 1), cell.center() + Point{0, 9}, style, white, 2);
        }
    }
}

}  // namespace

void addBanners(Pictures& pictures) {
    for (const Banner& banner : banners) {
        // The capture copies the whole Banner, not the loop's reference.
        pictures.add(banner.output, banner.width, banner.height, [=](Canvas& canvas) { drawBanner(canvas, banner); });
    }
    pictures.add("Image/UI/victory.png", 500, 140, drawVictory);
    pictures.add("Image/UI/ad_font.png", 96, 24,
                 [](Canvas& canvas) { caption(canvas, "ボーナス！", canvas.box().center(), {.size = 18}, gold, 2); });
    pictures.add("Image/skill_name.png", 1152, 480, drawSkillNames);
}

}  // namespace bake::ui
