#pragma once

#include <vector>

#include "engine/Action.h"

/// The effect animations: strips of equal frames on four sheets.
namespace EffectData {

/// The number of frames; 0 for an unknown id.
int getEffectQty(int id);
std::vector<engine::SpriteFrame> framesOf(int id);
/// Plays the effect on the sprite that runs it. A loop never removes its sprite; an unknown id shows nothing.
engine::Action getEffectAction(int id, float frameDelay, bool loop, bool removeWhenDone);
/// Floats a node up or down while it fades, then removes it.
engine::Action getFadeMoveAction(float duration, float dy);

}  // namespace EffectData
