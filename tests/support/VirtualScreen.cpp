/*
 * Runs an Xvfb server that keeps its screen in a file of a temporary folder, sends it input
 * through xdotool, and judges what is shown by reading that file. The constructor waits for the
 * display number on the server's output, and later commands build their DISPLAY from it. The
 * picture checks share one raw copy of the pixels, taken anew for each question.
 */
#include "support/VirtualScreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>

#include "support/Patience.h"

// Last, since it defines words such as None and Status.
#include <X11/Xlib.h>

namespace {

constexpr int pixelBytes = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Compares the green of the picture's middle, loosely enough for a picture that lies between pixels.
bool liesAt(const SDL_Surface& picture, const std::string& screen, int width, int left, int top) {
    constexpr int green = 1;
    constexpr int meanTolerance = 12;
    constexpr int largestDifference = 130;
    const auto* bytes = static_cast<const unsigned char*>(picture.pixels);
    // The sum of differences that the middle half of the picture may use up. A picture of 40 x 20
    // compares 20 x 10 pixels and may differ by 12 * 200 = 2400 in all, so most wrong places are
    // left after a few pixels.
    int allowance = meanTolerance * (picture.w / 2) * (picture.h / 2);
    for (int y = picture.h / 4; y < picture.h * 3 / 4; ++y) {
        for (int x = picture.w / 4; x < picture.w * 3 / 4; ++x) {
            // Without the cast a byte of 200 could read as -56 where char is signed.
            const auto shown = static_cast<unsigned char>(screen[((top + y) * width + left + x) * pixelBytes + green]);
            const int difference = std::abs(shown - bytes[y * picture.pitch + x * pixelBytes + green]);
            allowance -= difference;
            if (difference > largestDifference || allowance < 0) return false;
        }
    }
    return true;
}

}  // namespace

// The folder is declared before the server, so it exists when the server starts and outlasts it.
VirtualScreen::VirtualScreen(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-br", "-screen", "0", fmt::format("{}x{}x24", width, height),
               "-fbdir", folder_.path()}) {
    // The wait also ends when the server dies, hence the second look for the newline that
    // completes the display number.
    if (!eventually([this] { return server_.output().ends_with('\n') || !server_.running(); }) ||
        !server_.output().ends_with('\n')) {
        throw std::runtime_error("Xvfb does not start: " + server_.errors());
    }
}

void VirtualScreen::perform(std::vector<std::string> action) const {
    action.insert(action.begin(), "xdotool");
    EXPECT_EQ(Process(action, {variable()}).exitCode(), 0);
}

// The pause belongs to the same xdotool run, which gives the application 0.3 seconds to react
// before the run ends.
void VirtualScreen::click(Point point) const {
    perform({"mousemove", std::to_string(point.x), std::to_string(point.y), "click", "1", "sleep", "0.3"});
}

// The dump begins with a header of its own, so the pixels are taken from the end: the last
// 1,920,000 bytes for 800 x 600.
std::string VirtualScreen::pixels() const {
    const std::string dump = folder_.read("Xvfb_screen0");
    const auto size = static_cast<std::size_t>(width_) * height_ * pixelBytes;
    return dump.size() < size ? "" : dump.substr(dump.size() - size);
}

// Samples one pixel in seven and asks for 200 different colours, which a plain fill does not
// reach. An unwritten screen has none.
bool VirtualScreen::showsAPicture() const {
    constexpr std::size_t coloursOfAPicture = 200;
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
    // Puts the green at the same byte as on the screen, whose pixels also start with blue.
    const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0), SDL_FreeSurface);
    const std::string screen = pixels();
    if (screen.empty()) return std::nullopt;
    // Goes row by row, so the topmost match wins. A picture of 60 x 40 found at 100, 50 gives 130,
    // 70; one larger than the screen is never found.
    for (int top = 0; top + picture->h <= height_; ++top) {
        for (int left = 0; left + picture->w <= width_; ++left) {
            if (liesAt(*picture, screen, width_, left, top)) return Point{left + picture->w / 2, top + picture->h / 2};
        }
    }
    return std::nullopt;
}

void VirtualScreen::closeWindow(const std::string& title) const {
    // Waits until the window exists. The title is matched whole, as a regular expression.
    Process search({"xdotool", "search", "--sync", "--name", "^" + title + "$"}, {variable()});
    ASSERT_EQ(search.exitCode(), 0) << "no window is called " << title;
    const auto window = static_cast<::Window>(std::stoul(search.output()));
    const std::string name = ":" + std::to_string(std::stoi(server_.output()));
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
    ASSERT_TRUE(display) << "cannot reach " << name;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // Asks the application to close its window itself, where killing the client would skip its own
    // shutdown.
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    XFlush(display.get());
}
