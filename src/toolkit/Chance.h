#pragma once

#include <iterator>
#include <span>
#include <utility>

// Every draw of the game goes through these, and their order is part of the rules.

struct Lot {
    int id = 0;
    int weight = 0;
};

namespace Util {

/// Uniform over 0 to 2147483647.
int rand();
/// True `percent` times in a hundred. It always makes one draw.
inline bool chance(int percent) {
    return rand() % 100 < percent;
}
/// Picks a lot in proportion to its weight, drawing once for each lot it considers. Null when there is no weight.
const Lot* LotArray(std::span<const Lot> lots);

/// Swaps each element in turn with one drawn from the whole range.
void Shuffle(auto&& values) {
    for (auto& value : values) std::swap(value, values[rand() % std::ssize(values)]);
}

}  // namespace Util
