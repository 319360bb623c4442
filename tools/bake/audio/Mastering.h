#pragma once

#include "audio/Clip.h"

namespace bake {

/// Makes a loop of `loopFrames`: what still rings after its end is heard over its start, and the whole is brought to
/// the one loudness of all music.
Clip masterLoop(Clip clip, std::size_t loopFrames);

/// Cuts the silence off both ends and brings the loudest moment to `loudness` (LUFS), or as near as its peaks allow.
Clip masterEffect(Clip clip, double loudness);

}  // namespace bake
