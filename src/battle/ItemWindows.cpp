#include "battle/ItemWindows.h"

#include <fmt/format.h>

#include <algorithm>

#include "catalog/ItemData.h"
#include "toolkit/Labels.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Frame, Window, Content, Highlight, CloseButton };

constexpr Rect listView{160, 210, 480, 380};

}  // namespace

ItemWindow::ItemWindow(bool usable) {
    Util::DrawBox(*this, listView.x, listView.y, listView.width, listView.height, Frame);
    Util::SetCreateSprite(*this, windowPicture, {400, 130}, Window, 0.85f);
    description_ = Util::SetCreateFontLT(*this, "", {180, 145}, Content, 0.75f);
    // On the top edge of the list, clear of the turn marker in the corner.
    closeButton_ = Util::addPicture(*this, closePicture, {570, 586}, CloseButton);
    if (!usable)
        Util::SetCreateFontLT(*this, "※アイテムの使用は\n1ターンに1回のみ\nです。", {5, 200}, Content, 0.5f,
                              {255, 32, 128});

    std::vector<ScrollList::Row> rows;
    for (const auto& [item, count] : pGameEnv->items) {
        items_.push_back(item);
        rows.push_back({std::string(ItemData::getName(item)), fmt::format("×{}", count),
                        usable ? ScrollList::usualInk : Color{96, 96, 0}});
    }
    list_ = add(std::make_shared<ScrollList>(listView, ScrollList::inventory, rows), Content);
    if (rows.empty()) {
        Util::SetCreateFontLT(*this, "アイテムは所持していません", listView.origin() + Vec2{30, 300}, Content, 0.75f,
                              ScrollList::usualInk);
    } else {
        showRow(0);
    }
}

std::optional<int> ItemWindow::itemAt(Vec2 scenePoint) const {
    const auto row = list_->rowAt(scenePoint);
    return row ? std::optional(items_[*row]) : std::nullopt;
}

void ItemWindow::highlight(int item) {
    highlighted_ = item;
    showRow(static_cast<int>(std::ranges::find(items_, item) - items_.begin()));
}

void ItemWindow::showRow(int row) {
    list_->select(row);
    description_->setText(std::string(ItemData::getDescription(items_[row])));
}

MemberWindow::MemberWindow(const Units& party) {
    Vec2 center{620, 430};
    constexpr Rect box{520, 200, 180, 260};
    // The frame's own backing would let the item list show through the names.
    Util::addAt(*this, std::make_shared<ColorLayer>(withOpacity(black, opaque), box.size()), box.origin(), Frame);
    Util::DrawBox(*this, box.x, box.y, box.width, box.height, Frame, 0, true);
    bar_ = Util::addAt(*this, makeSelectionBar({150, 25}, {32, 192, 192}), center, Highlight);
    closeButton_ = Util::addPicture(*this, closePicture, {700, 450}, CloseButton);
    for (Character* member : party) {
        rows_.push_back(
            {member, Util::SetCreateFont(*this, member->displayName, center, Content, 0.75f, {192, 192, 255})});
        center.y -= 30;
    }
}

Character* MemberWindow::memberAt(Vec2 scenePoint) const {
    for (const auto [member, name] : rows_) {
        if (name->covers(scenePoint)) return member;
    }
    return nullptr;
}

void MemberWindow::highlight(Character& member) {
    highlighted_ = &member;
    bar_->setPosition(std::ranges::find(rows_, &member, &Row::member)->name->position());
}
