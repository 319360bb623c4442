#pragma once

#include "engine/Input.h"

/// Feedback for the player's finger, as the options allow: a burst where a touch begins and sparkles along a swipe.
namespace ScreenEffecter {

/// Forgets the swipes of an earlier run.
void reset();
void TouchBegan(const engine::Touch& touch);
void TouchMoved(const engine::Touch& touch);

}  // namespace ScreenEffecter
