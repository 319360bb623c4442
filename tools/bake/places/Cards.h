#pragma once

#include "core/Plan.h"

namespace bake::places {

/// The ten chapter cards, on which the moon fills night by night.
void addChapterCards(Plan& plan);

}  // namespace bake::places
