#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "Families.h"
#include "monsters/Puppet.h"

namespace bake {
namespace {

constexpr Color clear = black.withAlpha(0);

struct Monster {
    int folder;
    const char* drawing;
    Point face;  ///< As a fraction of the drawing's width and height.
    double bustZoom = 2.6;
    int cellWidth = 128;
    int cellHeight = 128;
    /// Lifts a monster whose colours are those of the night off the dark boards: its map figure gets lighter tones of
    /// this colour and a rim of it.
    Color nightLift = clear;
};

constexpr Monster monsters[] = {
    {1, "goblin", {0.6, 0.44}, 3},     {2, "pitcher", {0.52, 0.52}, 2},
    {3, "slug", {0.76, 0.5}, 2},       {4, "scorpion", {0.68, 0.32}, 2.3, 160, 160},
    {5, "worm", {0.63, 0.32}},         {6, "golem", {0.57, 0.24}},
    {7, "mosquito", {0.68, 0.47}, 3},  {8, "ape", {0.7, 0.4}},
    {9, "lilith", {0.52, 0.33}, 3},    {10, "crocodile", {0.66, 0.38}, 2.3},
    {11, "crystal", {0.5, 0.47}, 2.2}, {12, "god", {0.5, 0.28}, 1.2, 320, 420, rgb(0xD8C8FF)},
    {13, "hermit", {0.72, 0.6}},       {14, "pterosaur", {0.72, 0.34}},
    {15, "serpent", {0.63, 0.3}, 3},   {16, "yeti", {0.55, 0.3}},
};

constexpr int goblin = 1;

/// The idle pair, then the attack. Only the goblin attacks on the spot, and so needs to wind up and follow through.
std::vector<Pose> battlePoses(const Monster& monster) {
    if (monster.folder == goblin) return {{}, {.sway = 1}, {.strike = -1.2}, {.strike = 1}, {.strike = 1.35}};
    return {{}, {.sway = 1}, {.strike = 1}, {.sway = -1, .strike = 1.3}, {.strike = 0.6}, {.strike = 0.2}};
}

Canvas battleSheet(const Monster& monster, const Puppet& puppet) {
    const double width = monster.cellWidth;
    const double height = monster.cellHeight;
    Canvas sheet(4 * monster.cellWidth, 2 * monster.cellHeight);
    for (int index = 0; const Pose& pose : battlePoses(monster)) {
        // A margin for the parts that swing out; the feet stay on the ground.
        const Box body{width * 0.03, height * 0.06, width * 0.94, height * 0.94};
        const Canvas figure = puppet.draw(pose, monster.cellWidth, monster.cellHeight, body);
        const int row = index / 4;
        sheet.draw(figure, {width * (index++ % 4), height * row});
    }
    return sheet;
}

/// A thin rim of light about the figure, brightest where the light comes from, and its darkest tones lifted.
void liftOffTheNight(Canvas& figure, Color light) {
    figure.scoped([&] { figure.blend(CAIRO_OPERATOR_ATOP).paint(light.withAlpha(0.14)); });
    figure.glow(mix(light, white, 0.6), 0.3, {-1, -1});
    for (const Point by : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}})
        figure.glow(light.withAlpha(0.8), 0.3, by);
}

/// Three steps for each of: at rest, right, left, down and up.
Canvas mapSheet(const Monster& monster, const Puppet& puppet) {
    constexpr int cell = 32;
    constexpr struct {
        bool mirrored, fromBehind;
    } rows[] = {{true, false}, {false, false}, {true, false}, {true, false}, {false, true}};
    Canvas sheet(3 * cell, 5 * cell);
    for (double top = 0; const auto& [mirrored, fromBehind] : rows) {
        for (const int step : {-1, 0, 1}) {
            const double bob = step == 0 ? 0 : 1;
            Canvas figure = puppet.draw({1.5 * step, 0, fromBehind}, cell, cell,
                                        Box{0.5, bob, 31, 31}.inset(monster.nightLift.a > 0 ? 1 : 0));
            figure.glow(Color{0.1, 0.08, 0.2, 1}, 0.6);
            if (monster.nightLift.a > 0) liftOffTheNight(figure, monster.nightLift);
            sheet.inCell({cell * (step + 1.0), top, cell, cell}, [&, mirrored = mirrored] {
                if (mirrored) sheet.translate({cell, 0}).scale(-1, 1);
                sheet.draw(figure);
            });
        }
        top += cell;
    }
    return sheet;
}

Canvas bust(const Monster& monster, const Puppet& puppet) {
    constexpr int width = 200;
    constexpr int height = 274;
    const Point size{monster.cellWidth * monster.bustZoom, monster.cellHeight * monster.bustZoom};
    const Box body{width / 2.0 - monster.face.x * size.x, height / 2.0 - monster.face.y * size.y, size.x, size.y};
    Canvas picture(width, height);
    picture.translate({width, 0}).scale(-1, 1).draw(puppet.draw({}, width, height, body));
    return picture;
}

/// He wags all the time, and tilts his head once in the loop.
Canvas dogSheet(const Puppet& puppet) {
    constexpr int cell = 96;
    constexpr int frames = 22;
    Canvas sheet(5 * cell, 5 * cell);
    for (int frame = 0; frame < frames; ++frame) {
        const double tilt = std::pow(std::sin(std::numbers::pi * frame / frames), 8);
        const int row = frame / 5;
        sheet.draw(puppet.draw({frame % 2 * 1.0, tilt}, cell, cell, {2, 2, 92, 92}),
                   {1.0 * cell * (frame % 5), 1.0 * cell * row});
    }
    return sheet;
}

}  // namespace

void addMonsterJobs(Plan& plan) {
    const Path art = plan.content("art/monsters");
    const auto add = [&](const std::string& output, const std::string& drawing, auto draw) {
        const Path file = art / (drawing + ".svg");
        addPicture(plan, output, {file, art / "cel.svg", art / "cel.css"}, [=] { return draw(Puppet(file)); });
    };
    for (const Monster& monster : monsters) {
        const std::string folder = fmt::format("Character/monster{}/", monster.folder);
        add(folder + "monster.png", monster.drawing, std::bind_front(battleSheet, monster));
        add(folder + "map_motion.png", monster.drawing, std::bind_front(mapSheet, monster));
        add(folder + "monster_face1.png", monster.drawing, std::bind_front(bust, monster));
    }
    add("Item/dog.png", "dog", dogSheet);
}

}  // namespace bake
