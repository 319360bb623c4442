#pragma once

#include "audio/Clip.h"
#include "core/Files.h"

namespace bake {

struct Performance {
    /// The score played once, and the hall ringing on after it.
    Clip clip;
    /// Where the last bar ends.
    std::size_t scoreFrames = 0;
};

/// Plays an ABC score, which keeps one tempo throughout, on General MIDI instruments. Whatever abc2midi finds to
/// remark on, such as a bar of the wrong length, is an error.
Performance perform(const Path& score);

}  // namespace bake
