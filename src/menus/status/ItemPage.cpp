#include "menus/status/ItemPage.h"

#include <fmt/core.h>

#include "catalog/ItemData.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Labels.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Dimmer, Backing, Frame, List, Window, Text, CloseButton };

/// With its frame and the description's window below it, the list stands in the middle of the screen, and the balance
/// above it stays in sight.
constexpr Rect view{160, 125, 480, 403};
/// On the frame's top right corner, below the balance.
constexpr Vec2 closeCenter{640, view.maxY() + 10};
/// The list lies over the main page, whose names and calendar must not show through it.
constexpr Rgba backing{14, 16, 46, 236};
/// The frame's margin around the view.
constexpr float margin = 10;
/// Flattened, so that the description's window ends above the bottom of the screen, and narrowed to the list's width.
/// The longest description still fits.
constexpr Vec2 windowScale{0.76f, 0.62f};
constexpr Vec2 windowCenter{400, 57};

}  // namespace

ItemPage::ItemPage(Close close)
    : close_(std::move(close)),
      description_(Util::SetCreateFontLT(*this, "", {150, 65}, Text, 0.75f)),
      closeButton_(Util::addPicture(*this, closePicture, closeCenter, CloseButton)) {
    // The main page waits behind a dimmer until the list closes; its buttons are hidden meanwhile.
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, dimmedOpacity);
    if (Sprite* window = Util::SetCreateSprite(*this, windowPicture, windowCenter, Window)) {
        window->setScale(windowScale.x, windowScale.y);
        // Inside its notched corners, so that they stay the window's own.
        constexpr float inset = 6;
        const Size size{window->contentSize().width * windowScale.x - 2 * inset,
                        window->contentSize().height * windowScale.y - 2 * inset};
        Util::addAt(*this, std::make_shared<ColorLayer>(backing, size),
                    windowCenter - Vec2{size.width, size.height} / 2, Backing);
    }
    Util::addAt(*this, std::make_shared<ColorLayer>(backing, Size{view.width + 2 * margin, view.height + 2 * margin}),
                view.origin() - Vec2{margin, margin}, Backing);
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
