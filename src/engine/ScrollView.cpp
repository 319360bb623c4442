/*
 * Scrolls and zooms a container node behind a fixed view by drags, two-finger pinches and the
 * wheel. The offset is the container's position, and every change of it passes through one routine
 * that tells the delegate. Touches move the container directly, while an update in each frame
 * measures their speed and, once all fingers are lifted, lets the container glide on or spring
 * back to its edge.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Painter.h"

namespace engine {
namespace {

constexpr float dragThreshold = 8;
// Applied once per frame, so a glide falls to about half its speed in 7 frames.
constexpr float friction = 0.9f;
constexpr float restingSpeed = 0.5f;
/// How much of a pull past the edge is followed, and how much of it is taken back each frame.
constexpr float elasticity = 0.4f;
constexpr float unitsPerNotch = 60;
constexpr float zoomPerNotch = 1.1f;

template <class Listener, class... Arguments>
void notify(const Listener& listener, const Arguments&... arguments) {
    if (listener) listener(arguments...);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Size containerSize, Direction direction)
    : container_(std::make_shared<Node>()), direction_(direction) {
    setContentSize(viewSize);
    add(container_)->setContentSize(containerSize);
    // Needs both sizes set, since the top is found from their difference.
    scrollToTop();
    startUpdate([this](float) { glide(); });
}

Size ScrollView::scrolledSize() const {
    return container_->boundingBox().size();
}

// A view 300 high over a container 1000 high allows y from -700, which shows the top, to 0, which
// shows the bottom. A container smaller than the view is held at the top left: at a height of 200,
// y can only be 100.
Vec2 ScrollView::withinContent(Vec2 offset) const {
    const Vec2 spare{contentSize().width - scrolledSize().width, contentSize().height - scrolledSize().height};
    return {std::clamp(offset.x, std::min(spare.x, 0.f), 0.f), std::clamp(offset.y, spare.y, std::max(spare.y, 0.f))};
}

Vec2 ScrollView::alongDirection(Vec2 distance) const {
    return {direction_ == Direction::Vertical ? 0 : distance.x, direction_ == Direction::Horizontal ? 0 : distance.y};
}

// Clearing the velocity ends a glide, which would otherwise carry the container away from the new
// place.
void ScrollView::setOffset(Vec2 offset) {
    velocity_ = {};
    moveContainer(withinContent(offset));
}

void ScrollView::scrollToTop() {
    setOffset({0, contentSize().height - scrolledSize().height});
}

void ScrollView::setZoomRange(float minimum, float maximum) {
    minZoom_ = minimum;
    maxZoom_ = maximum;
}

void ScrollView::moveContainer(Vec2 offset) {
    if (offset == container_->position()) return;
    container_->setPosition(offset);
    notify(delegate_.didScroll);
}

Claim ScrollView::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || fingers_.size() == 2 || !covers(touch.position)) return Claim::Ignore;
    // A second finger counts as a drag at once. The flag outlasts the pinch, so the finger that
    // remains goes on dragging without passing the threshold again.
    dragged_ = !fingers_.empty();
    fingers_.push_back(touch);
    velocity_ = {};
    notify(delegate_.scrollTouchBegin, touch);
    return swallows_ ? Claim::Swallow : Claim::Share;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (fingers_.size() == 2) {
        // The lower limit of 1 keeps the division below from meeting zero when the fingers
        // coincide. A spread growing from 100 to 150 zooms by 1.5.
        const auto spread = [this] { return std::max((fingers_[0].position - fingers_[1].position).length(), 1.f); };
        const float before = spread();
        fingers_[fingers_[0].id == touch.id ? 0 : 1] = touch;
        zoomAbout((fingers_[0].position + fingers_[1].position) / 2, spread() / before);
    } else {
        fingers_[0] = touch;
        drag(touch);
    }
    notify(delegate_.scrollTouchMoved, touch);
}

void ScrollView::drag(const Touch& touch) {
    dragged_ = dragged_ || alongDirection(touch.position - touch.start).length() > dragThreshold;
    if (!dragged_ || !touchEnabled_) return;
    // Only the latest move is followed, so the container does not jump by the threshold when a
    // drag begins.
    const Vec2 distance = alongDirection(toLocal(touch.position) - toLocal(touch.previous));
    draggedThisFrame_ += distance;
    const Vec2 wanted = offset() + distance;
    const Vec2 allowed = withinContent(wanted);
    if (wanted == allowed || !bounces_) return moveContainer(allowed);
    // Past the edge, a pull of 10 moves the container by 4.
    moveContainer(offset() + distance * elasticity);
}

void ScrollView::touchEnded(const Touch& touch) {
    touchCancelled(touch);
    notify(delegate_.scrollTouchEnded, touch);
}

// The velocity is left alone, so the container glides on from the speed measured in the last
// frames.
void ScrollView::touchCancelled(const Touch& touch) {
    std::erase_if(fingers_, [&](const Touch& finger) { return finger.id == touch.id; });
    draggedThisFrame_ = {};
}

bool ScrollView::wheelTurned(Vec2 scenePoint, float notches) {
    if (!touchEnabled_ || !covers(scenePoint)) return false;
    // With an open zoom range the wheel zooms; otherwise it scrolls, and a positive notch moves
    // the container 60 down, towards its top.
    if (minZoom_ < maxZoom_) {
        zoomAbout(scenePoint, std::pow(zoomPerNotch, notches));
    } else {
        setOffset(offset() + alongDirection(Vec2{1, -1} * (notches * unitsPerNotch)));
    }
    return true;
}

void ScrollView::zoomAbout(Vec2 scenePoint, float factor) {
    const float newZoom = std::clamp(zoom() * factor, minZoom_, maxZoom_);
    if (newZoom == zoom()) return;
    const Vec2 pivot = toLocal(scenePoint);
    // Keeps the content under the pivot in place: with offset 0 and pivot 100, doubling the zoom
    // gives -100. The scale must be set before the offset, whose limits depend on the scaled size,
    // and near an edge those limits win over the pivot.
    const Vec2 newOffset = pivot + (offset() - pivot) * (newZoom / zoom());
    container_->setScale(newZoom);
    setOffset(newOffset);
    notify(delegate_.didZoom);
}

void ScrollView::glide() {
    if (!fingers_.empty()) {
        // Averaging smooths uneven moves: a steady 10 per frame gives 5, 7.5, 8.75 and so on. A
        // finger held still halves the speed each frame, so letting go after a pause starts little
        // or no glide.
        velocity_ = (velocity_ + draggedThisFrame_) / 2;
        draggedThisFrame_ = {};
        return;
    }
    // An overshoot of 10 shrinks to 6, then 3.6. Once it is within `restingSpeed`, the last line
    // of this method puts the container exactly on its edge.
    const Vec2 overshoot = offset() - withinContent(offset());
    if (bounces_ && overshoot.length() > restingSpeed) {
        velocity_ = {};
        return moveContainer(offset() - overshoot * elasticity);
    }
    velocity_ = velocity_.length() > restingSpeed ? velocity_ * friction : Vec2{};
    moveContainer(withinContent(offset() + velocity_));
}

void ScrollView::drawChildren(Painter& painter) const {
    painter.clipped({{}, contentSize()}, [&] { Node::drawChildren(painter); });
}

}  // namespace engine
