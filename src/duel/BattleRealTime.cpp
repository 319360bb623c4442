/*
 * Runs a real-time duel as a state machine on phase_, which FrameMove advances frame by frame and
 * touches may redirect. CreateBattle starts the slide-in, whose callbacks lead through Support to
 * FirstAttack; the fight then moves between Battling and Special until Decision or Escape. A win
 * passes through Leave to the result panel, while a loss gets its panel straight from Decision.
 * The tap that finishes the panel sets BackBattleMap, which writes the outcome and the next
 * sub-mode into pBattleInfo.
 */
#include "duel/BattleRealTime.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "duel/DuelOpening.h"
#include "duel/DuelResultPanel.h"
#include "sound/SoundManager.h"
#include "toolkit/Chance.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;
using enum RealTimePhase;

namespace {

constexpr int longestChain = 10;
constexpr float secondsBetweenSkillTaps = 0.25f;
constexpr int linesPerOccasion = 2;
// In the view's local units. Forward spans x 325 to 775 and backward -35 to 215, so no tap can
// match both, and one between them does nothing.
constexpr Rect forwardArea{325, 206, 450, 180};
constexpr Rect backwardArea{-35, 206, 250, 180};

/// The last two frames of its attack.
bool isAboutToStrike(const Character& unit) {
    // With 6 attack frames this holds on frames 4 and 5. The lower bound of 1 keeps frame 0 out of
    // short attacks: with 2 frames only frame 1 counts, with 1 none does.
    return unit.animFrame >= std::max(unit.attackFrames - 2, 1) && unit.animFrame < unit.attackFrames;
}

void showCounterMark(Node& view) {
    Sprite* mark = addBattlePart(view, {832, 0, 96, 32}, {555, 336}, HeroSkillOrder);
    mark->setRotation(30);
    mark->run(sequence(bounceInOut(scaleTo(0.4f, 0.85f)), exponentialInOut(fadeOut(0.25f)), removeSelf()));
}

/// It draws for every slot that it looks at, empty or not.
std::optional<int> chooseEnemySkill(const Character& enemy) {
    for (int slot = 0; slot < skillSlots; ++slot) {
        // The first slot that passes wins, so low slots are favoured: of two affordable skills the
        // first is taken 30 times in 100, the second 21 times. At full SP the first affordable one
        // is certain.
        const bool inclined = Util::chance(30) || enemy.Sp == enemy.SpMax;
        const int id = enemy.skillIds[slot];
        if (inclined && id > 0 && SkillData::getNeedSp(id) <= enemy.Sp) return slot;
    }
    return std::nullopt;
}

void cycleBattleSpeed() {
    float& speed = pGameEnv->battleSpeed;
    speed = speed + BattleSpeeds::step > BattleSpeeds::fastest ? BattleSpeeds::slowest : speed + BattleSpeeds::step;
}

}  // namespace

// This also runs after initShow, so it must leave alone the child pointers that are set there.
void BattleRealTime::Initialize() {
    DuelCore::Initialize();
    result_ = nullptr;
    gainedExp_ = 0;
    inputCooldown_ = 0;
    enemyPostureArmed_ = false;
}

void BattleRealTime::initShow() {
    openStage(stagePictureFor(pBattleInfo->battleKind, pGameEnv->areaId), /*withNumbers=*/true);
    // The view owns these children; the members are plain pointers that last no longer than it
    // keeps them.
    postures_ = view_->add(std::make_shared<PostureMarks>(), PostureMarksTag);
    chips_ = view_->add(std::make_shared<ChainChips>(), ChainChipsTag);
    controls_ = view_->add(std::make_shared<DuelControls>(), ControlsTag);
    skills_ = view_->add(std::make_shared<SkillBar>(hero()), SkillBarTag);
}

void BattleRealTime::FrameMove() {
    // Comes before the pause check, so the controls and gauges stay current while the duel is
    // stopped.
    refreshControls();
    if (phase_ == Stop || Util::isTutorialOpen()) return;
    CommonFrameMove();
    inputCooldown_ -= pGameEnv->frameDelta;
    // Pauses, openings and results do not count towards the time that unlocks the retreat.
    if (phase_ == Battling || phase_ == Special) pBattleInfo->battleElapsed += pGameEnv->frameDelta;
    switch (phase_) {
    case Create: CreateBattle(); break;
    case Battling: BattlingFrameMove(); break;
    case FirstAttack:
    case Special:
        postures_->showGround(false);
        SpecialFrameMove();
        break;
    case Decision: DecisionFrameMove(); break;
    case Leave:
        if (!LeaveFrameMove()) break;
        phase_ = WinResult;
        playMusic(music::result);
        break;
    case WinResult: ResultFrameMove(UnitText::Victory); break;
    case Escape: ResultFrameMove(UnitText::Retreat); break;
    case BackBattleMap:
        pBattleInfo->result = outcome_;
        pBattleInfo->mode = BattleSubMode::GridMap;
        break;
    default: break;
    }
}

