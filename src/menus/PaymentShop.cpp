/*
 * Runs the shop as a chain of checks that starts with a tap. A tap goes through ControlShop, which
 * selects the row or tests ownership and the condition, then to GoodsCounter::offer for the
 * balance, and after a yes to buy, which charges, releases, saves and redraws. What is owned or
 * collected is kept in pGameEnv, so the rows are coloured from there and not from a state of the
 * screen. Pending rewards are paid from FrameMove, once the screen has been open for a moment and
 * is free.
 */
#include "menus/PaymentShop.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "front/Rewards.h"
#include "menus/GoodsCounter.h"
#include "menus/MenuParts.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "state/Heroes.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Popups.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

enum Tag { Counter = backdropTag + 1, BackButton, OfferWallButton };

constexpr float secondsBeforeRewards = 0.5f;

bool collected(int storyId) {
    return pGameEnv->collectionStories.contains(storyId);
}

// Null means that the content is no bonus story, which both callers use as their test.
const BonusStory* bonusOf(int content) {
    const auto* bonus = std::ranges::find(bonusStories, content, &BonusStory::content);
    return bonus == std::end(bonusStories) ? nullptr : bonus;
}

/// A route's ending earns its hero's ultimate skill.
void grantEarnedUltimates() {
    for (const HeroIds& hero : companions) {
        // The price of 0 lets the skill go through the same purchase call as bought contents
        // without costing fragments.
        if (collected(hero.ending)) Util::BuyShopContent(hero.ultimateContent, 0);
    }
}

ScrollList::Row rowOf(const ShopRow& content) {
    return {.text = GoodsCounter::caption(content),
            .color = Util::CheckBuyContent(content.id) ? Color{128, 128, 128} : ScrollList::usualInk};
}

}  // namespace

bool PaymentShop::CheckBuy(int id) {
    if (const BonusStory* bonus = bonusOf(id)) {
        // A bonus story with a prequel needs that prequel to be owned; one whose prequel is 0
        // needs the true ending instead.
        return bonus->prequel != 0 ? Util::CheckBuyContent(bonus->prequel) : collected(StoryId::TrueEnding);
    }
    const auto hero = std::ranges::find(companions, id, &HeroIds::ultimateContent);
    // An ultimate skill is for sale only until its hero's ending is collected, because the ending
    // grants it. An id that matches no companion has no condition, and the test for end() must
    // come first, as hero cannot be dereferenced then.
    return hero == companions.end() || !collected(hero->ending);
}

void PaymentShop::ReleaseContents(int id) {
    if (const BonusStory* bonus = bonusOf(id)) pGameEnv->collectionStories.insert(bonus->story);
}

void PaymentShop::initShow() {
    grantEarnedUltimates();
    addBackdrop("BG/collect2_bg.jpg");
    addBackButton(currentScene(), GoodsCounter::backButtonAt, BackButton, leaveForTitle);
    GoodsCounter::addOfferWallButton(currentScene(), OfferWallButton, Util::openOfferWall);
}

void PaymentShop::InitTransitionFinish() {
    constexpr std::string_view guide =
        "ここでは、夢の欠片と各種追加機能を交換できます。\n夢の欠片はゲームを進めることで入手出来ます。";
    std::vector<ScrollList::Row> rows;
    std::ranges::transform(shopContents(), std::back_inserter(rows), rowOf);
    counter_ = Util::addAt(currentScene(), std::make_shared<GoodsCounter>(rows, guide), {}, Counter);
    // Brings the collection in line with what is already owned. Contents that are no bonus story
    // fall through ReleaseContents without effect.
    for (const int id : pGameEnv->boughtContents) ReleaseContents(id);
}

void PaymentShop::FrameMove() {
    elapsed += pGameEnv->frameDelta;
    // The exchange stands last so that the flag is set only when the other tests pass. A popup
    // that is open at 0.5 seconds delays the announcement until it closes, and does not cancel it.
    if (elapsed > secondsBeforeRewards && acceptsTouches() && !std::exchange(rewardsAnnounced, true))
        announcePendingRewards();
}

void PaymentShop::announcePendingRewards() {
    payPendingRewards(rewardMessage, [this] {
        playSound(sound::back);
        counter_->showBalance();
    });
}

bool PaymentShop::acceptsTouches() const {
    return !popupOpen() && !Util::IsProgressing();
}

void PaymentShop::onTouchEnded(const Touch& touch) {
    if (const auto row = counter_->list().rowAt(touch.position)) ControlShop(*row);
}

void PaymentShop::ControlShop(int row) {
    const sShopData& content = shopContents()[row];
    // The first tap on a row ends here; only a tap on the row that is already selected goes on to
    // the checks below.
    if (counter_->list().selection() != row) return counter_->select(row, content.description);
    if (Util::CheckBuyContent(content.id)) return;
    if (!CheckBuy(content.id)) {
        showMessage("購入条件を満たしていません。", [] { playSound(sound::back); });
        return playSound(sound::select);
    }
    const auto question =
        fmt::format("このコンテンツを\n夢の欠片と交換しますか？\n{}\n\n必要な夢の欠片:{}個",
                    Util::breakBetweenWords(fmt::format("[{}]", content.name), Util::popupTextWidth), content.price);
    GoodsCounter::offer(content, question, [this, row] { buy(row); });
}

void PaymentShop::buy(int row) {
    const sShopData& content = shopContents()[row];
    // If the purchase is refused, nothing is released, saved or redrawn.
    if (!Util::BuyShopContent(content.id, content.price)) return;
    ReleaseContents(content.id);
    ConfigDataManager::Save(SaveKind::Common);
    counter_->showBalance();
    // rowOf asks again whether the content is owned, which is what turns the row grey.
    counter_->list().setRow(row, rowOf(content));
    playSound(sound::levelUp);
}

void PaymentShop::onBack() {
    leaveForTitle();
}
