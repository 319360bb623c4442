/*
 * Keeps a copy of a canvas's pixels and looks them up by shares of width and height.
 */
#include "places/Model.h"

namespace bake::places {

Bitmap::Bitmap(Canvas picture) : width_(picture.width()), height_(picture.height()) {
    picture.editPixels([this](std::span<std::uint32_t> pixels) { pixels_.assign(pixels.begin(), pixels.end()); });
}

Bitmap::Texel Bitmap::at(float across, float down) const {
    const auto index = [](float share, int count) {
        // In 800 columns a share of 1 would give 800, so it is held to 799.
        return std::min(static_cast<int>(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(count)), count - 1);
    };
    const std::uint32_t pixel = pixels_[index(down, height_) * width_ + index(across, width_)];
    const float alpha = static_cast<float>(pixel >> 24) / 255;
    // Cairo's colours are premultiplied; undoing that divides by alpha.
    if (alpha == 0) return {};
    return {tone(rgb(pixel)) * (1 / alpha), alpha};
}

}  // namespace bake::places
