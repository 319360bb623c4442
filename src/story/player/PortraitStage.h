#pragma once

#include "story/player/Portrait.h"

/// The characters standing in the scene. Those whom a line repeats stay as they are; the others fade in and out.
class PortraitStage {
public:
    explicit PortraitStage(engine::Node& stage) : stage_(stage) {}

    /// While `skipping`, those who leave vanish at once.
    void show(const StoryData& script, int line, bool skipping);

private:
    engine::Sprite* spriteAt(int slot) const;
    void dismiss(int slot, bool atOnce, bool underNewFace = false);
    engine::Sprite* bringOn(const Portrait& portrait, int slot, int count);

    engine::Node& stage_;
    Slots<Portrait> shown_;
};
