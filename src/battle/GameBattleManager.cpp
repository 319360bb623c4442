/*
 * Runs a battle as a small state machine over the mode in the battle record. Sub-screens ask for a
 * change by writing that mode; the next `FrameMove` sees that it differs from `lastMode_` and
 * makes the switch. Until then no sub-screen is active, so input and frames reach none of them.
 */
#include "battle/GameBattleManager.h"

#include <utility>

#include "battle/BattleMap.h"
#include "battle/BattleMapGenerate.h"
#include "battle/BattleMapSetPosition.h"
#include "battle/BattleSetup.h"
#include "duel/BattleRealTime.h"
#include "duel/DemoBattle.h"
#include "toolkit/Overlays.h"
#include "toolkit/ScreenEffecter.h"

using enum BattleSubMode;

GameBattleManager::GameBattleManager() {
    GameEnv_t& env = *pGameEnv;
    pBattleInfo = &battle_;
    // The start mode is used up: reading it puts `Placement` back for the next battle. The
    // tutorial duel leaves it untouched.
    battle_.mode = env.sceneId == SceneId::DemoBattle ? TutorialDuel : std::exchange(env.battleStartMode, Placement);
    // Equal from the start, so the first frame makes no switch and `initShow` opens the first
    // sub-screen.
    lastMode_ = battle_.mode;
    if (battle_.mode == Placement) setEnemyData(env.areaId);
    battle_.battleKind = battleKindOf(env);
    BattleMapGenerate::MapGenerate(battle_, env.areaId,
                                   BattleMapGenerate::variantOf(env.clearCount, env.halfDayCount, env.playId));

    map_ = std::make_unique<BattleMap>();
    duel_ = std::make_unique<BattleRealTime>();
    tutorialDuel_ = std::make_unique<DemoBattle>();
    deployment_ = std::make_unique<BattleMapSetPosition>();
    map_->Initialize();
    duel_->Initialize();
    tutorialDuel_->Initialize();
    deployment_->Initialize();
}

// This body runs before the members are destroyed, so the sub-screens must not count on
// `pBattleInfo` in their own destructors.
GameBattleManager::~GameBattleManager() {
    // The next battle may have begun during the transition from this one.
    if (pBattleInfo == &battle_) pBattleInfo = nullptr;
}

BattleSubScreen* GameBattleManager::activeScreen() const {
    if (battle_.mode != lastMode_) return nullptr;
    switch (battle_.mode) {
    case Placement: return deployment_.get();
    case GridMap: return map_.get();
    case Duel: return duel_.get();
    case TutorialDuel: return tutorialDuel_.get();
    default: return nullptr;
    }
}

void GameBattleManager::initShow() {
    if (BattleSubScreen* screen = activeScreen()) screen->initShow();
    Util::createBackGroundFit();
}

void GameBattleManager::FrameMove() {
    if (battle_.mode != lastMode_) enterMode();
    pGameEnv->speedUpActive = battle_.mode == Duel || battle_.mode == TutorialDuel;
    if (BattleSubScreen* screen = activeScreen()) screen->FrameMove();
}

void GameBattleManager::enterMode() {
    // Must come first, because `activeScreen` gives null while the two modes differ.
    lastMode_ = battle_.mode;
    if (battle_.mode == PlacementFinished) {
        map_->initShow();
        deployment_->deleteShow();
        // Both are set together, so the next frame does not take this for a return from a duel and
        // run the branch below.
        lastMode_ = battle_.mode = GridMap;
    } else if (battle_.mode == GridMap) {
        map_->ProcBackScene();
        duel_->deleteShow();
    } else if (BattleSubScreen* screen = activeScreen()) {
        screen->initShow();
        screen->Initialize();
    }
}

void GameBattleManager::touchesBegan(Touches touches) {
    ScreenEffecter::TouchBegan(touches.front());
    if (BattleSubScreen* screen = listener()) screen->ProcTouchesBegan(touches);
}

void GameBattleManager::touchesMoved(Touches touches) {
    ScreenEffecter::TouchMoved(touches.front());
    if (BattleSubScreen* screen = listener()) screen->ProcTouchesMoved(touches);
}

void GameBattleManager::touchesEnded(Touches touches) {
    // What a turn has done since it saved itself at its start would be lost.
    pGameEnv->unsavedPlay = true;
    if (BattleSubScreen* screen = listener()) screen->ProcTouchesEnded(touches);
}

bool GameBattleManager::wheelTurned(engine::Vec2, float notches) {
    BattleSubScreen* screen = listener();
    if (screen) screen->ProcWheelTurned(notches);
    // True only when a sub-screen was there to take the turn of the wheel.
    return screen != nullptr;
}

void GameBattleManager::entryTransitionFinished() {
    if (BattleSubScreen* screen = activeScreen()) screen->ProcEnterTransitionDidFinish();
}

void GameBattleManager::exitTransitionStarted() {
    pGameEnv->speedUpActive = false;
    // Asks `activeScreen` and not `listener`, which is null while the scene is leaving.
    if (BattleSubScreen* screen = activeScreen()) screen->ProcExitTransitionDidStart();
}
