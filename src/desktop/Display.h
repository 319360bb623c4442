#pragma once

#include <array>

#include "desktop/Letterbox.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"

namespace desktop {

/// Puts frames on the window, between black bars where its shape calls for them.
class Display {
public:
    Display(Window& window, const Letterbox& letterbox, const engine::Services& services);

    /// In pixels of the window as it is now.
    engine::Rect view() const { return letterbox_.view(window_.sizeInPixels()); }
    void prefetch(const std::vector<engine::Texture*>& wanted) { renderer_.textures().prefetch(wanted); }
    /// Does nothing when the window already shows this frame.
    void show(const engine::DrawList& game, const engine::DrawList& overlay);
    /// Says that the window has lost what it showed.
    void invalidate() { shown_ = {}; }

private:
    Window& window_;
    Letterbox letterbox_;
    Renderer renderer_;
    std::array<engine::DrawList, 2> shown_;
};

}  // namespace desktop
