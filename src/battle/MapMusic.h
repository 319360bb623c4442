#pragma once

#include "sound/Sounds.h"
#include "state/BattleInfo.h"

inline bool isOtherworldly(const BattleInfo& battle) {
    return battle.battleKind == BattleKind::Last || battle.battleKind == BattleKind::SpecialEncounter;
}

/// For deployment and the loading hint.
inline std::string_view musicBeforeBattle(const BattleInfo& battle) {
    return isOtherworldly(battle) ? music::another : music::setting;
}

/// Whether the absent companions have begun to come back.
inline bool isReuniting(const BattleInfo& battle) {
    return battle.battleKind == BattleKind::Reunion && battle.turnNumber >= 2;
}

inline std::string_view musicOnMap(const BattleInfo& battle) {
    return isOtherworldly(battle) ? music::another : isReuniting(battle) ? music::inParty : music::tactics;
}
