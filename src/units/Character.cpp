/*
 * Holds what a fighter does over time: growing by experience, walking on the map, swinging in a
 * duel, and working out and applying skill amounts. The animation methods are stepped by the
 * caller and add `pGameEnv->frameDelta` to their own timers. In a duel `runAnimation` alternates
 * between a wait and a swing, starting effect, rush and sound at set poses, while `runMotion`
 * plays poses alone. The sprites must have been made by `getMapAnimation` or `getAnimation` before
 * they are stepped. Duel skills also share `pBattleInfo` and the engaged pair, which `SkillReset`
 * puts back afterwards.
 */
#include "units/Character.h"

#include <algorithm>

#include "catalog/EffectData.h"
#include "state/BattleInfo.h"
#include "toolkit/Chance.h"
#include "units/SkillRules.h"

using namespace engine;

namespace {

constexpr float figureScale = 1.3f;
constexpr int mapSheetColumns = 3;
constexpr int battleSheetColumns = 4;
constexpr int firstMapSkill = 130;
constexpr int lifeAbsorbSkill = 78;
/// A hero waits as if every swing took six poses.
constexpr int paddedSwing = 6;
/// What a wait that came out at nothing or less becomes.
constexpr float shortestWait = 0.05f;
constexpr float slowedWait = 1;
constexpr float idlePoseSeconds = 0.5f;
constexpr float walkStepSeconds = 0.2f;

struct StatKey {
    std::string_view name;
    int Character::*stat;
};

/// The maxima come before "Hp" and "Sp", which they contain.
constexpr StatKey statKeys[] = {
    {"Level", &Character::Level}, {"HpMax", &Character::HpMax}, {"SpMax", &Character::SpMax}, {"Hp", &Character::Hp},
    {"Sp", &Character::Sp},       {"Dp", &Character::Dp},       {"Ap", &Character::Ap},       {"Qp", &Character::Qp},
    {"Ep", &Character::Ep},       {"Htp", &Character::Htp},     {"Cp", &Character::Cp},       {"Mp", &Character::Mp},
    {"Exp", &Character::Exp},
};

int Character::*statFor(std::string_view key) {
    // A key needs only to contain a stat's name, and the first row that fits wins, so the order of
    // the table matters.
    const auto* row = std::ranges::find_if(statKeys, [key](const StatKey& k) { return key.find(k.name) != key.npos; });
    return row == std::end(statKeys) ? nullptr : row->stat;
}

/// `decider` is looked at after the first gain: when it is even there is a second.
void grow(int& stat, int rate, const int& decider) {
    // With rate 4 the first gain is 3 or 4, and the second, if it comes, 0 to 2.
    stat += 1 + Util::rand() % 2 + rate / 2;
    // `decider` is a reference because it may be the stat itself. A stat of 10 that has just
    // gained 3 is 13, odd, and gets nothing more; had it gained 4, it would be 14 and draw again.
    // The + 1 keeps the divisor above zero for a rate of 0.
    if (decider % 2 == 0) stat += Util::rand() % (rate / 2 + 1);
}

/// The pause between two swings, before what the side and slowness add.
float waitAtSpeed(int speed) {
    // At half of `maxSpeed` the pause is half a second, and at `maxSpeed` it is nothing.
    return 1 - static_cast<float>(speed) / maxSpeed;
}

void growSpeed(int& speed, int rate, int level) {
    constexpr int sureRate = 7;
    if (speed < maxSpeed && level % 3 != 2) ++speed;
    // A rate of 4 has one chance in three of this second point, a rate of 5 one in two. Testing
    // `sureRate` first also avoids a division by zero at rate 7. Both steps check the cap, as the
    // first may just have reached it.
    if (speed < maxSpeed && (rate >= sureRate || Util::rand() % (sureRate - rate) == 0)) ++speed;
}

std::shared_ptr<Sprite> makeFigure(std::string_view sheet) {
    auto figure = std::make_shared<Sprite>(frameOf(sheet));
    if (figure->texture()) figure->texture()->filter = Filter::Nearest;
    return figure;
}

void showCell(Sprite& figure, Size cell, int column, int row) {
    figure.setTextureRect({{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row)}, cell});
    // The scale is set again with each cell, so a scale given to the figure elsewhere lasts only
    // until the next pose.
    figure.setScale(figureScale);
}

}  // namespace

