/*
 * Runs the parts of a duel that its variants share, one frame per call, while the derived class
 * chooses which frame method to call. Initialize clears the state and openStage builds the view,
 * which the other steps need until deleteShow drops it. Blows are traded in BattlingFrameMove
 * until someone falls or beginSpecial switches to a skill; SpecialFrameMove then plays that skill
 * and the queued ones and returns to Battling or goes on to Decision. The combo counters in
 * pBattleInfo index chainQueue_, so they are changed and cleared together.
 */
#include "duel/DuelCore.h"

#include <algorithm>
#include <utility>

#include "engine/Action.h"
#include "toolkit/Chance.h"
#include "toolkit/Layout.h"

using namespace engine;
using enum RealTimePhase;

namespace {

// Both UnitText::Attack and UnitText::Hurt must be followed by this many lines, as drawLine picks
// an offset from 0 to 5.
constexpr int criesPerKind = 6;
constexpr Color shadedStage{128, 128, 128};

void placeFigure(const Character& unit, Vec2 position) {
    unit.battleSprite->setPosition(position);
    unit.battleSprite->setRotation(unit.battleRotation);
}

// An expired timer is set back to inactive, so idle timers do not drift further down with each
// frame.
void countDownStatuses(Character& unit) {
    for (const auto timer : statusTimers) {
        unit.*timer -= pGameEnv->frameDelta;
        if (unit.*timer < 0) unit.*timer = inactive;
    }
}

}  // namespace

void DuelCore::Initialize() {
    phase_ = Create;
    outcome_ = DuelResult::Retreated;
    battleClock_ = 0;
    leaveTimer_ = inactive;
    chainQueue_.clear();
    BattleInfo& battle = *pBattleInfo;
    battle.comboCount = battle.comboIndex = 0;
    battle.counterFlag = false;
    battle.battleElapsed = 0;
    battle.playerSupport = battle.enemySupport = {};
}

void DuelCore::deleteShow() {
    currentScene().removeChild(DuelLayer);
    view_ = nullptr;
}

std::string_view DuelCore::drawLine(int first, int count) {
    return hero().unitTexts[first + Util::rand() % count];
}

void DuelCore::openStage(std::string_view stagePicture, bool withNumbers) {
    if (pGameEnv->debugInfiniteSp) hero().Sp = hero().SpMax;
    for (Character* unit : {&hero(), &enemy()}) {
        // Assigns only the StatusTimers base of the unit, which ends leftover statuses and leaves
        // HP, SP and skills alone.
        static_cast<StatusTimers&>(*unit) = {};
        unit->posture = Posture::Balanced;
    }
    // Has to come before CharaStateReset, which already uses view_.
    view_ = Util::addAt(currentScene(), std::make_shared<DuelView>(stagePicture, withNumbers), {}, DuelLayer);
    CharaStateReset();
}

void DuelCore::CharaStateReset() {
    hero().battlePos = playerHome;
    enemy().battlePos = enemyHome;
    view_->deleteEffectAndDamage();
    for (Character* unit : {&hero(), &enemy()}) {
        unit->setAnimation(0);
        unit->setMotionState(Character::BATTLESTATE_e::Idle);
    }
}

void DuelCore::CommonFrameMove() {
    battleClock_ += pGameEnv->frameDelta;
    view_->showStatusIcons();
}

// The hero acts first, and each half ends with a check for a fall, so an enemy felled by the
// hero's blow does not strike back. The timers run down only at the end, because tickStatuses
// looks ahead from their values before this frame.
void DuelCore::BattlingFrameMove() {
    hero().updateFaceMotionTime(view_->playerFace());
    placeFigure(hero(), stanceOf(hero()));
    if (hero().runAnimation()) attack(hero(), enemy());
    tickStatuses(hero());
    if (decideIfFallen(Side::Enemy)) return;

    if (enemy().runAnimation()) {
        beforeEnemyAttack();
        attack(enemy(), hero());
    } else {
        enemyDecides();
    }
    tickStatuses(enemy());
    if (decideIfFallen(Side::Player)) return;

    view_->gauges().BattlingStatus();
    countDownStatuses(hero());
    countDownStatuses(enemy());
}

void DuelCore::attack(Character& attacker, Character& defender) {
    const bool byHero = attacker.side == Side::Player;
    const Hit hit = CalculateDamage(rules_, *pBattleInfo, attacker, defender);
    DuelView::showHit(hit, attacker, defender);
    hero().setFaceImage(view_->playerFace(), byHero ? Expression::Fierce : Expression::Hurt, 0.2f);
    // Only critical hits that do damage draw a cry, and the hero's groan also depends on the
    // rules.
    if (!hit.critical || hit.damage == 0) return;
    if (byHero) {
        view_->CreateBalloon(DuelView::Balloon::Shout, drawLine(UnitText::Attack, criesPerKind));
    } else if (rules_.heroCriesOut) {
        view_->CreateBalloon(DuelView::Balloon::Groan, drawLine(UnitText::Hurt, criesPerKind));
    }
}

// Heals no more than is missing and shows that amount: at 95 of 100 HP a share of 10 gives 5.
void DuelCore::heal(Character& unit, HpShare share) {
    const int points = std::min(share.of(unit), unit.HpMax - unit.Hp);
    unit.Hp += points;
    DuelView::showHpChange(unit, points, NumberKind::Heal);
}

