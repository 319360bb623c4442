/*
 * Keeps up to three scenes and gives the running one its frame work. A scene handed to
 * `replaceScene` waits until `changeScene` makes it the running one, and the scene before it is
 * held as leaving until the transition's time is up. Actions and updates are gathered by a walk,
 * sorted by serial number and checked again just before each runs, since earlier work may have
 * stopped them or asked for another scene.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace engine {

template <class Visit>
void Stage::walk(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children_) walk(*child, visit);
}

void Stage::notify(Scene& scene, void (Node::*event)()) {
    std::vector<Node*> nodes;
    // Gathers first and calls afterwards, so that a handler that adds or removes children does not
    // disturb the walk.
    walk(scene, [&](Node& node) { nodes.push_back(&node); });
    for (Node* node : nodes) (node->*event)();
}

bool Stage::runs(const Node& node) const {
    return node.parent() ? runs(*node.parent()) : &node == running_.get();
}

void Stage::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    // A scene that was still waiting never runs; it is handed over here instead of being released
    // in the middle of a callback.
    keepUntilFrameEnds(std::exchange(waiting_, std::move(scene)));
    waitingTransition_ = transition;
}

void Stage::startUpdate(std::function<void(float dt)> update) {
    applicationUpdate_ = {std::move(update), nextSerial()};
}

void Stage::runActions(float dt) {
    if (!running_) return;
    std::vector<std::shared_ptr<Playback>> due;
    walk(*running_, [&](Node& node) {
        if (node.playbacks_.empty()) return;
        std::erase_if(node.playbacks_, [](const auto& playback) { return playback->stopped; });
        // Shared ownership keeps a playback alive for its turn even if an earlier tick removes it
        // from its node.
        due.insert(due.end(), node.playbacks_.begin(), node.playbacks_.end());
    });
    std::ranges::sort(due, {}, &Playback::serial);
    for (const auto& playback : due) {
        if (!playback->stopped && !waiting_) playback->tick(dt);
    }
}

void Stage::runUpdates(float dt) {
    struct Due {
        Node* node;
        std::shared_ptr<Update> update;
    };
    std::vector<Due> due;
    // Runs a copy, because the function may call `startUpdate` and so replace the stored one while
    // it is executing.
    if (applicationUpdate_) due.push_back({nullptr, std::make_shared<Update>(*applicationUpdate_)});
    if (running_) {
        walk(*running_, [&](Node& node) {
            if (node.update_) due.push_back({&node, node.update_});
        });
    }
    std::ranges::sort(due, {}, [](const Due& entry) { return entry.update->serial; });
    for (const auto& [node, update] : due) {
        // An update that was replaced or whose node left the tree since the gathering is skipped.
        // The application's own has no node and runs even when a scene is waiting.
        if (!node || (node->update_ == update && !waiting_ && runs(*node))) update->function(dt);
    }
}

void Stage::changeScene(float dt) {
    // Summed frame times can fall a rounding error short of the full duration, which would cost
    // one more frame.
    constexpr float grace = 1e-4f;
    if (waiting_) {
        if (running_) notify(*running_, &Node::exitTransitionStarted);
        // Any scene still leaving from an earlier change is dropped here. With no scene running
        // before, `leaving_` becomes null and the entry finishes in this same call.
        leaving_ = std::exchange(running_, std::exchange(waiting_, nullptr));
        transition_ = waitingTransition_;
        transitionTime_ = 0;
    } else if (leaving_) {
        transitionTime_ += dt;
    } else {
        return;
    }
    if (leaving_ && transitionTime_ + grace < transition_.seconds) return;
    leaving_.reset();
    notify(*running_, &Node::entryTransitionFinished);
}

void Stage::paint(Painter& painter) {
    if (!running_) return;
    // An animation that has had no tick yet shows its first frame all the same.
    walk(*running_, [](Node& node) {
        for (const auto& playback : node.playbacks_) {
            if (playback->step || playback->stopped || !playback->action.firstFrame()) continue;
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(*playback->action.firstFrame());
        }
    });
    if (!leaving_) return painter.paint(*running_);
    // `changeScene` keeps a leaving scene only while time plus grace is below the duration, so the
    // divisor is above zero and the progress below 1.
    drawTransition(painter, transition_.style, transitionTime_ / transition_.seconds, *leaving_, *running_);
}

}  // namespace engine