int Character::getStatus(std::string_view key) const {
    const auto stat = statFor(key);
    // An unknown key reads as 0, the same as a stat that is 0.
    return stat ? this->*stat : 0;
}

void Character::setStatus(std::string_view key, int value, bool absolute) {
    const auto stat = statFor(key);
    // `Mp` can be read by key but not written. Without `absolute` the value is added, so -5 takes
    // 5 away.
    if (stat && stat != &Character::Mp) this->*stat = absolute ? value : this->*stat + value;
}

void Character::AddExpAndLevelUp(int exp, bool& learned) {
    Exp += exp;
    // One gain may cross several levels, and `MasterSkill` is asked at each of them so that no
    // level's skill is passed over. `learned` is only ever set to true, so the caller must start
    // it at false.
    while (Exp >= expPerLevel) {
        LevelUp();
        if (MasterSkill(Level)) learned = true;
    }
}

void Character::LevelUp() {
    // The floor of 0 allows a level to be given without the experience for it.
    Exp = std::max(Exp - expPerLevel, 0);
    // The level rises first, since the growth below goes by the new level. Likewise `Hp` and `Sp`
    // are filled only after their maxima have grown.
    ++Level;
    grow(HpMax, growthRates.HpMax, Level);
    grow(SpMax, growthRates.SpMax, Level);
    Hp = HpMax;
    Sp = SpMax;
    for (const auto stat : {&Stats::Ap, &Stats::Dp}) grow(this->*stat, growthRates.*stat, this->*stat);
    growSpeed(Qp, growthRates.Qp, Level);
    for (const auto stat : {&Stats::Ep, &Stats::Htp, &Stats::Cp, &Stats::Mp}) {
        grow(this->*stat, growthRates.*stat, this->*stat);
    }
}

char Character::Evaluation(int score) {
    constexpr std::string_view grades = "GGGFEDCBAS";
    // A score of 75 gives B. Scores under 30 are all G, 90 and more are S, and the clamp keeps
    // negative or very high scores inside the string.
    return grades[std::clamp(score / 10, 0, 9)];
}

int Character::getMoveRange() const {
    constexpr int wideRange = 5;
    return side == Side::Player && pGameEnv->debugWideMoveRange ? wideRange : moveRange;
}

std::shared_ptr<Sprite> Character::getMapAnimation() {
    mapSprite = makeFigure(mapSheetPath);
    setMapAnimation(mapSprite.get(), 0);
    return mapSprite;
}

void Character::setMapAnimation(Sprite* sprite, int frame) const {
    // The value of `mapDirection` is the row of the sheet, so the enum and the sheet must keep the
    // same order.
    if (sprite) showCell(*sprite, mapFrameSize, frame % mapSheetColumns, static_cast<int>(mapDirection));
}

void Character::runMapAnimation() {
    // The middle column comes between the two outer ones, so the stride swings back and forth
    // instead of jumping from the last to the first.
    constexpr int columns[] = {0, 1, 2, 1};
    mapAnimTimer_ += pGameEnv->frameDelta;
    if (mapAnimTimer_ <= walkStepSeconds) return;
    mapAnimTimer_ = 0;
    mapStep_ = (mapStep_ + 1) % static_cast<int>(std::size(columns));
    setMapAnimation(mapSprite.get(), columns[mapStep_]);
}

std::shared_ptr<Sprite> Character::createFaceImageRect(Size size, float scale) {
    auto portrait = std::make_shared<Sprite>(frameOf(facePath));
    const Size sheet = portrait->contentSize();
    // The crop is measured in the sheet's own pixels: a 100 by 100 portrait at scale 0.5 needs 200
    // by 200 of it, centred on `faceFocus`. It is never larger than the sheet.
    const Size crop{std::min(size.width / scale, sheet.width), std::min(size.height / scale, sheet.height)};
    portrait->setTextureRect({faceFocus - crop.center(), crop});
    portrait->setScale(scale);
    return portrait;
}

void Character::updateFaceMotionTime(Sprite* portrait) {
    constexpr float expired = 0.001f;
    // A timer that has already run out returns here, so the plain face is restored once, in the
    // step where the time expires.
    if (faceTimer <= expired) return;
    faceTimer -= pGameEnv->frameDelta;
    if (faceTimer > expired) return;
    setFaceImage(portrait, 0, 0);
    faceIndex = 0;
    faceTimer = 0;
}

