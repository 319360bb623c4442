#pragma once

#include <string_view>

#include "state/Ids.h"

/// A companion who joins through a route. Scripts set the flag on the day it happens; the next dream clears it.
struct LateJoiner {
    int unit;
    std::string_view flagKey;
};

inline constexpr LateJoiner lateJoiners[] = {
    {UnitId::Kokone, "FLG_KOKONE_JOIN"},
    {UnitId::Ren, "FLG_REN_JOIN"},
    {UnitId::Yoriko, "FLG_YORIKO_JOIN"},
    {UnitId::Yuki, "FLG_YUKI_JOIN"},
};

// What the story asks about the party. Slots may be empty, as in a replay straight after launch.

/// Whether the hero with this unit number has joined.
bool hasJoined(int unit);
/// Whether the hero has fallen once in this play-through.
bool wasDowned(int unit);
