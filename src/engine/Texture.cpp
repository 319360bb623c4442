/*
 * Reads a picture's size from its first bytes and makes frames from resource paths. The signature
 * decides between the PNG and JPEG readers, and both take big-endian numbers at checked positions.
 * A missing file gives an empty whole frame, while the overload with a rectangle keeps that
 * rectangle beside a null texture.
 */
#include "engine/Texture.h"

namespace engine {
namespace {

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher bits.
    for (const char byte : bytes.substr(at, count)) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

std::optional<Size> pngSize(std::string_view bytes) {
    // The signature takes 8 bytes, and the first chunk's length and type 4 each.
    constexpr std::size_t widthAt = 16;
    if (bytes.size() < widthAt + 8) return std::nullopt;
    return Size{bigEndian(bytes, widthAt, 4), bigEndian(bytes, widthAt + 4, 4)};
}

/// Steps from segment to segment until the one that starts the frame.
std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr unsigned baselineFrame = 0xFFC0;
    constexpr unsigned progressiveFrame = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's: length 16 at offset 2
    // leads to offset 20.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            // JPEG states the height before the width.
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> pictureSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return pngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return std::nullopt;
}

SpriteFrame frameOf(std::string_view path) {
    Texture* texture = findTexture(path);
    return texture ? SpriteFrame{texture, {{}, texture->size}} : SpriteFrame{};
}

SpriteFrame frameOf(std::string_view path, const Rect& rect) {
    return {findTexture(path), rect};
}

void preload(std::string_view path) {
    findTexture(path);
}

}  // namespace engine
