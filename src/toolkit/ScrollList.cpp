#include "toolkit/ScrollList.h"

#include <cmath>

#include "engine/Action.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/ScrollBarView.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;

namespace {

// The bar is drawn over the rows, whose text shows through it as it blinks.
enum Tag { RowText, SelectionBar };

constexpr float textScale = 0.75f;
constexpr float barHeight = 30;
constexpr Color barColor{32, 64, 192};

}  // namespace

std::shared_ptr<Sprite> makeSelectionBar(Size size, Color color) {
    auto bar = std::make_shared<Sprite>(frameOf(filterPicture));
    bar->setScale(size.width / filterPictureSide, size.height / filterPictureSide);
    bar->setColor(color);
    bar->setOpacity(0);
    bar->run(repeatForever(sequence(sineInOut(fadeTo(0.5f, 128)), sineInOut(fadeOut(0.5f)))));
    return bar;
}

ScrollList::ScrollList(const Rect& view, const Metrics& metrics, std::span<const Row> rows)
    : metrics_(metrics),
      view_(add(std::make_shared<ScrollView>(
          view.size(), Size{view.width, metrics.rowHeight * static_cast<float>(rows.size()) + metrics.spareHeight},
          ScrollView::Direction::Vertical))),
      bar_(view_->container().add(makeSelectionBar({metrics.barWidth, barHeight}, barColor), SelectionBar)) {
    bar_->setAnchor(anchor::leftTop);
    bar_->setVisible(false);

    Node& content = view_->container();
    for (int index = 0; const Row& row : rows) {
        const float top = topOfRow(index);
        labels_.push_back({Util::SetCreateFontLT(content, "", {metrics.textLeft, top}, RowText, textScale),
                           Util::SetCreateFontRT(content, "", {metrics.noteRight, top}, RowText, textScale)});
        setRow(index++, row);
    }

    view_->setPosition(view.origin());
    view_->setSwallowsTouches(false);
    ScrollBarView* scrollBar = ScrollBarView::create(*view_, ScrollBarView::BarType::VerticalInside);
    view_->setDelegate({.didScroll = [scrollBar] { scrollBar->refresh(); }});
    // Popups and tutorial windows block nothing by themselves.
    startUpdate([this](float) { view_->setTouchEnabled(!Screen::popupOpen() && !Util::isTutorialOpen()); });
}

float ScrollList::topOfRow(int index) const {
    return view_->container().contentSize().height - metrics_.spareHeight -
           metrics_.rowHeight * static_cast<float>(index);
}

std::optional<int> ScrollList::rowAt(Vec2 scenePoint) const {
    if (!view_->covers(scenePoint) || view_->dragged()) return std::nullopt;
    const float belowTop = topOfRow(0) + metrics_.barLift - view_->container().toLocal(scenePoint).y;
    const int row = static_cast<int>(std::floor(belowTop / metrics_.rowHeight));
    return hasRow(row) ? std::optional(row) : std::nullopt;
}

void ScrollList::select(std::optional<int> row) {
    selection_ = row && hasRow(*row) ? row : std::nullopt;
    bar_->setVisible(selection_.has_value());
    if (selection_) bar_->setPosition({metrics_.textLeft, topOfRow(*selection_) + metrics_.barLift});
}

void ScrollList::setRow(int index, const Row& row) {
    if (!hasRow(index)) return;
    const auto [text, note] = labels_[index];
    text->setText(row.text);
    text->setColor(row.color);
    note->setText(row.note);
    note->setColor(row.color);
}
