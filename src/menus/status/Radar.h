#pragma once

#include <array>

#include "engine/Geometry.h"
#include "units/UnitTypes.h"

/// The corners of a unit's radar chart, from its centre, clockwise from the top.
std::array<engine::Vec2, 9> radarOutline(const Stats& stats);
