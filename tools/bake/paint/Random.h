#pragma once

#include <random>

namespace bake {

/// Numbers that a seed fixes on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}

    /// From 0 up to, but not including, 1.
    double unit() { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::mt19937 engine_;
};

}  // namespace bake
