/*
 * Builds the duel's layer from the engaged pair and then changes it piece by piece. The
 * constructor lays down backdrop, stage, both figures, gauges and portraits; later calls add
 * status icons, a balloon, or the effects and number of a hit. Short-lived pieces are taken down
 * by tag, so a new piece under a used tag disappears with the old ones. HP and SP are not changed
 * here: a Hit arrives already resolved and is only shown. The preload functions need no DuelView
 * and can run before one exists.
 */
#include "duel/DuelView.h"

#include <fmt/format.h>

#include "duel/DuelOpening.h"
#include "engine/Layer.h"
#include "sound/SoundManager.h"
#include "state/BattleInfo.h"
#include "state/GameEnv.h"
#include "toolkit/Captions.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

/// Each is the first of a band of tags for the digits of a number.
constexpr int numbersOnHero = 1063;
constexpr int numbersOnEnemy = 1073;
// deleteEffectAndDamage clears 1063 to 1069 for the hero and 1073 to 1079 for the enemy. With more
// than ten, the hero's band would run into the enemy's.
constexpr int digitsInBand = 7;
constexpr float numberY = 336;

constexpr std::array<std::string_view, 3> effectSheets{"Image/BattleEffects.png", "Image/BattleEffects2.png",
                                                       "Image/BattleEffects3.png"};
/// What the opening of every duel draws, besides the pair.
constexpr std::array<std::string_view, 8> duelPictures{
    "BG/battle_bg.png",   battlePartsPicture,    "Image/UI/game_stop.png", windowPicture,
    "Image/posture2.png", "Image/gne_box02.png", "Image/gne_box03.png",    "Image/skill_name.png"};

/// The framed portraits of the pair in the upper corners, and the strip of each one's level along its top.
constexpr float portraitBottom = 425, portraitSide = 105, heroBoxLeft = 10, enemyBoxLeft = 685;
constexpr float portraitTop = portraitBottom + portraitSide;
constexpr float levelStrip = 18;
constexpr float levelScale = 0.45f;

constexpr int burstEffect = 10;
constexpr int shieldEffect = 35;
constexpr int criticalMark = 49;
// Added to a timer's index in statusTimers: paralysisTime at 0 takes battle_icon6.png, focusTime
// at 8 takes battle_icon14.png. Reordering that array therefore changes the pictures.
constexpr int firstStatusIcon = 6;

int numberBandOf(const Character& unit) {
    return unit.side == Side::Player ? numbersOnHero : numbersOnEnemy;
}

}  // namespace

void preloadDuels(const std::vector<Character*>& units) {
    for (const std::string_view sheet : effectSheets) preload(sheet);
    for (const Character* unit : units) preload(unit->battleSheetPath);
}

void preloadDuel(const Character& one, const Character& other) {
    // An empty list asks for the effect sheets alone; the figures of this pair follow below,
    // together with their faces.
    preloadDuels({});
    for (const std::string_view picture : duelPictures) preload(picture);
    preload(stagePictureFor(pBattleInfo->battleKind, pGameEnv->areaId));
    for (const Character* unit : {&one, &other}) {
        preload(unit->battleSheetPath);
        preload(unit->facePath);
    }
}

