#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Families.h"
#include "figures/Limbs.h"
#include "figures/Poses.h"
#include "figures/Rig.h"

namespace bake {
namespace {

using namespace figures;

struct Facing {
    View view;
    bool mirrored = false;
};

constexpr Facing down{View::Front};
constexpr Facing right{View::Side};
constexpr Facing left{View::Side, true};
constexpr Facing up{View::Back};

Canvas battleSheet(const Hero& hero, const Path& art) {
    constexpr int cell = 128;
    constexpr int columns = 4;
    constexpr double ground = 125;
    constexpr double margin = 4;
    const Rig rig(hero, art);
    const auto poses = hero.poses();
    Canvas sheet(columns * cell, (static_cast<int>(poses.size()) + columns - 1) / columns * cell);
    for (int index = 0; const auto& pose : poses) {
        const int row = index / columns;
        sheet.inCell({1.0 * cell * (index++ % columns), 1.0 * cell * row, cell, cell}, [&] {
            // The figure gives way where its weapon would leave the cell.
            const double point = rig.pointOfWeapon(pose);
            sheet.translate({std::clamp(hero.middle, margin - point, cell - margin - point), ground});
            rig.draw(sheet, pose);
        });
    }
    return sheet;
}

/// Three steps for each facing.
Canvas walkingSheet(const Hero& hero, const Path& art, const std::vector<Facing>& rows) {
    constexpr int cell = 32;
    const double size = 0.228 / std::sqrt(hero.height);
    const Rig rig(hero, art, 1.65);
    Canvas figures(3 * cell, static_cast<int>(rows.size()) * cell);
    for (double top = 0; const Facing& facing : rows) {
        for (const int stride : {-1, 0, 1}) {
            figures.inCell({cell * (stride + 1.0), top, cell, cell}, [&] {
                figures.translate({cell / 2.0, cell - 1.3}).scale(facing.mirrored ? -size : size, size);
                rig.draw(figures, walkingPose(facing.view, stride));
            });
        }
        top += cell;
    }
    // At this size the drawn outline is too fine to hold the figure against the ground.
    Canvas sheet(figures.width(), figures.height());
    const Canvas outline = figures.silhouette(ink);
    for (const double side : {0, 90, 180, 270}) sheet.draw(outline, heading(side) * 0.7);
    sheet.draw(figures);
    return sheet;
}

}  // namespace

void addFigureJobs(Plan& plan) {
    const Path art = plan.content("art/figures");
    for (const Hero& hero : heroes()) {
        const std::string folder = fmt::format("Character/chara{}/", hero.folder);
        addPicture(plan, folder + "animation.png", {art}, [=] { return battleSheet(hero, art); });
        addPicture(plan, folder + "map_motion.png", {art}, [=] {
            return walkingSheet(hero, art, {down, right, left, down, up});
        });
    }
    addPicture(plan, "Character/chara1/map_model.png", {art}, [=] {
        return walkingSheet(heroes().front(), art, {down, right, left, up});
    });
}

}  // namespace bake
