/*
 * Draws the popups and effects of a duel and finds the two units that are fighting. Nothing is
 * cached: each call looks up the duel layer by tag in the current scene, or reads the engaged pair
 * from the game state. Numbers, misses and the chain counter go into the layer's PopupBatch and do
 * nothing when it is absent, while addDuelSprite and createEffectSprite need the layer to exist.
 * Numbers and misses remove themselves after their motion; the chain counter does not, and is
 * replaced under its own tag.
 */
#include "units/DuelStage.h"

#include <algorithm>
#include <vector>

#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "state/BattleInfo.h"
#include "toolkit/Layout.h"
#include "units/Character.h"

using namespace engine;

namespace {

constexpr Rect missCell{736, 0, 96, 32};
constexpr Rect guardCell{768, 32, 64, 32};
constexpr Rect hitsCell{960, 0, 64, 32};
constexpr Rect totalCell{928, 32, 96, 32};
constexpr int guardTagOffset = 8;
constexpr Vec2 rise{0, 50};

constexpr Rect digitCell(int digit) {
    return {416 + 32 * digit, 0, 32, 32};
}

/// The units first.
std::vector<int> digitsOf(int value) {
    // Lowest digit first, so 305 gives 5, 0, 3 and callers place the parts from right to left.
    // Zero or less gives a single 0, never an empty list.
    std::vector<int> digits;
    for (value = std::max(value, 0); value > 0 || digits.empty(); value /= 10) digits.push_back(value % 10);
    return digits;
}

Color rgb(int red, int green, int blue) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

Node* popups() {
    const Node* layer = duelLayer();
    return layer ? layer->child(PopupBatch) : nullptr;
}

Sprite& addPart(Node& parent, const Rect& cell, Vec2 position, int tag, Vec2 anchor, Color color = white) {
    Sprite& part = *addBattlePart(parent, cell, position, tag);
    part.setAnchor(anchor);
    part.setColor(color);
    return part;
}

Color colorOf(NumberKind kind, int value) {
    // Bigger values get a stronger colour: 100 leaves 128 - 50 = 78 in the pale channels, and from
    // 256 on they stay at 0. Poison ignores the value.
    const int pale = std::max(128 - value / 2, 0);
    switch (kind) {
    case NumberKind::Damage: return rgb(255, pale, pale);
    case NumberKind::Heal: return rgb(pale, 255, pale);
    case NumberKind::Poison: break;
    }
    return {255, 32, 255};
}

}  // namespace

Sprite* addBattlePart(Node& parent, const Rect& cell, Vec2 position, int tag) {
    return Util::addAt(parent, std::make_shared<Sprite>(frameOf(battlePartsPicture, cell)), position, tag);
}

Vec2 stanceOf(const Character& unit) {
    constexpr int stepLength = 60;
    // With a posture one above Balanced the player moves from x = 295 to 355 and the enemy,
    // mirrored, from 505 to 445.
    const Vec2 forward{stepLength * (static_cast<int>(unit.posture) - static_cast<int>(Posture::Balanced)), 0};
    return unit.side == Side::Player ? playerHome + forward : enemyHome - forward;
}

Node* duelLayer() {
    return currentScene().child(DuelLayer);
}

bool inDuel() {
    return pBattleInfo &&
           (pBattleInfo->mode == BattleSubMode::Duel || pBattleInfo->mode == BattleSubMode::TutorialDuel);
}

Character* engagedPlayer() {
    // pBattleInfo is read only in the battle scene, so the tutorial pair does not depend on it.
    // The returned pointer is borrowed from pGameEnv and must not be deleted.
    const bool onMap = pGameEnv->sceneId == SceneId::Battle;
    return (onMap ? pGameEnv->playerCharacters[pBattleInfo->playerIndex] : pGameEnv->demoPlayer).get();
}

Character* engagedEnemy() {
    const bool onMap = pGameEnv->sceneId == SceneId::Battle;
    return (onMap ? pGameEnv->enemyCharacters[pBattleInfo->enemyIndex] : pGameEnv->demoEnemy).get();
}

Sprite& addDuelSprite(Vec2 position, int tag) {
    return *Util::addAt(*duelLayer(), std::make_shared<Sprite>(), position, tag);
}

