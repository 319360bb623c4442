/*
 * Keeps the pins of the open places, each with a label of walking minutes, and finds the one a
 * point hits. The constructor puts the nodes into the map once; later calls go through `pins_` to
 * recolour the pins or rewrite the labels as the figure moves.
 */
#include "story/town/TownPins.h"

#include <fmt/format.h>

#include "engine/Action.h"
#include "story/Filters.h"
#include "story/town/TownRules.h"
#include "story/town/TownTags.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

constexpr std::string_view pinPicture = "Image/map_pin.png";

Node& createSymbol(Node& map, Vec2 position, int tag) {
    Node& pin = addCover(map, pinPicture, tag, opaque);
    pin.setPosition(position);
    // The jump has no offset, so the pin lands where it started and can repeat without drifting.
    pin.run(repeatForever(sequence(easeInOut(2, jumpBy(1, {}, 5, 1)), delay(0.5f))));
    return pin;
}

}  // namespace

TownPins::TownPins(Node& map, Vec2 figure) {
    for (int index = 0; index < std::ssize(pinPositions); ++index) {
        const auto area = static_cast<Area>(index);
        // Closed places get no entry, so a position in `pins_` is not an area number.
        if (!isAreaOpen(area)) continue;
        const std::string_view name = Util::getAreaName(area);
        const Vec2 place = pinPosition(area);
        const Vec2 above = place + Vec2{0, 50};
        // `size` counts bytes: a name of two three-byte characters makes (6 + 6) * 10 = 120 wide.
        addFilter(map, above, {(name.size() + 6) * 10, 25}, TownTag::LabelPlate, white, 192);
        pins_.push_back({area, &createSymbol(map, place, TownTag::FirstPin + index),
                         Util::SetCreateFont(map, fmt::format("{}:{}分", name, travelMinutes(figure, place)), above,
                                             TownTag::FirstTimeLabel + index, 0.6f, {64, 32, 255})});
    }
}

std::optional<Area> TownPins::areaAt(Vec2 scenePoint) const {
    for (const TownPin& place : pins_) {
        if (place.pin->covers(scenePoint)) return place.area;
    }
    return std::nullopt;
}

void TownPins::highlight(std::optional<Area> area) {
    for (const TownPin& place : pins_) {
        // Clears what an earlier call attached, so markers don't pile up. An empty `area` equals
        // no pin's area, which turns them all white.
        place.pin->removeAllChildren();
        place.pin->setColor(place.area == area ? Color{255, 128, 128} : white);
        if (place.area == area) Util::attachMakerEffect(place.pin, pinPicture, 3, 6);
    }
}

void TownPins::updateMoveTimeText(Vec2 figure) {
    for (const TownPin& place : pins_) {
        place.timeLabel->setText(
            fmt::format("{}:{:2}分", Util::getAreaName(place.area), travelMinutes(figure, pinPosition(place.area))));
    }
}
