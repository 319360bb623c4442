#pragma once

class Character;
struct BattleInfo;

/// One use of a skill. The user's side says which of the two units acts and which is the target.
struct SkillUse {
    int skillId;
    const Character& user;
    const Character& playerSide;
    const Character& enemySide;  ///< For a heal on the map, the one who is healed.
    const BattleInfo* duel;      ///< Null on the grid map.
    bool guarded;
    bool countered;
};

/// The damage or the healing. An attack makes one random draw.
int skillAmount(const SkillUse& use);
