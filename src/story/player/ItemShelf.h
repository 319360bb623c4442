#pragma once

#include "engine/Node.h"
#include "story/script/StoryData.h"

/// The item pictures of a line, in a row above the text window.
class ItemShelf {
public:
    explicit ItemShelf(engine::Node& talkLayer) : talkLayer_(talkLayer) {}

    void show(const StoryData& script, int line);

private:
    /// `asked`: a question comes while the host stays.
    void add(int item, int slot, int count, bool asked);

    engine::Node& talkLayer_;
    Slots<int> shownItems_ = emptySlots;
};
