#pragma once

#include <cstdint>
#include <span>

#include "core/Files.h"

namespace bake {

/// Encodes rows of 0xAARRGGBB pixels, leaving out their alpha.
Bytes encodeJpeg(std::span<std::uint32_t> pixels, int width, int quality);

}  // namespace bake
