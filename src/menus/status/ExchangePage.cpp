/*
 * Trades dream fragments for items from a fixed list of offers. A tap finds a row, whose number is
 * also the index into `offers`, and asks for confirmation. A Yes pays, adds the item, saves, and
 * rebuilds the list to show the new holdings.
 */
#include "menus/status/ExchangePage.h"

#include <fmt/core.h>

#include "catalog/ItemData.h"
#include "menus/GoodsCounter.h"
#include "menus/MenuParts.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;

namespace {

enum Tag { Heading = backdropTag + 1, Counter, Buttons };

struct Offer {
    int item;
    int price;
};

// Rows are built in this order and looked up by the same index, so the list must not be filtered
// or sorted on one side only.
constexpr Offer offers[] = {{4, 15}, {8, 30}, {12, 25}, {16, 50}, {17, 35}};

ShopRow goodsOf(const Offer& offer) {
    return {offer.item, offer.price, ItemData::getName(offer.item), ItemData::getDescription(offer.item)};
}

void PopupBackTitle() {
    requestScene(SceneId::Title);
    playSound(sound::select);
    NativeBridge::queueInterstitial(true);
}

void askToLeaveForTheTitle() {
    // Keeps the question from opening over another popup or the tutorial.
    if (Screen::popupOpen() || Util::isTutorialOpen()) return;
    Screen::askQuestion(
        "夢の欠片は、タイトル画面の\n「ショップ」右上にある\n「欠片を入手」から\n手に入れられます。\nタイトルへ戻ります"
        "か？"
        "\n※セーブしていないデータは\n失われます",
        PopupBackTitle, decline);
}

}  // namespace

ExchangePage::ExchangePage(Close close) {
    Util::SetCreateSprite(*this, "BG/itemshop_bg.jpg", layoutCenter, backdropTag);
    Util::SetCreateFont(*this, "～アイテム交換所～", {400, 570}, Heading, 1, {64, 255, 255});
    addBackButton(*this, GoodsCounter::backButtonAt, Buttons, std::move(close));
    GoodsCounter::addOfferWallButton(*this, Buttons, askToLeaveForTheTitle);
    ReDispScroll();
}

void ExchangePage::ReDispScroll() {
    constexpr std::string_view guide =
        "ここでは、アイテムと夢の欠片を交換できます。\nアイテムは街を探索することで手に入ることがあります。";
    std::vector<ScrollList::Row> rows;
    for (const Offer& offer : offers) {
        rows.push_back(
            {GoodsCounter::caption(goodsOf(offer)), fmt::format("（所持数{}個）", ItemData::getItemCount(offer.item))});
    }
    removeChild(Counter);
    // `counter_` must be replaced whenever the old node is removed, since taps go through it. The
    // new counter also starts without the old one's selection.
    counter_ = Util::addAt(*this, std::make_shared<GoodsCounter>(rows, guide), {}, Counter);
}

void ExchangePage::tapped(Vec2 scenePoint) {
    const auto row = counter_->list().rowAt(scenePoint);
    if (!row) return;
    const ShopRow item = goodsOf(offers[*row]);
    // Tapping the selected row again skips the selection but still asks.
    if (row != counter_->list().selection()) counter_->select(*row, item.description);
    const auto question =
        fmt::format("このアイテムを\n夢の欠片と交換しますか？\n[{}]\n\n必要な夢の欠片:{}個\n※自動でセーブされます。",
                    item.name, item.price);
    // `item` is captured by copy because this function has returned by the time the player
    // answers.
    GoodsCounter::offer(item, question, [this, item] { PopupShopYes(item); });
}

void ExchangePage::PopupShopYes(const ShopRow& item) {
    // The price is taken off as a negative amount, so 30 adds -30. Payment and item both come
    // before the save, so that the slot records the whole trade.
    Util::addPaymentMoney(-item.price);
    ItemData::AddItem(item.id);
    ConfigDataManager::Save(SaveKind::Slot, pGameEnv->currentSaveSlot);
    ReDispScroll();
    playSound(sound::levelUp);
}
