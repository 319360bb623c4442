#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Label.h"
#include "state/Ids.h"

struct TownPin {
    Area area;
    engine::Node* pin;
    engine::Label* timeLabel;
};

/// A pin for each place that is open in this half-day, with the minutes it takes to walk there.
class TownPins {
public:
    TownPins(engine::Node& map, engine::Vec2 figure);

    std::span<const TownPin> pins() const { return pins_; }
    std::optional<Area> areaAt(engine::Vec2 scenePoint) const;
    /// Marks one pin, or none.
    void highlight(std::optional<Area> area);
    void updateMoveTimeText(engine::Vec2 figure);

private:
    std::vector<TownPin> pins_;
};
