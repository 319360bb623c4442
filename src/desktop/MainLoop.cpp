/*
 * Turns SDL events into calls on the runtime and paces its frames. Each pass of the loop empties
 * the event queue, then steps and draws a frame, then sleeps until the next is due. While the
 * shell shows a message the game is drawn but not stepped, and a press dismisses the message
 * instead of reaching the game. While the window is minimized no frames run and the loop waits for
 * events. Mouse and touch share one path, which converts window points to design coordinates
 * through the display's view.
 */
#include "desktop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using namespace engine;
using Time = std::chrono::steady_clock;

constexpr auto framePeriod = Time::duration(std::chrono::seconds(1)) / framesPerSecond;
// The mouse goes through the same calls as the fingers, so it needs a pointer id of its own.
constexpr std::int64_t mouse = std::numeric_limits<std::int64_t>::min();

}  // namespace

MainLoop::MainLoop(Runtime& runtime, Window& window, const Letterbox& letterbox, DesktopShell& shell,
                   Excursion& excursion)
    : runtime_(runtime),
      window_(window),
      shell_(shell),
      excursion_(excursion),
      display_(window, letterbox, services()) {}

void MainLoop::run() {
    // At 30 frames a second, a frame that takes 10 ms leaves about 23 ms to sleep; one that takes
    // 100 ms makes the next due at once.
    for (auto due = Time::now(); !runtime_.quitRequested(); std::this_thread::sleep_until(due)) {
        // With a null argument SDL leaves the event in the queue, so the polling below still finds
        // it.
        if (minimized_) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        if (!minimized_) frame();
        // Time lost in a stall is not made up.
        due = std::max(due + framePeriod, Time::now());
    }
}

void MainLoop::frame() {
    // The step may itself bring up a message, hence the second test below.
    if (!shell_.showsMessage()) runtime_.step();
    // A message stands for what would cover the game on a phone, so the return comes when it is dismissed.
    if (!shell_.showsMessage()) excursion_.takeIfRequested(runtime_);
    display_.prefetch(runtime_.takeWantedTextures());
    display_.show(runtime_.drawList(), shell_.drawMessage(runtime_.visibleArea()), firstFrames_.wait(runtime_.scene()));
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: runtime_.quit(); break;  // From the system, as at logging out: the close button comes below.
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
    case SDL_MOUSEMOTION: point(PointerEvent::Move, mouse, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYUP: handleKeyRelease(event.key.keysym.sym); break;
    default: break;
    }
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimized(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: runtime_.setViewSize(display_.view().size()); break;
    case SDL_WINDOWEVENT_CLOSE:
        // The game may ask first, which it can only do on screen.
        if (minimized_) SDL_RestoreWindow(SDL_RenderGetWindow(window_.renderer()));
        runtime_.requestClose();
        break;
    default: break;
    }
    // Runs for every window event, including those the switch ignores.
    display_.invalidate();
}

void MainLoop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    point(event.state == SDL_PRESSED ? PointerEvent::Down : PointerEvent::Up, mouse, {event.x, event.y});
}

void MainLoop::handleWheel(const SDL_MouseWheelEvent& event) {
    if (shell_.showsMessage() || event.preciseY == 0) return;
    runtime_.wheelEvent(inDesign({event.mouseX, event.mouseY}), event.preciseY);
}

void MainLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad move the mouse; they do not point at the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const PointerEvent kind = event.type == SDL_FINGERDOWN ? PointerEvent::Down
                              : event.type == SDL_FINGERUP ? PointerEvent::Up
                                                           : PointerEvent::Move;
    // SDL gives a finger's place as a fraction of the window: 0.5 across 1280 points is 640.
    const Size window = window_.sizeInPoints();
    point(kind, event.fingerId, {event.x * window.width, event.y * window.height});
}

void MainLoop::handleKeyRelease(SDL_Keycode key) {
    if (shell_.showsMessage()) {
        if (key == SDLK_ESCAPE || key == SDLK_RETURN) shell_.dismissMessage();
    } else if (key == SDLK_ESCAPE) {
        runtime_.keyReleaseEvent(Key::Back);
    }
}

// Only a press is filtered. Releases and moves go through even from outside the picture or under a
// message, so a drag that began inside still gets its end.
void MainLoop::point(PointerEvent event, std::int64_t pointer, Vec2 windowPoint) {
    const Vec2 place = inDesign(windowPoint);
    if (event == PointerEvent::Down && shell_.showsMessage()) {
        shell_.dismissMessage();
    } else if (event != PointerEvent::Down || runtime_.visibleArea().contains(place)) {
        runtime_.pointerEvent(event, pointer, place);
    }
}

Vec2 MainLoop::inDesign(Vec2 windowPoint) const {
    // With two pixels to a point, the point (100, 50) becomes the pixel (200, 100).
    const float pixelsPerPoint = window_.sizeInPixels().width / window_.sizeInPoints().width;
    return toDesign(windowPoint * pixelsPerPoint, display_.view(), runtime_.visibleArea());
}

void MainLoop::setMinimized(bool minimized) {
    // Maximizing a window that was not minimized stops here, so the runtime is not told of a
    // return without a departure.
    if (std::exchange(minimized_, minimized) == minimized) return;
    if (minimized) {
        runtime_.enterBackground();
    } else {
        runtime_.enterForeground();
    }
}

}  // namespace desktop