std::shared_ptr<Sprite> Character::getAnimation() {
    battleSprite = makeFigure(battleSheetPath);
    showBattleCell(0);
    return battleSprite;
}

void Character::showBattleCell(int frame) {
    // With four columns, frame 6 is column 2 of row 1.
    showCell(*battleSprite, battleFrameSize, frame % battleSheetColumns, frame / battleSheetColumns);
    // A hero's skill may have mirrored the figure on purpose.
    if (side == Side::Enemy) battleSprite->setFlippedX(true);
}

void Character::setAnimation(int frame) {
    // Unlike `showBattleCell` alone, this also moves the frame counter that times the swing.
    animFrame = frame;
    showBattleCell(frame);
}

void Character::setMotionState(BATTLESTATE_e state) {
    motionState = state;
    idleTimer_ = 0;
}

bool Character::advanceAttackFrame() {
    // A swing counts from pose 1 even if the idle motion stopped at 0. True is returned only in
    // the step where the pose changes, which lets the caller start effects and sounds once per
    // swing.
    animFrame = std::max(animFrame, 1);
    animTimer += pGameEnv->frameDelta;
    if (animTimer <= secondsPerPose) return false;
    animTimer = 0;
    ++animFrame;
    return true;
}

bool Character::runAnimation() {
    const bool paralysed = paralysisTime > 0;
    if (paralysed || attackWait > 0) {
        // Being idle makes `runMotion` sway the figure and leave `attackWait` alone, so it is not
        // counted down twice. Paralysis freezes the wait as well.
        motionState = BATTLESTATE_e::Idle;
        if (!paralysed) attackWait -= pGameEnv->frameDelta;
        runMotion();
        return false;
    }
    motionState = BATTLESTATE_e::Attacking;
    if (!advanceAttackFrame()) return false;

    constexpr int rushFrame = 2;
    if (animFrame == hitFrame) startAttackEffect();
    if (animFrame == rushFrame && rushAttack) rush();
    // The sound falls midway through the effect: with a hit at 3 and an end at 7 it plays at 5.
    // These checks come before the end of the swing is tested, so an event on the last count still
    // happens.
    if (animFrame == hitFrame + (effectEndFrame - hitFrame) / 2) PlayAttackSE(attackEffectId);
    if (animFrame < attackFrames) {
        // A rushing fighter holds pose 1 while the counter runs on, as the movement comes from
        // `rush`.
        showBattleCell(rushAttack ? 1 : animFrame);
        return false;
    }
    setAnimation(0);
    attackWait = waitAtSpeed(Qp);
    // A swing of four poses adds two poses of waiting, and one longer than six shortens the wait,
    // possibly below zero. The next line then gives 0.05 seconds, and slowness is added after
    // that, so it always costs its full second.
    if (side == Side::Player) attackWait += static_cast<float>(paddedSwing - attackFrames) * secondsPerPose;
    if (attackWait <= 0) attackWait = shortestWait;
    if (slowTime > 0) attackWait += slowedWait;
    return true;
}

void Character::startAttackEffect() const {
    const float seconds = static_cast<float>(effectEndFrame - hitFrame) * secondsPerPose;
    // The effect's cells share the time from hit to end evenly: four poses of 0.1 seconds and
    // eight cells give 0.05 seconds each.
    const float frameDelay = seconds / static_cast<float>(EffectData::getEffectQty(attackEffectId));
    if (side == Side::Player) {
        createEffectSprite(attackEffectId, {engagedEnemy()->battlePos.x, groundY}, PlayerAttackEffect, false,
                           frameDelay, 1);
        return;
    }
    createEffectSprite(attackEffectId, stanceOf(*engagedPlayer()), EnemyAttackEffect, true, frameDelay, 1);
}

void Character::rush() const {
    // The rush starts at pose 2, so this is the time left until the hit, split 70 to 30 between
    // leap and lunge. The two moves add up to 55 left and no change in height; the last jump names
    // `battlePos` itself, so the figure lands exactly at home.
    const float there = static_cast<float>(hitFrame - 2) * secondsPerPose;
    const float back = static_cast<float>(attackFrames - 2) * secondsPerPose * 0.5f;
    battleSprite->run(sequence(easeOut(1.5f, jumpBy(there * 0.7f, {-5, 15}, 10, 1)), moveBy(there * 0.3f, {-50, -15}),
                               easeOut(2.5f, jumpTo(back, battlePos, 5, 1))));
}

