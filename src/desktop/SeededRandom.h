#pragma once

#include <random>

#include "engine/Services.h"

namespace desktop {

/// Gives the same draws for one seed on every machine.
class SeededRandom : public engine::Random {
public:
    explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}

    std::int32_t next() override { return static_cast<std::int32_t>(generator_() >> 1U); }

private:
    std::mt19937 generator_;
};

}  // namespace desktop
