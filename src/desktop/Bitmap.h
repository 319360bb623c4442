#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Sdl.h"
#include "engine/Geometry.h"
#include "engine/Services.h"

namespace desktop {

/// A decoded picture, ready to become a texture.
struct Bitmap {
    int width = 0;
    int height = 0;
    /// Holds the pixels where the decoder put them: a large picture is not worth another copy.
    SdlPtr<SDL_Surface> surface;
    bool opaque = true;
    /// Disjoint rectangles that hold all that can be seen.
    std::vector<engine::Rect> inked;

    /// Row by row from the top, premultiplied.
    std::span<engine::Rgba> pixels() const {
        return {static_cast<engine::Rgba*>(surface->pixels), static_cast<std::size_t>(width) * height};
    }
};

/// Well above the largest picture that the game draws. A larger one is refused from its header, since decoding it
/// would take gigabytes.
inline constexpr unsigned largestSide = 8192;

/// From the bytes of a PNG or JPEG file. Empty for a damaged file, one cut short, or one larger than `largestSide`.
/// Safe on any thread.
std::optional<Bitmap> decodeBitmap(std::string_view bytes);

/// A picture from its file, or why it cannot be shown.
struct PictureFile {
    std::optional<Bitmap> bitmap;
    /// Words that follow "cannot show the picture": empty when the bitmap is there.
    std::string fault;
};

/// Reads and decodes a file. Safe on any thread.
PictureFile readPicture(const engine::Files& files, const std::string& path);

}  // namespace desktop
