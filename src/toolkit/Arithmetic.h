#pragma once

#include <algorithm>
#include <span>

namespace Util {

/// Unlike std::clamp it allows `lo` above `hi`, and then gives `hi`.
template <class T>
constexpr T Clamp(T value, T lo, T hi) {
    return std::min(std::max(value, lo), hi);
}

constexpr bool CheckIntList(int value, std::span<const int> list) {
    return std::ranges::find(list, value) != list.end();
}

/// The product, computed in the precision of `factor` and cut to a whole number.
template <class Factor>
constexpr int times(int amount, Factor factor) {
    return static_cast<int>(static_cast<Factor>(amount) * factor);
}

constexpr int BaseDamage(int attack, int defence) {
    return std::max(1, static_cast<int>((static_cast<float>(attack) - static_cast<float>(defence) * 0.5f) / 15));
}

}  // namespace Util
