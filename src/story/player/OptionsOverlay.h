#pragma once

#include <functional>

#include "engine/Node.h"

/// The options panel in a box over the story, with a way back to the story and one to the title.
class OptionsOverlay : public engine::Node {
public:
    /// `onClose` is called when the options have been saved and the overlay is to be removed.
    OptionsOverlay(int& difficultyPressCount, std::function<void()> onClose);

private:
    void backStory();
    static void backTitle();

    std::function<void()> onClose_;
};