void BattleRealTime::refreshControls() const {
    const bool chaining = pBattleInfo->comboCount > 0;
    controls_->refresh(pBattleInfo->battleElapsed, hero().Sp, phase_ == Battling || phase_ == Stop);
    // During a chain hero().Sp still includes the cost of queued skills, so the bar is judged by
    // what they leave over.
    skills_->showAffordable(chaining ? comboSpPool_ : hero().Sp);
    chaining ? view_->gauges().showChainPool(comboSpPool_) : view_->gauges().hideChainPool();
}

void BattleRealTime::CreateBattle() {
    // Taken before any blow lands: the experience for a win or a retreat is reckoned from it.
    enemyStartHp_ = enemy().Hp;
    pauseBgmIndex_ = trackFor(*pBattleInfo, enemy());
    playMusic(Util::getBGMData(pauseBgmIndex_));

    const auto heroRows = setSupportEffect(hero());
    const auto enemyRows = setSupportEffect(enemy());
    pBattleInfo->playerSupport = sumOf(heroRows, &SupportEffect::inDuel);
    pBattleInfo->enemySupport = sumOf(enemyRows, &SupportEffect::inDuel);
    // Leaving Create at once keeps the next frame from setting the duel up again. From here the
    // callbacks, not FrameMove, move the phase on.
    phase_ = StartBattle;
    // The rows are captured by copy because the callback may run after this function has returned.
    slideIn(*view_, pBattleInfo->enemyStarted, [=, this] {
        phase_ = Support;
        showSupportBanners(*view_, heroRows, enemyRows, [this] { StartFirstAttack(); });
    });
}

void BattleRealTime::StartFirstAttack() {
    phase_ = FirstAttack;
    specialUser_ = pBattleInfo->enemyStarted ? Side::Enemy : Side::Player;
    controls_->showFightingControls(true);
    showSkillName(firstStrikeSkill);
    if (pBattleInfo->enemyStarted) return;
    view_->CreateBalloon(DuelView::Balloon::Shout, drawLine(UnitText::FirstStrike, linesPerOccasion), 1.5f);
}

void BattleRealTime::endFighting() {
    controls_->showFightingControls(false);
    skills_->setVisible(false);
}

void BattleRealTime::DecisionFrameMove() {
    view_->gauges().BattlingStatus();
    // After a loss the phase stays at Decision until the panel is tapped away; without this check
    // every frame would add another panel.
    if (result_) return;
    endFighting();
    postures_->showGround(false);
    view_->deleteEffects();
    for (const int tag : {LevelTextTag, SkillNameTag}) view_->removeChildren(tag);

    if (outcome_ == DuelResult::EnemyFell) {
        phase_ = Leave;
        gainedExp_ = experienceForWin(hero(), enemy(), enemyStartHp_);
        playSound(sound::crush);
    } else {
        const bool final = hero().incapacitatedOnce && pGameEnv->areaId == Area::School;
        const std::string_view line = hero().unitTexts[final ? UnitText::Death : UnitText::Defeat];
        result_ = view_->add(std::make_shared<DuelResultPanel>(outcome_, line, 0), DuelResultTag);
        playSound(sound::dead);
    }
}

void BattleRealTime::ResultFrameMove(int firstLine) {
    // A level-up refills the hero while the lines are read, and the bars say so.
    view_->gauges().BattlingStatus();
    // The first call goes on to make the panel; later ones go on only while its count is running.
    // gainedExp_ is read at that first call, so it must be set before the phase becomes WinResult
    // or Escape.
    if (result_ && !result_->counting()) return;
    // Only the first line is shown, but the later draws come before those of the spoils.
    const std::string_view line = drawLine(firstLine, linesPerOccasion);
    if (!result_) result_ = view_->add(std::make_shared<DuelResultPanel>(outcome_, line, gainedExp_), DuelResultTag);
    result_->ResultExpDirection();
}

