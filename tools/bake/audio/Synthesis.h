#pragma once

#include "audio/Clip.h"
#include "audio/Recipe.h"

namespace bake {

/// Sounds the layers of a recipe together, in its room. The level is arbitrary.
Clip synthesise(const Recipe& recipe);

}  // namespace bake
