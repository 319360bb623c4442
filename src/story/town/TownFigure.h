#pragma once

#include <functional>

#include "engine/Sprite.h"

/// Sota on the town map. He marks time where he stands.
class TownFigure : public engine::Sprite {
public:
    TownFigure();

    void animate(float seconds);
    /// Gives up any walk under way, whose `onArrival` is then never called.
    void walkTo(engine::Vec2 destination, std::function<void()> onArrival);

private:
    enum Row { Down, Right, Left, Up };

    Row walkRow_ = Down;
    int walkFrame_ = 0;
    float walkTimer_ = 0;
};