void Character::runMotion() {
    if (motionState == BATTLESTATE_e::Idle) {
        // A swing interrupted by paralysis has a higher frame, so its pose is held and the swing
        // goes on from there later.
        if (animFrame > 1) return;
        idleTimer_ += pGameEnv->frameDelta;
        if (idleTimer_ <= idlePoseSeconds) return;
        idleTimer_ = 0;
        // Switches between poses 0 and 1.
        setAnimation(1 - animFrame);
    } else if (attackWait > 0) {
        attackWait -= pGameEnv->frameDelta;
    } else if (advanceAttackFrame()) {
        if (animFrame < attackFrames) return showBattleCell(rushAttack ? 1 : animFrame);
        setAnimation(0);
        attackWait = waitAtSpeed(Qp);
    }
}

void Character::SkillReset() {
    if (Node* layer = duelLayer()) {
        for (int tag = SkillEffectTag; tag <= LastSkillEffectTag; ++tag) layer->removeChildren(tag);
        layer->removeChildren(CutInBanner);
        layer->removeChildren(CutInEcho);
    }
    engagedPlayer()->battlePos = playerHome;
    engagedEnemy()->battlePos = enemyHome;
    pBattleInfo->counterFlag = false;
    pBattleInfo->shoutText.clear();
    // While skills of the combo remain, the chain's count and damage carry over to the next one.
    if (pBattleInfo->comboIndex >= pBattleInfo->comboCount) {
        if (Node* popups = duelLayer() ? duelLayer()->child(PopupBatch) : nullptr) popups->removeChildren(ChainCounter);
        endChain();
    }
    setAnimation(0);
}

bool Character::GuardSkill() const {
    if (!engagedPlayer() || !engagedEnemy()) return false;
    // The posture that matters is the opponent's, whichever side this fighter is on.
    return (side == Side::Player ? engagedEnemy() : engagedPlayer())->posture == Posture::Defensive;
}

void Character::createDamageSprite(int value, Vec2 position, int baseTag, bool guardCheck, NumberKind kind) const {
    showNumber(value, position, baseTag, kind, guardCheck && GuardSkill());
}

int Character::CalculateSkillDamage(int skillId, Character* playerSide, Character* enemySide) const {
    // This only computes the amount; `ExecuteSkillDamage` applies it. A side left null is taken
    // from the engaged pair, so outside a duel both must be given.
    return skillAmount({.skillId = skillId,
                        .user = *this,
                        .playerSide = playerSide ? *playerSide : *engagedPlayer(),
                        .enemySide = enemySide ? *enemySide : *engagedEnemy(),
                        .duel = inDuel() ? pBattleInfo : nullptr,
                        .guarded = inDuel() && GuardSkill(),
                        .countered = pBattleInfo && pBattleInfo->counterFlag});
}

void Character::ExecuteSkillDamage(int skillId, int damage, Character* playerSide, Character* enemySide) {
    if (!playerSide) playerSide = engagedPlayer();
    if (!enemySide) enemySide = engagedEnemy();
    const SkillType type = SkillData::getType(skillId);
    if (type == SkillType::HealAlly || type == SkillType::HealAround || type == SkillType::HealSelf) {
        // Only a player healing himself is found on `playerSide`; for every other heal the caller
        // passes the one to be healed as `enemySide`. Healing 30 at 90 of 100 stops at 100, and
        // heals do not count as hits.
        Character& healed = type == SkillType::HealSelf && side == Side::Player ? *playerSide : *enemySide;
        healed.Hp = std::min(healed.Hp + damage, healed.HpMax);
        return;
    }

    Character& target = side == Side::Player ? *enemySide : *playerSide;
    const int before = target.Hp;
    if (type != SkillType::Undefined) target.Hp = std::min(std::max(before - damage, 0), target.HpMax);
    // Map skills stay out of the chain, and so does a life absorb that took nothing from the
    // target.
    if (skillId >= firstMapSkill || (skillId == lifeAbsorbSkill && target.Hp >= before)) return;
    ++hitCount;
    // The chain adds the full damage, not the `Hp` lost: 50 against a target with 20 left adds 50.
    chainDamage += damage;
    createComboSprite(hitCount, chainDamage, {side == Side::Player ? 80 : 654, 345}, ChainCounter);
}
