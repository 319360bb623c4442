/*
 * Lets tests act on and look at a virtual X screen: input goes out through xdotool, and what shows
 * is read from the file in which Xvfb keeps its screen. The constructor waits for the server, so
 * the other methods can count on it. Every look starts with pixels(), and find() tries a picture
 * at each place in turn with liesAt().
 */
#include "VirtualScreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "support/Patience.h"

namespace {

constexpr int width = 800;
constexpr int height = 600;
constexpr int pixelBytes = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Compares the green of the picture's middle, loosely enough for a picture that lies between pixels.
bool liesAt(const SDL_Surface& picture, const std::string& screen, int left, int top) {
    constexpr int green = 1;
    constexpr int meanTolerance = 12;
    constexpr int largestDifference = 130;
    const auto* bytes = static_cast<const unsigned char*>(picture.pixels);
    // Shared by the whole picture: one of 40x20 has 20 * 10 = 200 pixels compared and may differ
    // by 2400 in sum.
    int allowance = meanTolerance * (picture.w / 2) * (picture.h / 2);
    for (int y = picture.h / 4; y < picture.h * 3 / 4; ++y) {
        for (int x = picture.w / 4; x < picture.w * 3 / 4; ++x) {
            // char may be signed, and a green above 127 would then count as negative.
            const auto shown = static_cast<unsigned char>(screen[((top + y) * width + left + x) * pixelBytes + green]);
            const int difference = std::abs(shown - bytes[y * picture.pitch + x * pixelBytes + green]);
            allowance -= difference;
            if (difference > largestDifference || allowance < 0) return false;
        }
    }
    return true;
}

}  // namespace

VirtualScreen::VirtualScreen() {
    EXPECT_TRUE(eventually([this] { return server_.output().ends_with('\n'); })) << server_.errors();
}

void VirtualScreen::perform(std::vector<std::string> action) const {
    action.insert(action.begin(), "xdotool");
    EXPECT_EQ(Process(action, {variable()}).exitCode(), 0);
}

void VirtualScreen::click(Point point) const {
    // The pause gives the program time to answer before the next look.
    perform({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1", "sleep", "0.3"});
}

std::string VirtualScreen::pixels() const {
    const std::string dump = folder_.read("Xvfb_screen0");
    // A header of varying length comes first, so the 800 * 600 * 4 = 1920000 bytes are taken from
    // the end.
    return dump.substr(dump.size() - std::size_t{width} * height * pixelBytes);
}

bool VirtualScreen::showsAPicture() const {
    constexpr std::size_t coloursOfAPicture = 200;
    // Looks at every seventh pixel, which still leaves some 68000.
    constexpr int stride = 7 * pixelBytes;
    const std::string screen = pixels();
    std::set<std::string> colours;
    for (std::size_t at = 0; at < screen.size(); at += stride) colours.insert(screen.substr(at, pixelBytes));
    return colours.size() >= coloursOfAPicture;
}

bool VirtualScreen::showsAnything() const {
    const std::string screen = pixels();
    return std::ranges::any_of(screen, [](char byte) { return byte != '\0'; });
}

std::optional<VirtualScreen::Point> VirtualScreen::find(const std::string& file) const {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read " + file);
    // Gives the picture the screen's byte order, with green second, as liesAt() expects.
    const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0), SDL_FreeSurface);
    const std::string screen = pixels();
    for (int top = 0; top + picture->h <= height; ++top) {
        for (int left = 0; left + picture->w <= width; ++left) {
            if (liesAt(*picture, screen, left, top)) return Point{left + picture->w / 2, top + picture->h / 2};
        }
    }
    return std::nullopt;
}
