#include "story/ExplorationPanel.h"

#include <fmt/format.h>

#include "story/plot/Exploration.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Plate = 63, Rate };

}  // namespace

ExplorationPanel::ExplorationPanel(Area area)
    : label_(Util::SetCreateFont(*this, " ", {}, Rate, 0.75f, {245, 160, 48})) {
    // A dark framed face: the orange and red letters are lost on anything paler.
    Util::SetCreateSprite(*this, "Image/UI/rate_plate.png", {}, Plate);
    show(area);
}

void ExplorationPanel::show(Area area) {
    const int rate = explorationOf(area);
    Util::setMarkedText(*label_, rate < fullyExplored ? fmt::format("探索率 {}%", rate)
                                                      : fmt::format("探索率 <co=c04040>{}</co>%", rate));
}
