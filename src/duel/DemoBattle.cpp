/*
 * Plays a scripted bout between a strengthened Sota and a goblin, then opens the first day of the
 * story. The constructor places both fighters in pGameEnv, and FrameMove takes them from Create
 * through Battling, Special and Decision to the exit. When the battle clock reaches scriptSecond
 * during Battling, a fixed chain is fired without any tap. The end of the bout and the skip button
 * both leave through beginFirstDay.
 */
#include "duel/DemoBattle.h"

#include <cmath>

#include "duel/SupportRules.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace engine;
using enum RealTimePhase;

namespace {

constexpr int scriptSecond = 3;
constexpr int openingSlot = 4;
// Queued behind the opening skill, so slot 4 is used twice and the chain has four skills.
constexpr int chainedSlots[] = {4, 8, 9};

std::shared_ptr<Character> makeChampion() {
    constexpr int level = 32;
    constexpr int lastLesson = 99;
    auto sota = Util::getCharacter(UnitId::Sota);
    sota->released = true;
    sota->HpMax = sota->SpMax = 999;
    while (sota->Level < level) sota->LevelUp();
    // The bound is inclusive: lessons 0 to 99, a hundred in all.
    for (int lesson = 0; lesson <= lastLesson; ++lesson) sota->MasterSkill(lesson);
    return sota;
}

std::shared_ptr<Character> makeSparringGoblin() {
    auto goblin = Util::getCharacter(MonsterId::Goblin);
    // Replaces the whole Stats part and leaves the rest of the character as created. Hp and Sp are
    // filled afterwards, from the new maxima.
    static_cast<Stats&>(*goblin) = {
        .HpMax = 999, .SpMax = 100, .Ap = 100, .Dp = 100, .Qp = 80, .Ep = 50, .Htp = 50, .Cp = 10, .Mp = 0};
    goblin->Hp = goblin->HpMax;
    goblin->Sp = goblin->SpMax;
    return goblin;
}

void beginFirstDay() {
    GameEnv_t& env = *pGameEnv;
    env.resumeStoryText = false;
    env.worldTime = worldStartTime;
    env.areaId = Area::Home;
    env.halfDayCount = 1;
    env.whichWorld = World::Day;
    env.storySituation = StorySituation::Scenario;
    env.storyId = StoryId::FirstDay;
    // Requested last, when the day, place and story that the next scene is to start from are
    // already set.
    requestScene(SceneId::GameStory, TransitionKind::SlowFade);
}

}  // namespace

DemoBattle::DemoBattle() : DuelCore(tutorialRules) {
    pGameEnv->demoPlayer = makeChampion();
    pGameEnv->demoEnemy = makeSparringGoblin();
}

void DemoBattle::initShow() {
    openStage("BG/parts_2.png", /*withNumbers=*/false);
    // Until that ending has been collected there is no button, and skipButton_ stays null for
    // ProcTouchesEnded to test.
    if (!pGameEnv->collectionStories.contains(StoryId::NormalEnding)) return;
    skipButton_ = Util::addPicture(*view_, "Image/name_panel.png", {715, 29}, ControlsTag);
    Util::SetCreateFont(*view_, "スキップ", {715, 30}, ControlsTag, 0.6f);
}

void DemoBattle::FrameMove() {
    // Kept from before CommonFrameMove, to compare with the clock after it.
    const float before = battleClock_;
    CommonFrameMove();
    // The cast alone would hold for the whole of second 3; passesSecond narrows it to the frame
    // that enters it, say from 2.99 to 3.01.
    const bool scriptDue = passesSecond(before, battleClock_) && static_cast<int>(battleClock_) == scriptSecond;
    switch (phase_) {
    case Create: CreateBattle(); break;
    case Battling: scriptDue ? fireScriptedChain() : BattlingFrameMove(); break;
    case Special: SpecialFrameMove(); break;
    case Decision: DecisionFrameMove(); break;
    default:
        if (LeaveFrameMove()) beginFirstDay();
    }
}

void DemoBattle::CreateBattle() {
    playMusic(music::battle2);
    pBattleInfo->playerSupport = sumOf(setSupportEffect(hero()), &SupportEffect::inTutorial);
    pBattleInfo->enemySupport = sumOf(setSupportEffect(enemy()), &SupportEffect::inTutorial);
    // Goes straight to Battling, with no slide-in, banners or first strike.
    phase_ = Battling;
}

void DemoBattle::fireScriptedChain() {
    beginSpecial(Side::Player, openingSlot);
    for (const int slot : chainedSlots) queueSkill(slot);
    playSound(sound::skillOn);
}

void DemoBattle::DecisionFrameMove() {
    // Set before the outcome is looked at, so this runs once and a lost bout leads on to the story
    // as well.
    phase_ = Leave;
    view_->deleteEffects();
    view_->gauges().BattlingStatus();
    if (outcome_ != DuelResult::EnemyFell) return;
    view_->CreateBalloon(DuelView::Balloon::Shout, "やった！！倒した！！", 2, {255, 24, 24});
    playSound(sound::crush);
}

void DemoBattle::shakeStage(bool shaking, int /*skillPower*/) {
    const double time = pGameEnv->elapsedTime;
    if (shaking) view_->stage().setPosition(DuelView::stageHome + Vec2{std::sin(20 * time), std::cos(30 * time)} * 10);
}

void DemoBattle::ProcTouchesEnded(Touches touches) {
    if (skipButton_ && skipButton_->covers(touches.front().position)) beginFirstDay();
}
