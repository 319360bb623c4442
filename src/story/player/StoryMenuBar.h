#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Menu.h"

/// The row of buttons under the text, and the label that tells of auto or skip mode.
class StoryMenuBar {
public:
    enum Command { Auto, Skip, Status, Save, Load, Option, BackLog };

    StoryMenuBar(engine::Node& talkLayer, const std::function<void(Command)>& onCommand);

    /// Disables what a replay or a death story does not allow.
    void restrictToStory();
    void setEnabled(bool enabled) { menu_.setEnabled(enabled); }
    /// Greys the bar and disables it, or gives it back.
    void setLocked(bool locked);
    void showMode(std::string text) { modeLabel_.setText(std::move(text)); }
    /// Hides the label for one second in three.
    void blinkMode();

private:
    engine::Menu& menu_;
    engine::Label& modeLabel_;
};