void DuelCore::tickStatuses(Character& unit) const {
    const auto ticks = [](float timer) { return timer > 0 && passesSecond(timer, timer - pGameEnv->frameDelta); };
    const auto drain = [&](HpShare share) {
        // Capped at the remaining HP, so a drain can kill but never takes HP below 0.
        const int points = std::min(share.of(unit), unit.Hp);
        unit.Hp -= points;
        DuelView::showHpChange(unit, points, NumberKind::Poison);
    };
    if (ticks(unit.regenTime)) heal(unit, rules_.regeneration);
    if (ticks(unit.poisonTime)) drain(rules_.poison);
    if (ticks(unit.focusTime)) drain(unit.side == Side::Player ? rules_.heroFocus : rules_.enemyFocus);
}

// If the hero's blow fells the enemy in the frame in which poison fells him, the check for
// Side::Enemy makes it a win; with Side::Player the same state is a loss. While both stand, phase
// and outcome are left as they are.
bool DuelCore::decideIfFallen(Side first) {
    const bool heroFell = !hero().getAlive();
    const bool enemyFell = !enemy().getAlive();
    if (!heroFell && !enemyFell) return false;
    const bool lost = first == Side::Player ? heroFell : !enemyFell;
    outcome_ = lost ? DuelResult::PlayerFell : DuelResult::EnemyFell;
    phase_ = Decision;
    return true;
}

void DuelCore::beginSpecial(Side user, int slot) {
    phase_ = Special;
    specialUser_ = user;
    runningSkillSlot_ = slot;
    if (user == Side::Player) ExeSkill(slot);
    CharaStateReset();
}

void DuelCore::queueSkill(int slot) {
    chainQueue_.push_back(slot);
    ++pBattleInfo->comboCount;
}

void DuelCore::ExeSkill(int /*slot*/) {
    view_->CreateBalloon(DuelView::Balloon::Shout, drawLine(UnitText::Attack, criesPerKind));
    view_->deleteEffectAndDamage();
}

void DuelCore::SpecialFrameMove() {
    // Kept in a local because endSpecial changes phase_ before onSpecialEnded needs the answer.
    const bool firstStrike = phase_ == FirstAttack;
    const bool byHero = specialUser_ == Side::Player;
    Character& user = byHero ? hero() : enemy();
    const bool done = firstStrike ? user.FirstAttack() : user.SkillExe(runningSkillSlot_);
    (byHero ? enemy() : hero()).runMotion();
    if (byHero && hero().battleSprite->z() < HeroSkillOrder) hero().battleSprite->setZ(HeroSkillOrder);
    hero().setFaceImage(view_->playerFace(), byHero ? Expression::Fierce : Expression::Calm, 0);
    // Taking the text out empties it, so one shout makes one balloon and not one per frame.
    if (const std::string shout = std::exchange(pBattleInfo->shoutText, {}); !shout.empty()) {
        view_->CreateBalloon(DuelView::Balloon::Shout, shout, 1, {255, 0, 0});
    }

    // Must stay ahead of endSpecial, which turns the stage white again on the last frame.
    view_->stage().setColor(shadedStage);
    shakeStage(hero().hitActive || enemy().hitActive,
               firstStrike ? SkillData::getVolume(firstStrikeSkill)
                           : SkillData::getVolume(user.skillIds[runningSkillSlot_], user.skillExp[runningSkillSlot_]));
    // A queued skill keeps the phase going. The hook runs even if endSpecial has just found a fall
    // and set Decision.
    if (done && !continueChain()) {
        user.endChain();
        endSpecial();
        onSpecialEnded(firstStrike);
    }
    for (const Character* unit : {&hero(), &enemy()}) placeFigure(*unit, unit->battlePos);
    view_->gauges().BattlingStatus();
}

// comboIndex is the next queue entry to run. With slots 2 and 0 queued and the index at 0, two
// calls start 2 and then 0, and the third returns false. A fall on either side drops the rest of
// the chain.
bool DuelCore::continueChain() {
    if (!hero().getAlive() || !enemy().getAlive() || pBattleInfo->comboIndex >= pBattleInfo->comboCount) return false;
    runningSkillSlot_ = chainQueue_[pBattleInfo->comboIndex++];
    ExeSkill(runningSkillSlot_);
    onChainAdvanced();
    return true;
}

void DuelCore::endSpecial() {
    // Set before the closing decideIfFallen, which may replace it with Decision; the other way
    // round the duel would go on with a fallen unit.
    phase_ = Battling;
    chainQueue_.clear();
    pBattleInfo->comboCount = pBattleInfo->comboIndex = 0;
    hero().battleSprite->setZ(PlayerSprite);
    hero().setFaceImage(view_->playerFace(), Expression::Calm, 0);
    view_->removeChildren(SkillEffectTag);
    view_->child(PopupBatch)->removeChildren(ChainCounter);
    view_->setPosition(Util::toScene({}));
    view_->stage().setPosition(DuelView::stageHome);
    view_->stage().setColor(white);
    decideIfFallen(Side::Player);
}

// The first call only starts the clock and, after a win, the fade. The 2.5 seconds leave a quarter
// second after the fade of 2.25 ends.
bool DuelCore::LeaveFrameMove() {
    view_->gauges().BattlingStatus();
    if (leaveTimer_ >= 0) {
        leaveTimer_ += pGameEnv->frameDelta;
    } else {
        leaveTimer_ = 0;
        if (outcome_ == DuelResult::EnemyFell) enemy().battleSprite->run(sineInOut(fadeOut(2.25f)));
    }
    return leaveTimer_ > 2.5f;
}
