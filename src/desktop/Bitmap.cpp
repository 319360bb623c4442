#include "desktop/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "desktop/Sdl.h"
#include "engine/Texture.h"

namespace desktop {
namespace {

/// The rows of one column that hold ink, from `top` up to but not including `bottom`.
struct Span {
    int top = 0;
    int bottom = 0;

    bool empty() const { return bottom == 0; }
};

/// Joins the inked columns into rectangles, parting them only at gaps that are worth another quad.
std::vector<engine::Rect> inkedRects(const std::vector<Span>& columns, int height) {
    constexpr int widestBridgedGap = 128;
    // Filtering spreads a pixel into its neighbours.
    constexpr int fringe = 1;

    const int width = static_cast<int>(columns.size());
    std::vector<engine::Rect> rects;
    for (int left = 0; left < width; ++left) {
        if (columns[left].empty()) continue;
        Span rows = columns[left];
        int right = left;
        for (int x = left; x < width && x - right <= widestBridgedGap; ++x) {
            if (columns[x].empty()) continue;
            rows = {std::min(rows.top, columns[x].top), std::max(rows.bottom, columns[x].bottom)};
            right = x;
        }
        const engine::Rect padded{left - fringe, rows.top - fringe, right + 1 - left + 2 * fringe,
                                  rows.bottom - rows.top + 2 * fringe};
        rects.push_back(padded.intersection({0, 0, width, height}));
        left = right;
    }
    return rects;
}

void findInk(Bitmap& bitmap) {
    std::vector<Span> columns(bitmap.width);
    const engine::Rgba* pixel = bitmap.pixels().data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (Span& column : columns) {
            const int alpha = (pixel++)->a;
            if (alpha != engine::opaque) bitmap.opaque = false;
            if (alpha != 0) column = {column.empty() ? y : column.top, y + 1};
        }
    }
    bitmap.inked = inkedRects(columns, bitmap.height);
}

void premultiply(std::span<engine::Rgba> pixels) {
    for (engine::Rgba& pixel : pixels) {
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + engine::opaque / 2) / engine::opaque);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// A JPEG file whose scan has no end: the decoder would make up the rest of it in grey, and say nothing.
bool isCutShortJpeg(std::string_view bytes) {
    constexpr std::string_view startOfImage = "\xFF\xD8";
    constexpr std::string_view endOfImage = "\xFF\xD9";
    constexpr unsigned char startOfScan = 0xDA;
    constexpr unsigned char filler = 0xFF;
    if (!bytes.starts_with(startOfImage)) return false;
    // The segments before the scan say how long they are; within it, no marker but the end is 0xFF 0xD9.
    for (std::size_t at = startOfImage.size(); at + 4 <= bytes.size();) {
        const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
        if (byte(0) != filler) return false;
        if (byte(1) == filler) {
            ++at;
            continue;
        }
        if (byte(1) == startOfScan) return bytes.find(endOfImage, at) == std::string_view::npos;
        at += 2 + (byte(2) << 8 | byte(3));
    }
    return false;
}

}  // namespace

PictureFile readPicture(const engine::Files& files, const std::string& path) {
    const std::optional<std::string> bytes = files.read(path);
    if (!bytes) {
        const std::string refusal = files.refusal(path);
        return {.fault = refusal.empty() ? "it cannot be read" : "the system refused to open its file: " + refusal};
    }
    if (isCutShortJpeg(*bytes)) return {.fault = "its file ends before the picture does"};
    std::optional<Bitmap> bitmap = decodeBitmap(*bytes);
    if (bitmap) return {std::move(bitmap)};
    return {.fault = fmt::format("it is damaged, or larger than {} pixels on a side", largestSide)};
}

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
    // SDL_image would set its decoders up on first use, but not safely among threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const std::optional<engine::Size> stated = engine::pictureSize(bytes);
    if (!stated || stated->width > largestSide || stated->height > largestSide) return std::nullopt;
    if (isCutShortJpeg(bytes)) return std::nullopt;

    constexpr int pixelBytes = sizeof(engine::Rgba);
    SdlPtr<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * pixelBytes)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, std::move(surface)};
    findInk(bitmap);
    if (!bitmap.opaque) premultiply(bitmap.pixels());
    return bitmap;
}

}  // namespace desktop
