#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Services.h"

/// Pixels, row by row from the top.
struct Picture {
    Picture(int width, int height, engine::Rgba fill = {});

    engine::Rgba& at(int x, int y) { return pixels.at(y * width + x); }
    engine::Rgba at(int x, int y) const { return pixels.at(y * width + x); }
    /// The bytes of a PNG file, such as a test may lay over the resources.
    std::string png() const;
    /// The bytes of a JPEG file of it, with its losses.
    std::string jpeg() const;
    /// As a PNG, making the folders on the way. Both throw std::runtime_error when they cannot.
    void save(const std::string& file) const;

    friend bool operator==(const Picture&, const Picture&) = default;

    int width;
    int height;
    std::vector<engine::Rgba> pixels;

private:
    std::string encoded(const char* format) const;
};

/// The desktop's renderer, drawing into a picture in place of a window.
class Camera {
public:
    Camera(engine::Size size, const engine::Services& services);
    ~Camera();

    Picture take(const engine::DrawList& list);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
