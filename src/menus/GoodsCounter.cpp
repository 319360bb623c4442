/*
 * Builds the list, the balance and the description for a buying screen, and holds the steps around
 * a purchase that such screens share. After the constructor has laid the parts out, select moves
 * the list's selection and rewrites the description, and showBalance rereads the money from
 * pGameEnv. Nothing here takes payment: offer compares the price with the balance and leaves the
 * rest to the caller's onYes, so the caller has to call showBalance once the money has changed.
 */
#include "menus/GoodsCounter.h"

#include <fmt/core.h>

#include "menus/MenuParts.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Frame, List, Text };

constexpr Rect view{120, 192, 560, 333};
// The window is kept a little short of the layout's bottom, where a screen's edge would cut its frame.
constexpr Vec2 windowCenter{400, 91};
constexpr float windowScale = 0.95f;

}  // namespace

GoodsCounter::GoodsCounter(std::span<const ScrollList::Row> rows, std::string_view guide)
    : list_(add(std::make_shared<ScrollList>(view, ScrollList::goods, rows), List)),
      balance_(Util::SetCreateFontLT(*this, "", {40, 580}, Text, 0.6f, {255, 255, 64})),
      description_(Util::SetCreateFontLT(*this, guide, {58, 140}, Text, 0.75f)) {
    Util::SetCreateSpriteLT(*this, "dia.png", {10, 580}, Frame, 0.5f);
    Util::DrawBox(*this, view.x, view.y, view.width, view.height, Frame);
    Util::SetCreateSprite(*this, windowPicture, windowCenter, Frame, windowScale);
    showBalance();
}

std::string GoodsCounter::caption(const ShopRow& goods) {
    return fmt::format("[欠片×{}]{}", goods.price, goods.name);
}

// A balance equal to the price is enough: with 30 fragments, a price of 30 leads to the question
// and a price of 31 to the message.
void GoodsCounter::offer(const ShopRow& goods, std::string_view question, std::function<void()> onYes) {
    if (pGameEnv->paymentMoney < goods.price) {
        Screen::showMessage("夢の欠片が足りません。", [] { playSound(sound::back); });
    } else {
        Screen::askQuestion(question, std::move(onYes), decline);
    }
    playSound(sound::select);
}

// Both conditions are tested once, at the call. If either fails, the parent gets no child under
// this tag.
void GoodsCounter::addOfferWallButton(Node& parent, int tag, std::function<void()> onClick) {
    if (!pGameEnv->collectionStories.contains(StoryId::FirstDreamAfter)) return;
    if (!NativeBridge::has(NativeBridge::Service::OfferWall)) return;
    Util::addButton(parent, "Image/UI/offer_wall", {730, 570}, tag, std::move(onClick));
}

void GoodsCounter::select(int row, std::string_view description) {
    list_->select(row);
    Util::setMarkedText(*description_, description);
    playSound(sound::select);
}

void GoodsCounter::showBalance() {
    balance_->setText(fmt::format("夢の欠片×{}", pGameEnv->paymentMoney));
}
