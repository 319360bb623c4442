/*
 * Pays dream fragments by two routes that meet in the one-argument addPaymentMoney: a queue paid
 * in one go with a message for each reward, and a single reward keyed to the play-through.
 */
#include "front/Rewards.h"

#include <fmt/core.h>

#include <utility>

#include "persistence/ConfigDataManager.h"
#include "sound/SoundManager.h"
#include "toolkit/Progress.h"
#include "toolkit/Screen.h"

void payPendingRewards(const std::function<std::string(const PendingReward&)>& messageFor,
                       const std::function<void()>& onOk) {
    if (pGameEnv->pendingRewards.empty()) return;
    // The queue is emptied before the loop starts, so a reward queued meanwhile waits for the next
    // call and none is paid twice.
    for (const PendingReward& reward : std::exchange(pGameEnv->pendingRewards, {})) {
        Util::addPaymentMoney(reward.amount);
        Screen::showMessage(messageFor(reward), onOk);
    }
    playSound(sound::fanfare);
    ConfigDataManager::Save(SaveKind::System);
}

bool Util::addPaymentMoney(int rewardId, int amount, bool force) {
    // Play 7 and reward 3 give the key "7_3"; insert reports false if it is already there. With
    // `force` the insert is never reached.
    if (!force && !pGameEnv->grantedRewardKeys.insert(fmt::format("{}_{}", pGameEnv->playId, rewardId)).second) {
        return false;
    }
    addPaymentMoney(amount);
    if (!force) ConfigDataManager::Save(SaveKind::Common);
    return true;
}

std::string rewardMessage(const PendingReward& reward) {
    const auto thanks = [&](std::string_view deed) {
        return fmt::format("{}\nありがとうございます。\nお礼として夢の欠片を\n{}個プレゼントいたします。", deed,
                           reward.amount);
    };
    switch (reward.kind) {
    case RewardKind::OfferWall: return fmt::format("広告からのボーナスで\n夢の欠片を{}個GETしました", reward.amount);
    case RewardKind::Review: return thanks("レビュー");
    case RewardKind::Follow: return thanks("公式アカウントのフォロー");
    }
    return fmt::format("夢の欠片を{}個GETしました", reward.amount);
}
