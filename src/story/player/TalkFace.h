#pragma once

#include "story/player/Portrait.h"

/// The left end of the text window: the speaker's face, or an emblem while there is none.
class TalkFace {
public:
    explicit TalkFace(engine::Node& talkLayer);

    void show(const StoryData& script, int line);

private:
    bool addFace(const Portrait& portrait);

    engine::Node& talkLayer_;
    engine::Node& emblem_;
    Portrait shown_;
};
