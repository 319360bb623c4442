/*
 * Reads and changes the player's progress, which lives in the shared game environment. Payments
 * and purchases work on one balance, while passed stories go into three separate records that the
 * caller picks. The world's progress is not stored but worked out from those records and the
 * number of clears at each call.
 */
#include "toolkit/Progress.h"

#include <algorithm>
#include <limits>

#include "engine/Services.h"
#include "state/GameEnv.h"
#include "state/Heroes.h"

namespace Util {

std::int64_t createPlayID() {
    const engine::Clock& clock = engine::services().clock;
    const std::tm now = clock.localTime(clock.now());
    // This order keeps the id within 32 bits, and its parity picks map variants.
    std::int64_t id = 0;
    // Each part takes two decimal digits, and tm_mon counts from 0. 15:20:45 on 7 March gives 3,
    // 7, 2, 45 and 20, hence 307024520. The minute comes last and so decides the parity.
    for (const int digits : {now.tm_hour % 12, now.tm_mday, now.tm_mon, now.tm_sec, now.tm_min}) id = id * 100 + digits;
    return id;
}

void setPlayID(std::int64_t id) {
    pGameEnv->playId = id;
}

void addPaymentMoney(int amount) {
    // Added in 64 bits, since the sum of two ints could overflow before the clamp sees it.
    const std::int64_t sum = std::int64_t{pGameEnv->paymentMoney} + amount;
    pGameEnv->paymentMoney = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int getEndingPayment(int storyId) {
    if (storyId == StoryId::NormalEnding || storyId == StoryId::GoodEnding) return 15;
    if (storyId == StoryId::TrueEnding) return 30;
    return storyId >= StoryId::FirstRouteEnding && storyId <= StoryId::LastRouteEnding ? 10 : 0;
}

bool BuyShopContent(int contentId, int price) {
    // Ownership is checked first, so content is never paid for twice. A balance equal to the price
    // is enough and leaves 0.
    if (CheckBuyContent(contentId) || pGameEnv->paymentMoney < price) return false;
    pGameEnv->boughtContents.insert(contentId);
    pGameEnv->paymentMoney -= price;
    return true;
}

bool CheckBuyContent(int contentId) {
    return pGameEnv->boughtContents.contains(contentId);
}

void InsertPassedStory(int storyId, bool toCollection, bool toEverPassed, bool toPassed) {
    if (toCollection) pGameEnv->collectionStories.insert(storyId);
    if (toEverPassed) pGameEnv->everPassedStories.insert(storyId);
    if (toPassed) pGameEnv->passedStories.insert(storyId);
}

float getWorldProgress() {
    const GameEnv_t& env = *pGameEnv;
    // A negative override means that there is none; 0 is a valid one.
    if (env.worldProgressOverride >= 0) return static_cast<float>(env.worldProgressOverride);
    float progress = 0;
    for (const HeroIds& hero : companions) {
        const int chapter = hero.joinChapter;
        // A companion with chapter 0 adds nothing, and a chapter found in both records still
        // counts once.
        if (chapter != 0 && (env.everPassedStories.contains(chapter) || env.passedStories.contains(chapter))) {
            progress += 0.5f;
        }
    }
    if (env.everPassedStories.contains(StoryId::NormalEnding)) progress += 1.5f;
    if (env.everPassedStories.contains(StoryId::GoodEnding)) progress += 2.5f;
    // The first clear adds nothing by itself. Three clears add 3, which with both endings above
    // and four companions makes 3 + 4 + 2 = 9.
    if (env.clearCount >= 1) progress += static_cast<float>(env.clearCount - 1) * 1.5f;
    return std::min(progress, 10.f);
}

}  // namespace Util