Sprite& createEffectSprite(int effectId, Vec2 position, int tag, bool flipX, float frameDelay, float scale) {
    Sprite& effect = addDuelSprite(position, tag);
    effect.setFlippedX(flipX);
    effect.setScale(scale);
    // The sprite goes away when this action ends, so a caller may adjust the returned reference at
    // once but must not keep it.
    effect.run(EffectData::getEffectAction(effectId, frameDelay, /*loop=*/false, /*removeWhenDone=*/true));
    return effect;
}

void PlayAttackSE(int effectId) {
    constexpr std::pair<int, std::string_view> sounds[] = {
        {1, sound::sword}, {2, sound::punch}, {3, sound::sword}, {4, sound::punch},      {5, sound::sword},
        {6, sound::sword}, {7, sound::sword}, {8, sound::sword}, {9, sound::heavySword}, {23, sound::impact},
    };
    for (const auto& [effect, path] : sounds) {
        if (effect == effectId) playSound(path);
    }
}

void showNumber(int value, Vec2 position, int baseTag, NumberKind kind, bool guarded) {
    Node* parent = popups();
    if (!parent) return;
    const auto digits = digitsOf(value);
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        // The chain counter clears its own tag whenever it is redrawn.
        const int tag = std::min<int>(baseTag + i, baseTag < ChainCounter ? LastDamageNumberTag : baseTag + i);
        // Centres the number on `position`: three digits sit at +32, 0 and -32, the lowest on the
        // right.
        const Vec2 place = position + Vec2{16 * (count - 1) - 32 * i, 0};
        addPart(*parent, digitCell(digits[i]), place, tag, anchor::center, colorOf(kind, value))
            .run(sequence(easeOut(2, moveBy(0.75f, rise)), easeOut(2, fadeOut(0.25f)), removeSelf()));
    }
    if (!guarded) return;
    Sprite& guard = addPart(*parent, guardCell, position + Vec2{0, 8}, baseTag + guardTagOffset, anchor::bottom);
    guard.setTag(noTag);
    guard.run(sequence(together(easeOut(3, moveBy(0.75f, rise)), easeOut(2, fadeOut(0.45f))), removeSelf()));
}

void createComboSprite(int hits, int damage, Vec2 position, int tag) {
    Node* parent = popups();
    if (!parent || hits <= 0) return;
    // All parts of the counter share one tag, so this clears the whole old counter. Without hits
    // the return above leaves the old one standing.
    parent->removeChildren(tag);

    const int pale = std::max(64 - hits * 10, 0);
    addPart(*parent, hitsCell, position + Vec2{-8, 0}, tag, anchor::leftBottom);
    for (int i = 0; const int digit : digitsOf(hits)) {
        Sprite& part = addPart(*parent, digitCell(digit), position + Vec2{-20 * i++, 5}, tag, anchor::rightBottom,
                               rgb(255, 160 + pale, pale));
        part.setScale(0.8f);
        part.setOpacity(128);
        part.run(sineOut(together(scaleTo(0.15f, 0.7f), fadeIn(0.15f))));
    }

    // Runs from 32 without damage up to 96 at 128 or more; a total of 40 gives 96 - 44 = 52.
    const int glow = 96 - std::max(64 - damage / 2, 0);
    addPart(*parent, totalCell, position + Vec2{5, -32}, tag, anchor::leftBottom);
    // `i` grows only in the delay, after the position has used it, so the digits hop one after
    // another from the right, 0.1 seconds apart.
    for (int i = 0; const int digit : digitsOf(damage)) {
        Sprite& part = addPart(*parent, digitCell(digit), position + Vec2{-20 * i, -27}, tag, anchor::rightBottom,
                               rgb(230, glow, glow));
        part.setScale(0.7f);
        part.run(sequence(delay(0.1f * static_cast<float>(i++)), sineInOut(jumpBy(0.25f, {}, 10, 1))));
    }
}

void createMissSprite(Vec2 position, int tag) {
    Node* parent = popups();
    if (!parent) return;
    addPart(*parent, missCell, position, tag, anchor::bottom)
        .run(sequence(sineOut(moveBy(0.75f, rise)), sineOut(fadeOut(0.25f)), removeSelf()));
}
