#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Action.h"

// What nodes and the stage share about running work. Not for the game.

namespace engine {

/// One run of an action on a node.
struct Playback {
    Action action;
    Node& node;
    int tag;
    std::uint64_t serial;
    Action::Step step = {};
    double elapsed = 0;
    bool stopped = false;
    /// Set once the node has removed itself, so that the remaining steps can run.
    std::shared_ptr<Node> removedNode = {};

    void tick(float dt);
};

struct Update {
    std::function<void(float dt)> function;
    std::uint64_t serial;
};

/// Actions and updates run in the order of these numbers, which is the order of starting.
std::uint64_t nextSerial();

/// Keeps a removed node alive, so that the code that removed it may go on using it.
void keepUntilFrameEnds(std::shared_ptr<Node> node);

}  // namespace engine
