#pragma once

#include "desktop/DesktopShell.h"
#include "desktop/Display.h"
#include "desktop/PhoneStandIns.h"
#include "engine/Runtime.h"

namespace desktop {

/// Feeds the window's events to a launched runtime, steps it 30 times a second and shows its frames.
class MainLoop {
public:
    MainLoop(engine::Runtime& runtime, Window& window, const Letterbox& letterbox, DesktopShell& shell,
             Excursion& excursion);

    /// Returns when the game or the player has quit.
    void run();

private:
    void frame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKeyRelease(SDL_Keycode key);
    void point(engine::PointerEvent event, std::int64_t pointer, engine::Vec2 windowPoint);
    engine::Vec2 inDesign(engine::Vec2 windowPoint) const;
    void setMinimized(bool minimized);

    engine::Runtime& runtime_;
    Window& window_;
    DesktopShell& shell_;
    Excursion& excursion_;
    Display display_;
    FirstFrames firstFrames_;
    bool minimized_ = false;
};

}  // namespace desktop
