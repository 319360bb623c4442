#pragma once

#include <functional>
#include <string>

#include "state/GameEnv.h"

/// What the player is told of a reward as it is paid.
std::string rewardMessage(const PendingReward& reward);

/// Pays every queued reward, opens a message for each, and saves. `onOk` runs as each message is closed.
void payPendingRewards(const std::function<std::string(const PendingReward&)>& messageFor,
                       const std::function<void()>& onOk);

namespace Util {

/// Pays a reward once in a play-through, and saves that it did; false when it was paid before. With `force` it pays
/// regardless and notes nothing.
bool addPaymentMoney(int rewardId, int amount, bool force);

}  // namespace Util