// Both engaged units must be set beforehand, since they are dereferenced here and in addPortraits.
DuelView::DuelView(std::string_view stagePicture, bool withNumbers) {
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, BackdropTag, 1, 128);
    Util::SetCreateSprite(*this, "BG/battle_bg.png", layoutCenter, BackdropTag, 1, 192);
    stage_ = Util::addPicture(*this, stagePicture, stageHome, StageTag);
    Util::addAt(*this, engagedPlayer()->getAnimation(), playerHome, PlayerSprite);
    Util::addAt(*this, engagedEnemy()->getAnimation(), enemyHome, EnemySprite);
    // An empty parent for the digits of numbers. deleteEffectAndDamage looks it up by this tag and
    // needs it to be there.
    Util::addAt(*this, std::make_shared<Node>(), {}, PopupBatch);
    gauges_ = add(std::make_shared<DuelGauges>(withNumbers), GaugesTag);
    addPortraits();
    for (const std::string_view sheet : effectSheets) preload(sheet);
    // The gauges have had the flag already; what is left out here is the level strips and their
    // captions.
    if (!withNumbers) return;

    // On a strip along the top of each portrait, above the face, beside the posture icon in its corner.
    const auto strip = [this](float left, float right) {
        const Rect box{left, portraitTop - levelStrip, right - left, levelStrip};
        Util::addAt(*this, std::make_shared<ColorLayer>(withOpacity(black, 200), box.size()), box.origin(),
                    LevelTextTag);
    };
    const Character& hero = *engagedPlayer();
    const float line = portraitTop - levelStrip / 2;
    strip(heroBoxLeft, heroBoxLeft + portraitSide);
    strip(enemyBoxLeft, enemyBoxLeft + portraitSide);
    constexpr Color heroInk{120, 185, 255};
    // The caption is kept to place the hero's experience 7 beyond its right edge, so a level with
    // more figures pushes the experience along instead of running into it.
    const Node* level = Util::SetCreateCaption(*this, Caption::Lv, std::to_string(hero.Level), {heroBoxLeft + 3, line},
                                               LevelTextTag, levelScale, heroInk, anchor::left);
    Util::SetCreateCaption(*this, Caption::Exp, std::to_string(hero.Exp), {level->boundingBox().maxX() + 7, line},
                           LevelTextTag, levelScale, heroInk, anchor::left);
    // Held by its right end at x 787 (685 + 105 - 3), so a longer level grows leftwards, away from
    // the edge of the box.
    Util::SetCreateCaption(*this, Caption::Lv, std::to_string(engagedEnemy()->Level),
                           {enemyBoxLeft + portraitSide - 3, line}, LevelTextTag, levelScale, {255, 190, 110},
                           anchor::right);
}

void DuelView::addPortraits() {
    // The face stands below the strip of the level, cut as much at the top as at the bottom.
    const auto addBoxed = [this](Character& unit, float scale, float left, int frameKind) {
        const Rect box{left, portraitBottom, portraitSide, portraitSide};
        Util::DrawBox(*this, box.x, box.y, box.width, box.height, PortraitBoxTag, frameKind);
        // 107 by 89 around a centre at y 468.5, so the face reaches from 424 to 513: one past the
        // bottom of the box and one into the strip, which begins at 512. No gap shows at either
        // end.
        const Size face{portraitSide + 2, portraitSide + 2 - levelStrip};
        return Util::addAt(*this, unit.createFaceImageRect(face, scale),
                           {box.center().x, portraitBottom + (portraitSide - levelStrip) / 2}, PortraitTag);
    };
    playerFace_ = addBoxed(*engagedPlayer(), 0.5f, heroBoxLeft, 2);
    playerFace_->setFlippedX(true);
    addBoxed(*engagedEnemy(), 0.75f, enemyBoxLeft, 3);
}

// Compares the running timers with the list last shown and rebuilds a side's icons only when they
// differ, so frequent calls cost little.
void DuelView::showStatusIcons() {
    for (const Character* unit : {engagedPlayer(), engagedEnemy()}) {
        std::vector<int> running;
        for (int i = 0; i < std::ssize(statusTimers); ++i) {
            if (unit->*statusTimers[i] >= 0) running.push_back(i);
        }
        // Using the side as an index relies on Side having the values 0 and 1.
        std::vector<int>& shown = icons_[static_cast<int>(unit->side)];
        if (running == shown) continue;
        shown = running;

        const bool hero = unit->side == Side::Player;
        const int tag = hero ? HeroIconsTag : EnemyIconsTag;
        removeChildren(tag);
        // The corner is set once and moves on with each icon: the hero's third stands at x 4 + 2 *
        // 28 = 60.
        for (Vec2 corner{hero ? 4 : 681, 415}; const int timer : running) {
            Util::SetCreateSpriteLB(*this, fmt::format("Image/Battle/battle_icon{}.png", firstStatusIcon + timer),
                                    corner, tag);
            corner.x += 28;
        }
    }
}

