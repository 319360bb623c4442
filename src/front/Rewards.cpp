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
    for (const PendingReward& reward : std::exchange(pGameEnv->pendingRewards, {})) {
        Util::addPaymentMoney(reward.amount);
        Screen::showMessage(messageFor(reward), onOk);
    }
    playSound(sound::fanfare);
    ConfigDataManager::Save(SaveKind::System);
}

bool Util::addPaymentMoney(int rewardId, int amount, bool force) {
    if (!force && !pGameEnv->grantedRewardKeys.insert(fmt::format("{}_{}", pGameEnv->playId, rewardId)).second) {
        return false;
    }
    addPaymentMoney(amount);
    if (!force) ConfigDataManager::Save(SaveKind::Common);
    return true;
}
