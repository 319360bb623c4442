#pragma once

#include <cstdint>

#include "state/BattleInfo.h"

/// The ten built-in maps.
namespace BattleMapGenerate {

/// Which of the school's three maps a battle uses. A first play-through sees only variant 0.
int variantOf(int clearCount, int halfDay, std::int64_t playId);
/// Writes the terrain, the deployment zone and the start cells. The variant counts only at the school.
void MapGenerate(BattleInfo& battle, Area area, int variant);

/// Whether a blocked cell is a thing in the room, rather than a wall or the outside.
bool isObstacle(int terrain);

}  // namespace BattleMapGenerate
