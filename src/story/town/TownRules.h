#pragma once

#include <array>

#include "engine/Geometry.h"
#include "state/Ids.h"

/// The places of the town map in the layout, by area. Heaven has none.
inline constexpr std::array<engine::Vec2, 8> pinPositions{
    {{600, 250}, {300, 400}, {200, 300}, {500, 100}, {400, 300}, {400, 200}, {100, 500}, {550, 400}}};

constexpr bool isOnTownMap(Area area) {
    return area >= Area::Home && area <= Area::Beach;
}
constexpr engine::Vec2 pinPosition(Area area) {
    return pinPositions[static_cast<int>(area)];
}

/// A walk covers this many units in a second, and every `secondsPerTownMinute` of it costs a minute.
inline constexpr float walkingSpeed = 100;
inline constexpr float secondsPerTownMinute = 0.05f;
int travelMinutes(engine::Vec2 from, engine::Vec2 to);

/// By day every place is open; by night only those explored in full.
bool isAreaOpen(Area area);

/// The light that grows over the map in the last three hours before curfew: dusk by day, dawn by night.
engine::Rgba hourTint(World world, int minuteOfDay);
