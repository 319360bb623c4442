#pragma once

#include <functional>

#include "engine/Node.h"

/// A page of the status screen. Its own space is the layout's, and the screen hands it the touches, in the scene's.
class StatusPage : public engine::Node {
public:
    /// Asks the screen to go back to the main page.
    using Close = std::function<void()>;

    virtual void tapped(engine::Vec2 scenePoint) = 0;
    virtual void swiped(engine::Vec2 /*scenePoint*/) {}
};
