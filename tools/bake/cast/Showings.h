#pragma once

#include "core/Plan.h"

namespace bake::cast {

// The pictures that are put together from the portraits. `folder` holds the drawings.

/// The close-ups that cross the screen before an ultimate skill.
void addCutIns(Plan& plan, const Path& folder);
/// The figures that gather on the title, one for each ending seen.
void addTitleFigures(Plan& plan, const Path& folder);
/// The pictures behind the long credits.
void addEndingCards(Plan& plan, const Path& folder);

}  // namespace bake::cast
