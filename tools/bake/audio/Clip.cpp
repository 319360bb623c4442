/*
 * Turns seconds into frames: 0.02 s becomes 882 frames.
 */
#include "audio/Clip.h"

#include <cmath>

namespace bake {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

}  // namespace bake
