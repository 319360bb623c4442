#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

enum class Filter { Linear, Nearest };

/// A picture file as the engine knows it. It lives as long as the runtime; its pixels are the backend's, which loads
/// them when they are drawn and may let them go again.
struct Texture {
    std::string path;
    Size size;
    Filter filter = Filter::Linear;
    /// Disjoint rectangles that hold every pixel that is not fully transparent; the engine draws nothing outside them.
    /// The whole picture, until the backend has seen the pixels and narrows it down.
    std::vector<Rect> inked;
};

/// A rectangle of a picture, measured from its top left.
struct SpriteFrame {
    Texture* texture = nullptr;
    Rect rect;
};

/// The PNG or JPEG at a resource path, or null when there is none.
Texture* findTexture(std::string_view path);
/// A whole picture, or a part of one. The frame has no texture when the file is missing.
SpriteFrame frameOf(std::string_view path);
SpriteFrame frameOf(std::string_view path, const Rect& rect);
/// Says that a picture will be drawn soon, so that the backend can decode it ahead of need.
void preload(std::string_view path);

/// The size that the header of a PNG or JPEG file states.
std::optional<Size> pictureSize(std::string_view bytes);

}  // namespace engine
