/*
 * Builds the two windows for using an item, one listing the inventory and one listing heroes. The
 * constructors do the whole layout from the inventory or party as it stands at that moment. After
 * that a tap goes through a hit test, which turns a scene point into an item or a member, and the
 * result goes back in through `highlight`. The windows neither use items nor change counts; they
 * remember what is highlighted so that their owner can tell a first tap from a second.
 */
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

// The window stands over the middle of the map, between the side buttons and the turn marker, and rests on the hint
// bar at the bottom. It grows upwards with the inventory: the rows, a rule, and the description below them.
constexpr float windowLeft = 160, windowWidth = 480, windowBottom = 58;
constexpr float inset = Util::panelBorder + 6;
constexpr float rowHeight = 35;
constexpr int rowsInSight = 8;
constexpr float descriptionHeight = 56;
constexpr float ruleGap = 10;
constexpr float textScale = 0.75f;
/// Before the label's scale.
constexpr int descriptionWidth = static_cast<int>((windowWidth - 2 * inset - 8) / textScale);

constexpr ScrollList::Metrics rowMetrics{.rowHeight = rowHeight,
                                         .textLeft = 8,
                                         .noteRight = windowWidth - 2 * inset - 20,
                                         .barWidth = windowWidth - 2 * inset - 16,
                                         .barLift = 2,
                                         .spareHeight = 0};

}  // namespace

ItemWindow::ItemWindow(bool usable) {
    // Row n of the list stands for `items_[n]`. This holds because the rows below are built by a
    // second walk over the same inventory, so both loops must keep the same order and skip
    // nothing.
    for (const auto& [item, count] : pGameEnv->items) items_.push_back(item);
    const bool empty = items_.empty();
    // No items still give one row, as room for the notice; 3 items give 3 rows, and 12 give 8 rows
    // in sight.
    const int rowsShown = std::clamp(static_cast<int>(items_.size()), 1, rowsInSight);
    const float listBottom = windowBottom + inset + (empty ? 0 : descriptionHeight + ruleGap);
    const Rect listView{windowLeft + inset, listBottom, windowWidth - 2 * inset, rowHeight * rowsShown};
    // With 3 items the height is 56 + 10 + 3 * 35 = 171, plus the inset twice.
    const Rect box{windowLeft, windowBottom, windowWidth, listView.maxY() + inset - windowBottom};
    Util::addPanel(*this, box, Frame);
    closeButton_ = Util::addPicture(*this, closePicture, {box.maxX() - 8, box.maxY() - 8}, CloseButton);
    // `usable` changes the note and the ink alone. Rows can still be tapped and highlighted, so
    // refusing the use is up to the caller.
    if (!usable)
        Util::SetCreateFontLT(*this, "※アイテムの使用は\n1ターンに1回のみ\nです。", {5, 200}, Content, 0.5f,
                              {255, 32, 128});

    if (empty) {
        Util::SetCreateFont(*this, "アイテムは所持していません", listView.center(), Content, 0.75f,
                            ScrollList::usualInk);
        // `list_` and `description_` stay null from here on. `itemAt` allows for that, `showRow`
        // does not.
        return;
    }
    std::vector<ScrollList::Row> rows;
    for (const auto& [item, count] : pGameEnv->items) {
        rows.push_back({std::string(ItemData::getName(item)), fmt::format("×{}", count),
                        usable ? ScrollList::usualInk : Color{96, 96, 0}});
    }
    list_ = add(std::make_shared<ScrollList>(listView, rowMetrics, rows), Content);
    Util::addPanelRule(*this, {box.center().x, listBottom - ruleGap / 2}, listView.width, Content);
    description_ = Util::SetCreateFontLT(*this, "", {listView.x + 4, listBottom - ruleGap - 4}, Content, textScale,
                                         white, descriptionWidth);
    showRow(0);
}

std::optional<int> ItemWindow::itemAt(Vec2 scenePoint) const {
    const auto row = list_ ? list_->rowAt(scenePoint) : std::nullopt;
    return row ? std::optional(items_[*row]) : std::nullopt;
}

// Expects an item that `itemAt` returned. For an unlisted one the search would end at
// `items_.size()`, a row past the last.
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
    Util::addPanel(*this, box, Frame);
    bar_ = Util::addAt(*this, makeSelectionBar({150, 25}, {32, 192, 192}), center, Highlight);
    closeButton_ = Util::addPicture(*this, closePicture, {700, 450}, CloseButton);
    for (Character* member : party) {
        rows_.push_back(
            {member, Util::SetCreateFont(*this, member->displayName, center, Content, 0.75f, {192, 192, 255})});
        center.y -= 30;
    }
}

// Tests the name labels themselves, so a tap beside a short name gives null even where the bar
// would reach.
Character* MemberWindow::memberAt(Vec2 scenePoint) const {
    for (const auto [member, name] : rows_) {
        if (name->covers(scenePoint)) return member;
    }
    return nullptr;
}

// The member must be one of the party given to the constructor, since the search result is used
// without a check.
void MemberWindow::highlight(Character& member) {
    highlighted_ = &member;
    bar_->setPosition(std::ranges::find(rows_, &member, &Row::member)->name->position());
}
