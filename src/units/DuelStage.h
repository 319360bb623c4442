#pragma once

#include "engine/Sprite.h"

class Character;

// What the duel screen and the units' skills agree on.

/// The duel layer is a child of the current scene and holds the rest. Each tag is the z-order too.
enum DuelTag {
    DuelLayer = 1000,
    PlayerSprite = 1058,
    EnemySprite = 1059,
    PlayerAttackEffect = 1060,
    EnemyAttackEffect = 1070,
    PopupBatch = 1099,  ///< Holds the numbers and the chain counter.
    SkillEffectTag = 1150,
    LastSkillEffectTag = 1159,
    DamageNumberTag = 1165,
    LastDamageNumberTag = 1174,
    ChainCounter = 1175,
    BlastZ = 1300,
    CutInBanner = 1301,
    CutInEcho = 1302,
    FullScreenPicture = 9990,
    AboveFullScreenPicture,
};

inline constexpr float groundY = 286;
inline constexpr engine::Vec2 playerHome{295, groundY};
inline constexpr engine::Vec2 enemyHome{505, groundY};
inline constexpr std::string_view battlePartsPicture = "Image/BattleParts.png";

/// The band behind a result.
inline constexpr engine::Rect resultBandCell{0, 128, 800, 192};

/// Adds a cell of the battle-parts picture as `Util::addAt` does.
engine::Sprite* addBattlePart(engine::Node& parent, const engine::Rect& cell, engine::Vec2 position, int tag);

/// Where a unit stands between skills: a step towards its opponent in the offensive posture, a step back in the
/// defensive one.
engine::Vec2 stanceOf(const Character& unit);

/// Null while no duel is on screen.
engine::Node* duelLayer();
/// Whether a duel or the tutorial duel is running.
bool inDuel();
/// The pair of the map battle's duel, or the tutorial pair in any other scene.
Character* engagedPlayer();
Character* engagedEnemy();

/// Adds an empty sprite to the duel layer, with `tag` as its z-order too.
engine::Sprite& addDuelSprite(engine::Vec2 position, int tag);
/// Adds a sprite that plays an effect once and removes itself.
engine::Sprite& createEffectSprite(int effectId, engine::Vec2 position, int tag, bool flipX, float frameDelay,
                                   float scale);
/// The sound that goes with the effect of a normal attack, if it has one.
void PlayAttackSE(int effectId);

enum class NumberKind { Damage, Heal, Poison };
/// Rising digits, tagged from `baseTag` up, with the guard label when `guarded`.
void showNumber(int value, engine::Vec2 position, int baseTag, NumberKind kind, bool guarded = false);
/// The chain counter, in the place of the one before. Nothing happens without a hit.
void createComboSprite(int hits, int damage, engine::Vec2 position, int tag);
void createMissSprite(engine::Vec2 position, int tag);
