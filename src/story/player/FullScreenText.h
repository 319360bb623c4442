#pragma once

#include <functional>

#include "engine/Node.h"
#include "story/script/StoryData.h"

enum class FontScreenState { None, FadingIn, Waiting, FadingOut };

/// A line shown alone on a black or white screen.
class FullScreenText {
public:
    /// `onShown` is called when the text can be read, and `onGone` when the story is back in sight.
    FullScreenText(engine::Node& stage, std::function<void()> onShown, std::function<void()> onGone);

    /// Does nothing for an ordinary line. A text that `opensTheScreen` has nothing to fade from: its curtain is up at
    /// once, and the text fades in without waiting for it.
    void show(const StoryData& script, int line, bool opensTheScreen = false);
    /// Lets a text that is waiting fade away.
    void ReleaseActionFontScreenState();
    /// Removes it without calling back.
    void cutShort();

    FontScreenState state() const { return state_; }

private:
    engine::Node& stage_;
    std::function<void()> onShown_;
    std::function<void()> onGone_;
    std::shared_ptr<engine::Node> curtain_;
    std::shared_ptr<engine::Node> text_;
    FontScreenState state_ = FontScreenState::None;
};
