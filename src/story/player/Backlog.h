#pragma once

#include "engine/Node.h"
#include "story/script/StoryData.h"

/// The lines of the present script up to `lastLine`, to scroll back through. It opens at the newest.
class Backlog : public engine::Node {
public:
    Backlog(const StoryData& script, int lastLine);

    bool closesAt(engine::Vec2 scenePoint) const;
};
