/*
 * Keeps the scene tree: where nodes lie, in which order they are drawn, who owns them and which
 * actions they run. Each node builds its own transform, and scene positions come from chaining
 * these up to the root. Children stay sorted by z because every insertion goes through
 * `insertByZ`. Removal stops the subtree's actions, unlinks the node and hands it on to be kept
 * until the frame ends.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Painter.h"
#include "engine/Playback.h"

namespace engine {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

Node::~Node() {
    stopAllActions();
    // A child that someone else shares outlives this node and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::transformToParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * radiansPerDegree);
        const float cosine = std::cos(rotation_ * radiansPerDegree);
        // The sine's signs make positive angles clockwise with y pointing up: at 90 degrees the x
        // axis turns to {0, -1}.
        transform = Transform{{cosine, -sine}, {sine, cosine}} * transform;
    }
    if (skew_ != Vec2{}) {
        const Transform shear{{1, std::tan(skew_.y * radiansPerDegree)}, {std::tan(skew_.x * radiansPerDegree), 1}};
        transform = transform * shear;
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The origin is chosen so that the anchor point stays put under scale and turn. With width
    // 100, anchor 0.5 and scale 2, the box spans -100 to 100 around the position, or -50 to 150
    // when placed by corner.
    transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.turn(pivot));
    return transform;
}

Transform Node::transformToScene() const {
    return parent_ ? parent_->transformToScene() * transformToParent() : transformToParent();
}

Rect Node::boundingBox() const {
    return transformToParent().bounds({{}, contentSize_});
}

Rect Node::boxInScene() const {
    return transformToScene().bounds({{}, contentSize_});
}

Vec2 Node::toLocal(Vec2 scenePoint) const {
    // A node scaled to zero has no inverse; this point lies far outside its box.
    constexpr float nowhere = std::numeric_limits<float>::lowest();
    const auto fromScene = transformToScene().inverse();
    return fromScene ? (*fromScene)(scenePoint) : Vec2{nowhere, nowhere};
}

bool Node::covers(Vec2 scenePoint) const {
    return Rect({}, contentSize_).contains(toLocal(scenePoint));
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, opaque));
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    // Reinserting puts the node after its new equals in z. Its actions go on, unlike after
    // `removeFromParent`.
    if (Node* parent = parent_) parent->insertByZ(detach());
}

void Node::adopt(std::shared_ptr<Node> child, int z, int tag) {
    if (!child) return;
    if (child->parent_) child->detach();
    child->z_ = z;
    child->tag_ = tag;
    insertByZ(std::move(child));
}

void Node::insertByZ(std::shared_ptr<Node> child) {
    child->parent_ = this;
    // Finds the place after all children of equal or lower z: among 0, 0, 5 a new 0 goes third.
    // `z_` must therefore be set before the insertion.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    // Taken before the erase, which could otherwise destroy the node. Callers make sure that there
    // is a parent.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

Node* Node::firstTagged(int tag) const {
    // Untagged children cannot be found by tag, so `removeChildren(noTag)` removes nothing.
    if (tag == noTag) return nullptr;
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::lastChild(int tag) const {
    if (tag == noTag) return nullptr;
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), tag, &Node::tag_);
    return found == children_.rend() ? nullptr : found->get();
}

void Node::removeFromParent() {
    if (!parent_) return;
    stopActionsOfSubtree();
    keepUntilFrameEnds(detach());
}

void Node::removeChild(int tag) {
    if (Node* node = firstTagged(tag)) node->removeFromParent();
}

void Node::removeChildren(int tag) {
    while (Node* node = firstTagged(tag)) node->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::removeDuring(Playback& playback) {
    if (!parent_) return;
    Node* root = parent_;
    while (root->parent_) root = root->parent_;

    // The scene sees the action to its end in the node's place.
    const auto own = std::ranges::find(playbacks_, &playback, &std::shared_ptr<Playback>::get);
    if (own != playbacks_.end() && !playback.action.endless()) {
        playback.removedNode = shared_from_this();
        // Moved to the root, the running action escapes the stop in `removeFromParent`. The root
        // is never this node, so `own` stays valid for the erase; an endless action is not moved
        // and stops with its node.
        root->playbacks_.push_back(std::move(*own));
        playbacks_.erase(own);
    }
    removeFromParent();
}

void Node::run(const Action& action, int actionTag) {
    std::erase_if(playbacks_, [](const auto& playback) { return playback->stopped; });
    playbacks_.push_back(std::make_shared<Playback>(Playback{action, *this, actionTag, nextSerial()}));
}

void Node::stopAction(int actionTag) {
    for (const auto& playback : playbacks_) {
        // Only marked here, so the list does not shift; `run` sweeps marked entries out.
        if (playback->tag == actionTag && actionTag != noTag) playback->stopped = true;
    }
}

void Node::stopAllActions() {
    // Marked before the list is cleared, so that any other holder of a playback sees that it was
    // stopped.
    for (const auto& playback : playbacks_) playback->stopped = true;
    playbacks_.clear();
}

void Node::stopActionsOfSubtree() {
    stopAllActions();
    for (const auto& child : children_) child->stopActionsOfSubtree();
}

bool Node::hasActions() const {
    return !std::ranges::all_of(playbacks_, &Playback::stopped);
}

void Node::startUpdate(std::function<void(float dt)> update) {
    // Replaces an update already running, and the fresh serial counts it as newly started.
    update_ = std::make_shared<Update>(Update{std::move(update), nextSerial()});
}

void Node::drawChildren(Painter& painter) const {
    for (const auto& child : children_) painter.paint(*child);
}

}  // namespace engine
