#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace desktop {

/// A decoded picture, ready to become a texture.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Row by row from the top, premultiplied.
    std::vector<engine::Rgba> pixels;
    bool opaque = true;
    /// Disjoint rectangles that hold all that can be seen.
    std::vector<engine::Rect> inked;
};

/// From the bytes of a PNG or JPEG file. Safe on any thread.
std::optional<Bitmap> decodeBitmap(std::string_view bytes);

}  // namespace desktop