void BattleRealTime::ProcTouchesBegan(Touches touches) {
    if (Util::isTutorialOpen()) return;
    controls_->press(touches.front().position);
    skills_->press(touches.front().position);
}

void BattleRealTime::ProcTouchesMoved(Touches touches) {
    if (!Util::isTutorialOpen()) skills_->drag(touches);
}

void BattleRealTime::ProcTouchesEnded(Touches touches) {
    const Vec2 point = touches.front().position;
    // Both get their release before the tutorial is checked, so a press begun before its window
    // opened is still ended.
    const auto control = controls_->release(point);
    const auto slot = skills_->release(point);
    if (Util::isTutorialOpen()) {
        Util::TutorialControl(point);
    } else if (control && (!result_ || control == Control::Speed)) {
        // Over the result only the speed still does anything; the grey pause button is read past like the rest.
        useControl(*control);
    } else if (phase_ == Stop) {
        // The panel exists exactly while the phase is Stop: useControl adds and removes it along
        // with the phase. Skill slots are not reached from here, so none fires during a pause.
        view_->child<PausePanel>(PauseTag)->tap(point);
    } else if (result_) {
        if (phase_ != BackBattleMap && result_->tap()) phase_ = BackBattleMap;
        // The refill of a level-up is told on the second page at the earliest, and the bars agree by then.
        view_->gauges().settle();
    } else if (slot) {
        tapSkill(*slot);
    } else if (phase_ == Battling && !skills_->swiped() && !controls_->controlAt(point)) {
        // A finger that swiped the skill bar, or lifts over a control it did not press, must not
        // change the posture.
        tapField(point);
    }
}

void BattleRealTime::useControl(Control control) {
    if (control == Control::Speed) return cycleBattleSpeed();
    if (control == Control::Stop && phase_ == Stop) {
        // Pausing is accepted only in Battling, so there is no earlier phase to remember.
        phase_ = Battling;
        return view_->removeChild(PauseTag);
    }
    if (phase_ != Battling) return;
    if (control == Control::Stop) {
        phase_ = Stop;
        Util::addAt(*view_, std::make_shared<PausePanel>(pauseBgmIndex_), {}, PauseTag);
        view_->deleteEffectAndDamage();
    } else if (control == Control::FirstAid) {
        ExeRest();
    } else if (pBattleInfo->battleElapsed >= secondsBeforeRetreat) {
        phase_ = Escape;
        // Pays for the damage done: an enemy that began at 300 HP and has 180 left counts as 120.
        gainedExp_ = experienceForRetreat(enemyStartHp_ - enemy().Hp);
        endFighting();
        playSound(sound::decideShort);
    }
}

void BattleRealTime::tapSkill(int slot) {
    const int cost = skills_->costOf(slot);
    if (inputCooldown_ > 0 || hero().Sp < cost) return;
    if (phase_ == Battling) {
        // Judged on the enemy's frame at the moment of the tap, before beginSpecial starts the
        // skill.
        pBattleInfo->counterFlag = isAboutToStrike(enemy());
        if (pBattleInfo->counterFlag) showCounterMark(*view_);
        beginSpecial(Side::Player, slot);
        // Read after beginSpecial, so that whatever the opening skill has already spent is not
        // offered again.
        comboSpPool_ = hero().Sp;
    } else {
        const bool heroActs = phase_ == Special && specialUser_ == Side::Player;
        // Each queued skill reserves its cost now and is paid for in ExeSkill. With 60 in the pool
        // and skills of 25, two fit and leave 10; the third is refused.
        if (!heroActs || comboSpPool_ < cost || pBattleInfo->comboCount >= longestChain) return;
        queueSkill(slot);
        chips_->push(hero().skillIds[slot]);
        comboSpPool_ -= cost;
    }
    // Only an accepted tap gets here; a refused one costs no waiting time.
    inputCooldown_ = secondsBetweenSkillTaps;
    playSound(sound::skillOn);
}

void BattleRealTime::tapField(Vec2 point) {
    if (forwardArea.contains(view_->toLocal(point))) PositionSwitch(hero(), +1);
    if (backwardArea.contains(view_->toLocal(point))) PositionSwitch(hero(), -1);
}

void BattleRealTime::ExeRest() {
    if (hero().Sp < firstAidCost || hero().Hp >= hero().HpMax) return;
    hero().Sp -= firstAidCost;
    heal(hero(), {.percent = hero().posture == Posture::Defensive ? 8 : 5, .cap = 50});
    playSound(sound::heal);
}

