#pragma once

#include "state/BattleInfo.h"

// Who fights a new battle, under which rules, and where they stand at first.

/// Replaces the game record's enemies. Some story battles also send the companions away.
void setEnemyData(Area area);
/// The enemies must be in the game record already.
BattleKind battleKindOf(const GameEnv_t& env);
/// Heals both sides and puts them on the start cells of the battle record.
void setMapCharaInit();
