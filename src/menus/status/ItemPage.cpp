#include "menus/status/ItemPage.h"

#include <fmt/core.h>

#include "catalog/ItemData.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Labels.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Frame, List, Window, Text, CloseButton };

constexpr Rect view{160, 120, 480, 470};

}  // namespace

ItemPage::ItemPage(Close close)
    : close_(std::move(close)),
      description_(Util::SetCreateFontLT(*this, "", {180, 65}, Text, 0.75f)),
      closeButton_(Util::addPicture(*this, closePicture, {640, 576}, CloseButton)) {
    Util::SetCreateSprite(*this, windowPicture, {400, 50}, Window, 0.85f);
    Util::DrawBox(*this, view.x, view.y, view.width, view.height, Frame);
    std::vector<ScrollList::Row> rows;
    for (const auto& [id, count] : pGameEnv->items) {
        itemIds_.push_back(id);
        rows.push_back({std::string(ItemData::getName(id)), fmt::format("　　×{}個", count)});
    }
    list_ = add(std::make_shared<ScrollList>(view, ScrollList::inventory, rows), List);
    if (rows.empty()) {
        Util::SetCreateFontLT(*this, "アイテムは所持していません", view.origin() + Vec2{30, 300}, Text, 0.75f,
                              ScrollList::usualInk);
    } else {
        select(0);
    }
}

void ItemPage::select(int row) {
    list_->select(row);
    description_->setText(std::string(ItemData::getDescription(itemIds_[row])));
}

void ItemPage::tapped(Vec2 scenePoint) {
    if (closeButton_->covers(scenePoint)) return close_();
    const auto row = list_->rowAt(scenePoint);
    if (!row || row == list_->selection()) return;
    select(*row);
    playSound(sound::select);
}
