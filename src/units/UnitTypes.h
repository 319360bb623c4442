#pragma once

enum class Side { Player, Enemy };
enum class Posture { Defensive, Balanced, Offensive };
enum class BossRank { Ordinary, Strong, Boss };
/// How a monster behaves on the grid.
enum class AiType { Roaming, Holding, Roused };
/// What a map skill has done to a unit.
enum class MapStatus { None, Pinned, Stunned, Hidden, Taunting, Rallying };
/// The rows of a map sheet.
enum class Facing { Rest, Right, Left, Down, Up };
/// The bonus that a unit gives its neighbours in a duel.
enum class SupportKind { Attack, Defence, Speed, HitAndEvasion, None, Charge, AttackAndDefence, Critical, Magic, All };

/// The faces that a hero's portrait shows in a fight.
namespace Expression {
enum : int { Calm = 0, Fierce = 2, Hurt = 3, Glad = 4 };
}

/// Where each kind of line stands among a unit's texts.
namespace UnitText {
enum : int {
    Profile = 0,
    Style = 1,
    Victory = 2,  ///< Two lines.
    Defeat = 4,
    Death = 5,
    FirstStrike = 6,   ///< Two lines.
    Retreat = 8,       ///< Two lines.
    Attack = 10,       ///< Six lines.
    Hurt = 16,         ///< Six lines, of which the last two are defensive.
    TapReaction = 22,  ///< Three lines, and three empty ones.
    Count = 28,
};
}

/// The numbers that levels raise.
struct Stats {
    int HpMax = 0;
    int SpMax = 0;
    int Ap = 0;   ///< Attack.
    int Dp = 0;   ///< Defence.
    int Qp = 0;   ///< Speed, up to 100.
    int Ep = 0;   ///< Evasion.
    int Htp = 0;  ///< Hit.
    int Cp = 0;   ///< Charge: the SP gained by a hit.
    int Mp = 0;   ///< Magic.
};

inline constexpr float inactive = -1;

/// The seconds left of each status. Skills set them and the duel counts them down.
struct StatusTimers {
    float paralysisTime = inactive;
    float regenTime = inactive;
    float evasionUpTime = inactive;
    float slowTime = inactive;
    float berserkTime = inactive;
    float attackUpTime = inactive;
    float reflectTime = inactive;
    float poisonTime = inactive;
    float focusTime = inactive;
};

/// The frames of a normal attack on the battle sheet, and its effect.
struct AttackMotion {
    int attackFrames = 0;
    int hitFrame = 1;
    int effectEndFrame = 3;
    int attackEffectId = 0;
    bool rushAttack = false;  ///< The attack is a jump onto the target.
};
