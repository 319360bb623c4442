#pragma once

#include <optional>

#include "state/Cell.h"

class Character;

namespace ItemData {

/// Uses up one of the item, if it has an effect. An item for the whole party needs no target.
bool useItem(Character* target, int id);
/// The floor cell nearest to `around` on which no living unit stands.
std::optional<Cell> GetSpacePos(Cell around);

}  // namespace ItemData
