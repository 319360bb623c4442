/*
 * Events wait in a queue until `deliver` plays them in order against one scene. A pointer that
 * goes down becomes a finger that keeps its touch and the nodes that claimed it; claimants hear it
 * move and end, and a touch nobody swallowed is broadcast to the tree as well. Moves are only
 * noted when handled and are reported before a press, before a release and at the end of a
 * delivery. Handlers may change the tree, so claimants are held by shared pointers and `listens`
 * checks that a node is still in the scene.
 */
#include "engine/InputRouter.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// This is the draw order reversed: children from the highest z down, then their parent, which is
// drawn beneath them. A hidden node takes its whole subtree out of the list.
void collectTopmostFirst(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible()) return;
    const auto children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collectTopmostFirst(**child, nodes);
    nodes.push_back(&node);
}

}  // namespace

void InputRouter::push(const Event& event) {
    const auto* next = std::get_if<Pointer>(&event);
    auto* last = queue_.empty() ? nullptr : std::get_if<Pointer>(&queue_.back());
    if (next && last && next->event == PointerEvent::Move && last->event == PointerEvent::Move &&
        next->pointer == last->pointer) {
        last->point = next->point;
    } else {
        queue_.push_back(event);
    }
}

void InputRouter::deliver(Node* scene) {
    // The queue is emptied before any handler runs, so what a handler pushes waits for the next
    // delivery.
    const auto events = std::exchange(queue_, {});
    if (scene != scene_) cancelTouches();
    scene_ = scene;
    if (!scene_) return;
    for (const Event& event : events) std::visit([this](const auto& kind) { handle(kind); }, event);
    reportMoves();
}

void InputRouter::handle(const Pointer& event) {
    const auto finger = std::ranges::find(fingers_, event.pointer, &Finger::pointer);
    if (finger == fingers_.end()) {
        if (event.event == PointerEvent::Down) press(event.pointer, event.point);
        return;
    }
    if (event.point != finger->touch.position) {
        // Only the first move since the last report sets `previous`, so the delta spans them all:
        // x going 0, 3, 5 is reported once, with a delta of 5.
        if (!finger->moved) finger->touch.previous = finger->touch.position;
        finger->touch.position = event.point;
        finger->moved = true;
    }
    if (event.event == PointerEvent::Up) release(finger);
}

void InputRouter::handle(const Wheel& event) {
    for (Node* node : topmostFirst()) {
        if (node->wheelTurned(event.point, event.notches)) return;
    }
}

void InputRouter::handle(Key key) {
    for (Node* node : topmostFirst()) {
        if (listens(*node)) node->keyReleased(key);
    }
}

void InputRouter::press(std::int64_t pointer, Vec2 point) {
    // Movement that came before this press must be heard before the new touch begins.
    reportMoves();
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const Finger& other) { return other.touch.id == id; })) ++id;
    Finger finger{pointer, {id, point, point, point}};
    for (Node* node : topmostFirst()) {
        const Claim claim = listens(*node) ? node->touchBegan(finger.touch) : Claim::Ignore;
        if (claim != Claim::Ignore) finger.claimants.push_back(share(node));
        finger.swallowed = claim == Claim::Swallow;
        if (finger.swallowed) break;
    }
    if (!finger.swallowed) broadcast(&Node::touchesBegan, {&finger.touch, 1});
    fingers_.push_back(std::move(finger));
}

void InputRouter::reportMoves() {
    // A finger at rest is listed too, so that a pinch works with one finger moving.
    std::vector<Touch> open;
    bool anyOpenMoved = false;
    for (Finger& finger : fingers_) {
        const bool moved = std::exchange(finger.moved, false);
        // A resting finger gets a delta of zero instead of repeating its last one.
        if (!moved) finger.touch.previous = finger.touch.position;
        for (const auto& node : finger.claimants) {
            if (moved && listens(*node)) node->touchMoved(finger.touch);
        }
        if (finger.swallowed) continue;
        open.push_back(finger.touch);
        anyOpenMoved = anyOpenMoved || moved;
    }
    if (anyOpenMoved) broadcast(&Node::touchesMoved, open);
}

void InputRouter::release(std::vector<Finger>::iterator finger) {
    // This changes no entry's place in `fingers_`, so the iterator still holds for the erase
    // below.
    reportMoves();
    const Finger lifted = std::move(*finger);
    fingers_.erase(finger);
    for (const auto& node : lifted.claimants) {
        if (listens(*node)) {
            node->touchEnded(lifted.touch);
        } else {
            node->touchCancelled(lifted.touch);
        }
    }
    if (!lifted.swallowed) broadcast(&Node::touchesEnded, {&lifted.touch, 1});
}

void InputRouter::cancelTouches() {
    // The list is emptied first. Claimants are told even if they have left the tree, as the shared
    // pointers keep them alive.
    for (const Finger& finger : std::exchange(fingers_, {})) {
        for (const auto& node : finger.claimants) node->touchCancelled(finger.touch);
    }
}

std::vector<Node*> InputRouter::topmostFirst() const {
    std::vector<Node*> nodes;
    collectTopmostFirst(*scene_, nodes);
    return nodes;
}

bool InputRouter::listens(const Node& node) const {
    // Climbs to the root, which must be the current scene. A removed node has no parent, is
    // compared itself and fails.
    return node.parent() ? listens(*node.parent()) : &node == scene_;
}

void InputRouter::broadcast(void (Node::*event)(std::span<const Touch>), std::span<const Touch> touches) const {
    for (Node* node : topmostFirst()) {
        if (listens(*node)) (node->*event)(touches);
    }
}

}  // namespace engine
