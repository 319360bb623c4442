#pragma once

#include "state/Ids.h"

/// An area explored this far can be visited by night.
inline constexpr int fullyExplored = 100;

/// Whether the exploration rate is in play: during free action, by day.
bool isExploring();
/// 0 for a number that is no area.
int explorationOf(Area area);
/// True when the gain completes the area.
bool addExploration(Area area, int gain);
