#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// A clipped window onto a larger container, dragged with inertia or moved by the wheel. It is placed by its lower-left
/// corner, and its content size is the size of the window. Add the content to `container()` and set that node's size.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// What the owner wants to hear. The touches come before the screen's own layer gets them.
    struct Delegate {
        std::function<void()> didScroll;
        std::function<void()> didZoom;
        std::function<void(const Touch&)> scrollTouchBegin;
        std::function<void(const Touch&)> scrollTouchMoved;
        std::function<void(const Touch&)> scrollTouchEnded;
    };

    /// Starts at the top left of the content.
    ScrollView(Size viewSize, Size containerSize, Direction direction);

    Node& container() const { return *container_; }
    /// The container's size at the present zoom.
    Size scrolledSize() const;
    /// The container's position: (0, 0) shows the bottom left, (0, view height - content height) the top left.
    Vec2 offset() const { return container_->position(); }
    /// Kept within the content. Content shorter than the view rests at the top.
    void setOffset(Vec2 offset);
    void scrollToTop();

    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    /// Whether a drag may pull the content past its edge. On at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Whether its touches are hidden from the nodes below. On at first.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Lets a pinch, and the wheel in its place, zoom the content.
    void setZoomRange(float minimum, float maximum);
    float zoom() const { return container_->scale().x; }
    /// Whether the present or last touch moved the content, rather than tapping it.
    bool dragged() const { return dragged_; }

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Vec2 scenePoint, float notches) override;
    void drawChildren(Painter& painter) const override;

private:
    Vec2 withinContent(Vec2 offset) const;
    Vec2 alongDirection(Vec2 distance) const;
    void moveContainer(Vec2 offset);
    void drag(const Touch& touch);
    void zoomAbout(Vec2 scenePoint, float factor);
    void glide();

    std::shared_ptr<Node> container_;
    Direction direction_;
    Delegate delegate_;
    std::vector<Touch> fingers_;
    Vec2 velocity_;  ///< In units per frame.
    Vec2 draggedThisFrame_;
    float minZoom_ = 1;
    float maxZoom_ = 1;
    bool bounces_ = true;
    bool swallows_ = true;
    bool touchEnabled_ = true;
    bool dragged_ = false;
};

}  // namespace engine
