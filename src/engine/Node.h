#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

class Action;
class Painter;
struct Playback;
struct Update;

inline constexpr int noTag = -1;

/// A place in the scene tree. Nodes are made with std::make_shared and owned by their parents. A plain pointer to a
/// node holds until the end of the frame in which the node is removed; to keep one longer, use `share`.
/// A plain Node draws nothing and serves as a group or a sprite batch.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Placement

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The unscaled size of the node's box. Children are placed from its lower-left corner.
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// Whether the position is that of the unscaled lower-left corner, as with layers, rather than of the anchor.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    Transform transformToParent() const;
    Transform transformToScene() const;
    /// The box in the parent's space, whatever the visibility or opacity.
    Rect boundingBox() const;
    Rect boxInScene() const;
    Vec2 toLocal(Vec2 scenePoint) const;
    Vec2 toScene(Vec2 localPoint) const { return transformToScene()(localPoint); }
    /// Whether a point of the scene lies in this node's box.
    bool covers(Vec2 scenePoint) const;

    // Looks. Tint and opacity do not pass to children, except from menus and grid nodes.

    bool visible() const { return visible_; }
    /// Hiding a node hides its subtree and switches off the controls in it. Actions go on.
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool shown() const;
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

    // The tree. A parent is drawn first, then its children by ascending z, ties in the order of adding.

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* parent() const { return parent_; }
    /// In draw order. Adding or removing a child invalidates the span.
    std::span<const std::shared_ptr<Node>> children() const { return children_; }

    /// Adds a child, taking it from any other parent, and returns it. Null adds nothing.
    template <class T>
    T* add(const std::shared_ptr<T>& child, int z = 0, int tag = noTag) {
        adopt(child, z, tag);
        return child.get();
    }
    /// The first direct child with the tag, or null when there is none or it is no T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(firstTagged(tag));
    }
    /// The topmost direct child with the tag.
    Node* lastChild(int tag) const;
    /// Removal stops the actions of the whole subtree. Removing what is not there is harmless.
    void removeFromParent();
    void removeChild(int tag);
    void removeChildren(int tag);
    void removeAllChildren();

    // Time. Actions and updates run only while the node is in the running scene, and wait until then.

    /// Starts an action at the next tick. Several can run at once. `sequence(delay, call)` makes a delayed call.
    void run(const Action& action, int actionTag = noTag);
    void stopAction(int actionTag);
    void stopAllActions();
    bool hasActions() const;
    /// Has `update` called every frame with the scaled frame time, after the updates that were started earlier.
    void startUpdate(std::function<void(float dt)> update);
    void stopUpdate() { update_.reset(); }

protected:
    // Input reaches the shown nodes of the running scene, topmost first.

    virtual Claim touchBegan(const Touch&) { return Claim::Ignore; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    /// The touch is over without a release: the scene was replaced or the game went to the background.
    virtual void touchCancelled(const Touch&) {}
    /// The all-at-once forms come after the others and get every touch that was not swallowed.
    virtual void touchesBegan(std::span<const Touch>) {}
    virtual void touchesMoved(std::span<const Touch>) {}
    virtual void touchesEnded(std::span<const Touch>) {}
    /// `notches` is positive away from the player: scroll up, or zoom in. True when the turn was used.
    virtual bool wheelTurned(Vec2 /*scenePoint*/, float /*notches*/) { return false; }
    virtual void keyReleased(Key) {}

    virtual void entryTransitionFinished() {}
    virtual void exitTransitionStarted() {}

    /// Draws the node's own picture, in its own space.
    virtual void draw(Painter&) const {}
    virtual void drawChildren(Painter& painter) const;
    void setPassesLooksToChildren() { passesLooks_ = true; }

private:
    friend class InputRouter;
    friend class Painter;
    friend class Stage;
    friend Action removeSelf();

    void adopt(std::shared_ptr<Node> child, int z, int tag);
    void insertByZ(std::shared_ptr<Node> child);
    std::shared_ptr<Node> detach();
    Node* firstTagged(int tag) const;
    void stopActionsOfSubtree();
    void removeDuring(Playback& playback);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;
    Color color_;
    std::uint8_t opacity_ = opaque;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool passesLooks_ = false;
    int z_ = 0;
    int tag_ = noTag;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::shared_ptr<Update> update_;
};

/// A handle that keeps a node alive across frames; setters stay safe after its removal. Null gives null.
template <class T>
std::shared_ptr<T> share(T* node) {
    return node ? std::static_pointer_cast<T>(node->shared_from_this()) : nullptr;
}

}  // namespace engine
