/*
 * Builds a list's labels once and afterwards only rewrites, rescales or moves what is there. Row
 * positions come from `topOfRow`, measured upwards from the foot of the scrolled content, and
 * drawing and tap lookup agree because both use it. `rowAt` turns a scene point into an index,
 * which a caller can hand to `select` to move the bar and both marks together. The length of
 * `labels_` decides which indices exist.
 */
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

// The bar is drawn over the rows, whose text shows through it as it blinks. The mark lies under them and stays,
// so the selected row can be told at any moment of the blink.
enum Tag { SelectionMark, RowText, SelectionBar };

constexpr float textScale = 0.75f;
constexpr float barHeight = 30;
constexpr Color barColor{32, 64, 192};
constexpr Color markColor{70, 96, 210};
constexpr int markOpacity = 110;
constexpr float markEdgeWidth = 4;
constexpr Color markEdgeColor{255, 214, 110};
/// Kept clear at the right of the view for its scroll bar.
constexpr float scrollBarRoom = 16;
/// Between a row's text and its note.
constexpr float noteGap = 12;

float noteWidth(const Label& note) {
    return note.contentSize().width * note.scale().x;
}

// The tint picture is a square of `filterPictureSide`, so each scale is the wanted size over that
// side: 500 by 30 becomes 50 by 3.
Sprite* addMark(Node& parent, Size size, Color color, int opacity) {
    auto mark = std::make_shared<Sprite>(frameOf(filterPicture));
    mark->setScale(size.width / filterPictureSide, size.height / filterPictureSide);
    mark->setColor(color);
    mark->setOpacity(opacity);
    mark->setAnchor(anchor::leftTop);
    return parent.add(mark, SelectionMark);
}

}  // namespace

std::shared_ptr<Sprite> makeSelectionBar(Size size, Color color) {
    auto bar = std::make_shared<Sprite>(frameOf(filterPicture));
    bar->setScale(size.width / filterPictureSide, size.height / filterPictureSide);
    bar->setColor(color);
    bar->setOpacity(0);
    bar->run(repeatForever(sequence(sineInOut(fadeTo(0.5f, 128)), sineInOut(fadeOut(0.5f)))));
    return bar;
}

// Fields are initialised in the order they are declared, and `bar_` goes into the container of
// `view_`, so `view_` must stay declared before it.
ScrollList::ScrollList(const Rect& view, const Metrics& metrics, std::span<const Row> rows)
    : metrics_(metrics),
      view_(add(std::make_shared<ScrollView>(
          view.size(), Size{view.width, metrics.rowHeight * static_cast<float>(rows.size()) + metrics.spareHeight},
          ScrollView::Direction::Vertical))),
      bar_(view_->container().add(makeSelectionBar({metrics.barWidth, barHeight}, barColor), SelectionBar)) {
    bar_->setAnchor(anchor::leftTop);
    bar_->setVisible(false);
    mark_ = addMark(view_->container(), {metrics.barWidth, barHeight}, markColor, markOpacity);
    markEdge_ = addMark(view_->container(), {markEdgeWidth, barHeight}, markEdgeColor, opaque);
    mark_->setVisible(false);
    markEdge_->setVisible(false);

    Node& content = view_->container();
    for (int index = 0; const Row& row : rows) {
        const float top = topOfRow(index);
        // Labels start empty and must be stored before `setRow` runs, since it returns early for
        // an index that `labels_` lacks.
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

// With the `goods` metrics and ten rows the content is 381 high, so row 0 has its top at 380 and
// row 1 at 342.
float ScrollList::topOfRow(int index) const {
    return view_->container().contentSize().height - metrics_.spareHeight -
           metrics_.rowHeight * static_cast<float>(index);
}

std::optional<int> ScrollList::rowAt(Vec2 scenePoint) const {
    if (!view_->covers(scenePoint) || view_->dragged()) return std::nullopt;
    const float belowTop = topOfRow(0) + metrics_.barLift - view_->container().toLocal(scenePoint).y;
    // Rounding down rather than toward zero turns a point just above the first row into -1, which
    // `hasRow` refuses. With ten `goods` rows, a point at y 340 lies 43 below the first bar's top,
    // and 43 / 38 gives row 1.
    const int row = static_cast<int>(std::floor(belowTop / metrics_.rowHeight));
    return hasRow(row) ? std::optional(row) : std::nullopt;
}

void ScrollList::select(std::optional<int> row) {
    selection_ = row && hasRow(*row) ? row : std::nullopt;
    for (Sprite* piece : {bar_, mark_, markEdge_}) piece->setVisible(selection_.has_value());
    if (!selection_) return;
    const Vec2 corner{metrics_.textLeft, topOfRow(*selection_) + metrics_.barLift};
    for (Sprite* piece : {bar_, mark_}) piece->setPosition(corner);
    markEdge_->setPosition(corner - Vec2{markEdgeWidth + 2, 0});
}

void ScrollList::setRow(int index, const Row& row) {
    if (!hasRow(index)) return;
    const auto [text, note] = labels_[index];
    text->setText(row.text);
    text->setColor(row.color);
    // The note is filled before the text is fitted, because the room left for the text depends on
    // the note's new width.
    note->setText(row.note);
    note->setColor(row.color);
    // A long row is drawn smaller rather than cut at the edge of the view.
    const float right =
        row.note.empty() ? view_->contentSize().width - scrollBarRoom : metrics_.noteRight - noteWidth(*note) - noteGap;
    const float room = right - metrics_.textLeft;
    const float width = text->contentSize().width;
    // A text 700 wide would take 525 at the usual scale, so with 454 of room it is drawn at about
    // 0.65. A shorter text later brings the label back to `textScale`.
    text->setScale(width * textScale > room && width > 0 ? room / width : textScale);
}
