#pragma once

#include "audio/Clip.h"
#include "core/Files.h"

namespace bake {

/// The file's first frame records the encoder's delay and padding. The mixer's decoder drops both, so it gives back
/// exactly the clip's frames: effects start at once and loops have no gap.
Bytes encodeMp3(const Clip& clip);

/// The same for a loop. The encoder hears across the seam, where a cut to silence would leave a faint click.
Bytes encodeMp3Loop(const Clip& loop);

}  // namespace bake