// Steps past either end are clamped and stay silent. Zero steps are useful too: they redraw the
// marks and put an enemy back on its stance.
void BattleRealTime::PositionSwitch(Character& unit, int steps) {
    const int posture = std::clamp(static_cast<int>(unit.posture) + steps, 0, static_cast<int>(Posture::Offensive));
    if (unit.posture != Posture{posture}) playSound(sound::next);
    unit.posture = Posture{posture};
    postures_->redraw(unit);
    if (unit.side == Side::Player) return;
    unit.battlePos = stanceOf(unit);
    // A movement still running would carry the sprite away from the new position.
    unit.battleSprite->stopAllActions();
    unit.battleSprite->setPosition(unit.battlePos);
}

void BattleRealTime::ExeSkill(int slot) {
    if (!pGameEnv->debugInfiniteSp) hero().Sp -= skills_->costOf(slot);
    // Comparing the levels before and after this use celebrates only the use that crosses a
    // threshold.
    const int uses = ++hero().skillExp[slot];
    if (SkillData::getSkillLevel(uses) != SkillData::getSkillLevel(uses - 1)) skills_->celebrateLevelUp(slot);
    showSkillName(hero().skillIds[slot]);
    DuelCore::ExeSkill(slot);
}

void BattleRealTime::beforeEnemyAttack() {
    enemyPostureArmed_ = Util::rand() % 10 == 0;
}

void BattleRealTime::enemyDecides() {
    // The armed flag is consumed only once the enemy is waiting, and one step in three is zero, so
    // about one attack in fifteen brings an attempt to change posture.
    if (enemy().attackWait > 0 && std::exchange(enemyPostureArmed_, false)) {
        if (const int steps = Util::rand() % 3 - 1; steps != 0) PositionSwitch(enemy(), steps);
    }
    // Skills are drawn for once per whole second of the clock, as when it goes from 4.98 to 5.01;
    // drawing every frame would tie the odds to the frame rate.
    if (enemy().paralysisTime > 0 || !passesSecond(battleClock_ - pGameEnv->frameDelta, battleClock_)) return;
    const auto slot = chooseEnemySkill(enemy());
    if (!slot) return;
    enemy().Sp -= SkillData::getNeedSp(enemy().skillIds[*slot]);
    beginSpecial(Side::Enemy, *slot);
    showSkillName(enemy().skillIds[*slot]);
    playSound(sound::counter);
}

void BattleRealTime::shakeStage(bool shaking, int skillPower) {
    const double time = pGameEnv->elapsedTime;
    // Integer steps: power 180 swings the stage by 11 and the screen by 2. Without shaking both
    // swings are 0, which brings stage and view back to rest.
    const int stageSwing = shaking ? std::clamp(skillPower / 30 + 5, 5, 20) : 0;
    const int screenSwing = shaking ? std::clamp((skillPower - 100) / 40, 0, 4) : 0;
    view_->stage().setPosition(DuelView::stageHome +
                               Vec2{std::sin(30 * time) * stageSwing, std::cos(40 * time) * stageSwing});
    view_->setPosition(Util::toScene({std::sin(20 * time) * screenSwing, std::cos(30 * time) * screenSwing}));
}

void BattleRealTime::onSpecialEnded(bool firstStrike) {
    view_->removeChildren(SkillNameTag);
    chips_->clear();
    postures_->showGround(true);
    PositionSwitch(enemy(), 0);
    enemyPostureArmed_ = false;
    inputCooldown_ = 0;
    // If the first call returns true, the lesson on skill rows waits for a later first strike.
    if (firstStrike && !Util::showTutorialOnce(Tutorial::Duel) && skills_->hasSecondRow()) {
        Util::showTutorialOnce(Tutorial::SkillRows);
    }
}

void BattleRealTime::showSkillName(int skillId) const {
    constexpr Vec2 center{400, 560};
    constexpr float room = 205;
    view_->removeChildren(SkillNameTag);
    Util::SetCreateSprite(*view_, windowPicture, center, SkillNameTag, 0.3f);
    Label* name = Util::SetCreateFont(*view_, SkillData::getSkillName(skillId), center, SkillNameTag);
    // Long names shrink to fit: a width of 400 gives 0.5125, while one of 200 stays at the limit
    // of 0.75.
    name->setScale(std::min(0.75f, room / name->contentSize().width));
}
