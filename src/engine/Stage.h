#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Layer.h"
#include "engine/Playback.h"
#include "engine/Transition.h"

namespace engine {

/// The runtime's scenes: which one runs, which one leaves and which one waits. It finds the running work by walking
/// the tree, so whatever is not in the running scene simply stands still.
class Stage {
public:
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition);
    Scene* scene() const { return running_.get(); }
    bool inTransition() const { return leaving_ || waiting_; }
    void startUpdate(std::function<void(float dt)> update);

    void runActions(float dt);
    void runUpdates(float dt);
    /// Moves the transition on, and lets a waiting scene enter.
    void changeScene(float dt);
    void paint(Painter& painter);

private:
    template <class Visit>
    static void walk(Node& node, const Visit& visit);
    static void notify(Scene& scene, void (Node::*event)());
    bool runs(const Node& node) const;

    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> leaving_;
    std::shared_ptr<Scene> waiting_;
    Transition transition_;
    Transition waitingTransition_;
    float transitionTime_ = 0;
    std::optional<Update> applicationUpdate_;
};

}  // namespace engine
