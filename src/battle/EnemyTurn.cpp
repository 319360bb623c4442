/*
 * Plays one enemy's action in steps chosen by the shared battlePhase: EnemyPlanning walks,
 * EnemyArrived takes aim, EnemyAiming attacks. target_ carries the planned hero across these
 * calls; null means a walk alone, which ends the action after arrival.
 */
#include "battle/EnemyTurn.h"

#include "battle/EnemyPlan.h"
#include "units/Character.h"

using enum BattleMapPhase;

void EnemyTurn::EnemyTurnAI(Character& enemy) {
    switch (stage_.battlePhase) {
    case EnemyPlanning: setOut(enemy); break;
    case EnemyArrived: takeAim(enemy); break;
    case EnemyAiming: stage_.BattleStart(enemy, *target_); break;
    default: break;
    }
}

void EnemyTurn::setOut(Character& enemy) {
    FieldCamera& camera = stage_.field.camera();
    // The phase stays the same, so a later check plans again once the camera has travelled.
    if (!camera.sees(enemy.tacticsPos)) return camera.travelTo(enemy.tacticsPos);
    const auto plan = planEnemyAction(currentBoard(), enemy);
    if (!plan) return stage_.EndCharaTurnAction(enemy);

    target_ = plan->target;
    if (target_ && enemy.aiType == AiType::Holding) enemy.aiType = AiType::Roused;
    // The callback holds a reference to the enemy, who must exist until the walk ends.
    stage_.setCharaMovement(enemy, plan->destination, plan->path, [this, &enemy] {
        stage_.battlePhase = EnemyArrived;
        if (target_) stage_.DispAttackRange(enemy);
    });
}

void EnemyTurn::takeAim(Character& enemy) {
    if (target_) {
        stage_.battlePhase = EnemyAiming;
        stage_.targetCursor.showAt(target_->tacticsPos);
    } else {
        stage_.battlePhase = EnemyPlanning;
        stage_.EndCharaTurnAction(enemy);
    }
}
