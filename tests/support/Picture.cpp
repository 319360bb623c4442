/*
 * Turns pixels into PNG or JPEG bytes in memory, and draw lists into pixels. Camera draws with the
 * desktop renderer into an offscreen window and reads the result back into a Picture, which can
 * then be compared, encoded or saved.
 */
#include "support/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "desktop/Renderer.h"
#include "desktop/Window.h"

namespace {

// Rgba is handed to SDL as raw memory under RGBA32, which means the bytes r, g, b, a in this
// order; its layout must stay so.
constexpr int pixelBytes = sizeof(engine::Rgba);

}  // namespace

Picture::Picture(int width, int height, engine::Rgba fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::string Picture::png() const {
    return encoded("PNG");
}

std::string Picture::jpeg() const {
    return encoded("JPEG");
}

std::string Picture::encoded(const char* format) const {
    // SDL takes a pointer to writable pixels, which a const method cannot give of its own.
    std::vector<engine::Rgba> copy = pixels;
    const desktop::SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 0, width * pixelBytes, SDL_PIXELFORMAT_RGBA32));
    constexpr std::size_t roomForHeaders = 1024;
    // The memory stream cannot grow, so room is made beforehand: 10 x 10 pixels get 2 * 100 * 4 +
    // 1024 = 1824 bytes.
    std::string bytes(2 * pixels.size() * pixelBytes + roomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    constexpr int jpegQuality = 90;
    const bool png = std::string_view(format) == "PNG";
    const bool written = surface && stream &&
                         (png ? IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE)
                              : IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, jpegQuality)) == 0;
    // The position after writing is the length of the file; it has to be asked for before the
    // stream is closed.
    const Sint64 length = stream ? SDL_RWtell(stream) : -1;
    if (stream) SDL_RWclose(stream);
    if (!written || length < 0) throw std::runtime_error(fmt::format("cannot encode a {}: {}", format, SDL_GetError()));
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

void Picture::save(const std::string& file) const {
    // A bare file name has no parent path; made absolute, it has one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!(out << png()).flush()) throw std::runtime_error("cannot write " + file);
}

// The renderer uses the window's, so the window is declared first: it is built before the renderer
// and destroyed after it.
struct Camera::Parts {
    Parts(engine::Size size, const engine::Services& services)
        : window(size, desktop::Window::Mode::Offscreen), renderer(window.renderer(), services.files, services.shell) {}

    desktop::Window window;
    desktop::Renderer renderer;
};

Camera::Camera(engine::Size size, const engine::Services& services) : parts_(std::make_unique<Parts>(size, services)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Camera::~Camera() = default;

Picture Camera::take(const engine::DrawList& list) {
    // Asked of the window, so that the buffer fits what is read back.
    const engine::Size size = parts_->window.sizeInPixels();
    Picture picture(static_cast<int>(size.width), static_cast<int>(size.height));
    parts_->renderer.draw({&list, 1}, {{}, size});
    SDL_RenderReadPixels(parts_->window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         picture.width * pixelBytes);
    return picture;
}
