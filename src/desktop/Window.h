#pragma once

#include "desktop/Sdl.h"
#include "engine/Geometry.h"

namespace desktop {

/// The game's window and the means to draw on it.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen,  ///< Shown nowhere, and needing no display.
    };

    /// A window larger than the screen's usable area is made smaller. Throws when there is no display, or nothing to
    /// draw with.
    Window(engine::Size size, Mode mode);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    engine::Size sizeInPixels() const;
    /// In the units of the mouse, which on a high-DPI screen are larger than pixels.
    engine::Size sizeInPoints() const;

private:
    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
};

/// The largest size of the same shape as `wanted` that fits into `room`, or `wanted` when it fits already.
engine::Size fitWithin(engine::Size wanted, engine::Size room);

}  // namespace desktop
