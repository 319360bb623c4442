#include "story/ExplorationPanel.h"

#include <fmt/format.h>

#include "story/Filters.h"
#include "story/plot/Exploration.h"
#include "toolkit/Labels.h"

using namespace engine;

namespace {

enum Tag { Plate = 63, Rate };

}  // namespace

ExplorationPanel::ExplorationPanel(Area area)
    : label_(Util::SetCreateFont(*this, " ", {}, Rate, 0.75f, {245, 160, 48})) {
    // A light rim round a dark face: the orange and red letters are lost on anything paler.
    addFilter(*this, {}, {155, 35}, Plate, white, 128);
    addFilter(*this, {}, {152, 32}, Plate, black, 224);
    show(area);
}

void ExplorationPanel::show(Area area) {
    const int rate = explorationOf(area);
    Util::setMarkedText(*label_, rate < fullyExplored ? fmt::format("探索率 {}%", rate)
                                                      : fmt::format("探索率 <co=c04040>{}</co>%", rate));
}
