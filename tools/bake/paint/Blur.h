#pragma once

#include <cstdint>
#include <span>

namespace bake {

/// Blurs rows of premultiplied pixels with three box filters, which together come close to a Gaussian.
void blurPixels(std::span<std::uint32_t> pixels, int width, double sigma);

}  // namespace bake
