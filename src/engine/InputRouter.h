#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/Node.h"
#include "engine/Runtime.h"

namespace engine {

/// Queues what the host reports, turns pointers into touches and hands them to the nodes, topmost first.
class InputRouter {
public:
    struct Pointer {
        PointerEvent event;
        std::int64_t pointer;
        Vec2 point;
    };
    struct Wheel {
        Vec2 point;
        float notches;
    };
    using Event = std::variant<Pointer, Wheel, Key>;

    /// Of several moves of one pointer in a row only the last is kept.
    void push(const Event& event);
    /// Without a scene the queue is dropped and the touches under way are cancelled.
    void deliver(Node* scene);

private:
    struct Finger {
        std::int64_t pointer;
        Touch touch;
        std::vector<std::shared_ptr<Node>> claimants;
        bool swallowed = false;
        bool moved = false;
    };

    void handle(const Pointer& event);
    void handle(const Wheel& event);
    void handle(Key key);
    void press(std::int64_t pointer, Vec2 point);
    void reportMoves();
    void release(std::vector<Finger>::iterator finger);
    void cancelTouches();
    std::vector<Node*> topmostFirst() const;
    bool listens(const Node& node) const;
    void broadcast(void (Node::*event)(std::span<const Touch>), std::span<const Touch> touches) const;

    std::vector<Event> queue_;
    std::vector<Finger> fingers_;
    Node* scene_ = nullptr;
};

}  // namespace engine