void DuelView::CreateBalloon(Balloon style, std::string_view text, float seconds, Color ink) {
    constexpr float blink = 0.1f;
    removeChildren(BalloonTag);
    Sprite* balloon = addBattlePart(*this, {style == Balloon::Shout ? 0 : 256, 320, 256, 64}, {120, 450}, BalloonTag);
    balloon->setAnchor(anchor::left);
    balloon->setScale(0.01f, 1);
    // Balloon and words end together at seconds + 0.3. For one second the balloon opens in 0.1 and
    // holds 1.2; the words wait 0.1, fade in for 0.1, stay 1 and fade out in 0.1. A change to one
    // sequence needs the same in the other.
    balloon->run(sequence(scaleTo(blink, 1), delay(seconds + 2 * blink), removeSelf()));
    Label* words = Util::SetCreateFont(*this, text, {250, 445}, BalloonTag, 0.6f, ink);
    words->setOpacity(0);
    words->run(sequence(delay(blink), fadeIn(blink), delay(seconds), fadeOut(blink), removeSelf()));
}

void DuelView::showHit(const Hit& hit, const Character& attacker, const Character& defender) {
    const bool byHero = attacker.side == Side::Player;
    const int effects = byHero ? PlayerAttackEffect : EnemyAttackEffect;
    const float x = stanceOf(hit.reflected ? attacker : defender).x;
    // land never sets both flags. The shield appears at the home of the unit that was attacked,
    // while x follows the one that lost the HP.
    if (hit.reflected) {
        createEffectSprite(shieldEffect, byHero ? enemyHome : playerHome, effects + 2, false, 0.05f, 1).setOpacity(128);
    } else if (hit.critical) {
        createEffectSprite(burstEffect, {x, groundY}, effects + 1, false, 0.05f, 1.25f);
        createEffectSprite(criticalMark, {x, numberY}, effects + 2, false, 0.4f, 1);
    }
    // The number decides, not a flag of its own: a blow that landed but came to 0 is also shown
    // and heard as a miss.
    if (hit.damage == 0) {
        createMissSprite({x, numberY}, numberBandOf(defender));
        return playSound(sound::miss);
    }
    attacker.createDamageSprite(hit.damage, {x, numberY}, numberBandOf(defender), true, NumberKind::Damage);
    if (hit.reflected || hit.critical) playSound(hit.reflected ? sound::shield : sound::finish1);
}

void DuelView::showHpChange(const Character& unit, int points, NumberKind kind) {
    // A heal stands 15 nearer the middle than other changes, so the two kinds do not cover the
    // same spot.
    const float outwards = kind == NumberKind::Heal ? 145 : 160;
    const float x = layoutCenter.x + (unit.side == Side::Player ? -outwards : outwards);
    showNumber(points, {x, numberY}, numberBandOf(unit), kind);
}

// Clears each side's first two effect tags. The shield and the critical mark, which showHit puts
// under the third, are left to run.
void DuelView::deleteEffects() {
    for (const int tag : {PlayerAttackEffect, EnemyAttackEffect}) {
        removeChildren(tag);
        removeChildren(tag + 1);
    }
}

void DuelView::deleteEffectAndDamage() {
    deleteEffects();
    for (const int band : {numbersOnHero, numbersOnEnemy}) {
        // The digits are sought under the PopupBatch node; the same tags on the layer itself are
        // not touched.
        for (int tag = band; tag < band + digitsInBand; ++tag) child(PopupBatch)->removeChildren(tag);
    }
}
