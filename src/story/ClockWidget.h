#pragma once

#include <string_view>

#include "engine/Node.h"

namespace engine {
class Label;
}

/// The dial and the date in the top right corner of the layout. Hidden until the calendar begins.
class ClockWidget : public engine::Node {
public:
    /// `timeIndent` stands before the time, on the date's second line.
    explicit ClockWidget(std::string_view timeIndent);

    /// Shows the game record's time.
    void refresh();

private:
    std::string_view timeIndent_;
    engine::Node* hourHand_;
    engine::Node* minuteHand_;
    engine::Label* dateLabel_;
};
