#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "units/UnitTypes.h"

namespace MonsterId {
enum : int {
    Goblin = 101,
    Molbol,
    Numon,
    Scogon,
    Warm,
    Golem,
    Mosquito,
    Gorion,
    Lilith,
    Crocodile,
    Yadokari,
    Neckless,
    Snake,
    Golem_kai,
    Yeti,
    Crystal = 120,
    God,
};
}

/// A kind of monster, before the story's progress and the difficulty strengthen it.
struct MonsterData {
    /// Which stats get up to 14 more by chance. SpMax and Mp never do.
    enum class Spread { All, AllButHp, None };
    struct Drop {
        int item = -1;
        int percent = 0;
    };
    static constexpr int never = -1;
    static constexpr int always = 1;

    int unit;
    std::string_view name;
    int folder;
    int level;
    int expReward;
    Stats stats;
    Spread spread = Spread::All;
    int skills[2];  ///< 0 for none.
    AttackMotion attack{6, 4, 6, 9, true};
    SupportKind support;
    Drop drops[2];
    int fragmentOneIn = 0;  ///< Its own chance of a dream fragment, beside the one that the difficulty gives.
    BossRank rank = BossRank::Ordinary;
    AiType ai = AiType::Roaming;
    int moveRange = 3;
    engine::Size cell{128, 128};
    Stats growth{.HpMax = 2, .SpMax = 1, .Ap = 6, .Dp = 7, .Qp = 1, .Ep = 1, .Htp = 1, .Cp = 2, .Mp = 4};
};

/// Null for a number that names no monster.
const MonsterData* findMonster(int unit);
