#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
}

/// The dial and the date in the top right corner of the layout. Hidden until the calendar begins.
class ClockWidget : public engine::Node {
public:
    ClockWidget();

    /// Shows the game record's time.
    void refresh();

private:
    engine::Node* hourHand_;
    engine::Node* minuteHand_;
    engine::Label* dateLabel_;
    engine::Label* timeLabel_;
};
