/*
 * Shows beside a scroll view which part of its contents is in sight, by the length and place of a
 * bar. The constructor picks the picture and position for the bar's type and then refreshes once;
 * each later refresh reads the view's sizes and offset anew. The view is held weakly, so the bar
 * does not keep it alive.
 */
#include "toolkit/ScrollBarView.h"

#include "engine/Action.h"

using namespace engine;

namespace {

constexpr int barTag = 1000;
constexpr float thickness = 10;
constexpr float shortest = 20;
constexpr Rect cut{0, 0, thickness, shortest};

}  // namespace

ScrollBarView* ScrollBarView::create(ScrollView& view, BarType type) {
    // The view needs a parent before this call, since the bar becomes its sibling.
    return view.parent()->add(std::make_shared<ScrollBarView>(view, type), barTag, barTag);
}

ScrollBarView::ScrollBarView(ScrollView& view, BarType type) : view_(share(&view)), type_(type) {
    if (vertical()) {
        bar_ = add(std::make_shared<NineSlice>(frameOf("scrollbar_vertical.png", cut), Rect{1, 4, 8, 12}));
        // Held by its lower end, so that refresh can place it without regard to its length.
        bar_->setAnchor(anchor::bottom);
        bar_->setX(thickness / 2);
    } else {
        bar_ = add(std::make_shared<NineSlice>(frameOf("scrollbar_horizontal.png", cut), Rect{4, 1, 12, 8}));
        bar_->setAnchor(anchor::left);
    }
    setPosition(placeBeside(view.boundingBox()));
    refresh();
}

Vec2 ScrollBarView::placeBeside(const Rect& view) const {
    // This comes to 11: a horizontal bar for a view at y = 100 sits at 111 inside or 89 outside.
    constexpr float clearance = cut.height / 2 + 1;
    switch (type_) {
    case BarType::VerticalInside: return {view.maxX() - thickness, view.y};
    case BarType::VerticalOutside: return {view.maxX(), view.y};
    case BarType::HorizontalInside: return {view.x, view.y + clearance};
    case BarType::HorizontalOutside: return {view.x, view.y - clearance};
    }
    return {};
}

void ScrollBarView::refresh() {
    const auto view = view_.lock();
    if (!view) return;
    const float viewLength = vertical() ? view->contentSize().height : view->contentSize().width;
    const float contentLength = vertical() ? view->scrolledSize().height : view->scrolledSize().width;
    setVisible(contentLength > viewLength);
    if (!visible()) return;

    // A view of 200 over contents of 800 gives a bar of 50. An offset of -400 then places it at
    // 400 * 200 / 800 = 100.
    const float barLength = viewLength * (viewLength / contentLength);
    // A computed length below 20 leaves the bar at the size it had.
    if (barLength >= shortest)
        bar_->setContentSize(vertical() ? Size{thickness, barLength} : Size{barLength, thickness});
    const float along = -(vertical() ? view->offset().y : view->offset().x) * viewLength / contentLength;
    // When the view is pulled past either end, the bar keeps its last place.
    if (along <= viewLength - barLength + 1) {
        if (vertical() && along >= 0) bar_->setY(along);
        if (!vertical() && along > 0) bar_->setX(along);
    }
    if (fadeEnabled_) restartFade();
}

void ScrollBarView::restartFade() {
    // The bar vanishes by shrinking across its thickness while keeping its length. Stopping the
    // earlier actions restarts the delay, so it stays in sight while refreshes keep coming.
    const Vec2 flat = vertical() ? Vec2{0, 1} : Vec2{1, 0};
    bar_->stopAllActions();
    bar_->run(sequence(scaleTo(0.05f, 1), delay(fadeDelay_), scaleTo(0.1f, flat.x, flat.y)));
}
