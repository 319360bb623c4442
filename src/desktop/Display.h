#pragma once

#include <array>
#include <utility>

#include "desktop/Letterbox.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "engine/Stage.h"

namespace desktop {

/// Tells a screen's first two frames, in which it shows itself and then builds itself. Those may wait for their
/// pictures.
class FirstFrames {
public:
    /// To be called once a frame, with the scene that runs.
    bool wait(const engine::Scene* scene) {
        age_ = std::exchange(scene_, scene) == scene ? age_ + 1 : 0;
        return age_ <= patientFrames;
    }

private:
    static constexpr int patientFrames = 1;

    const engine::Scene* scene_ = nullptr;
    int age_ = 0;
};

/// Puts frames on the window, between black bars where its shape calls for them.
class Display {
public:
    Display(Window& window, const Letterbox& letterbox, const engine::Services& services);

    /// In pixels of the window as it is now.
    engine::Rect view() const { return letterbox_.view(window_.sizeInPixels()); }
    void prefetch(const std::vector<engine::Texture*>& wanted) { renderer_.textures().prefetch(wanted); }
    /// Does nothing when the window already shows this frame. `patient` says whether the frame waits for pictures
    /// that are still being decoded; if not, it is drawn without them, and again once they are there.
    void show(const engine::DrawList& game, const engine::DrawList& overlay, bool patient);
    /// Says that the window has lost what it showed.
    void invalidate() { shown_ = {}; }

private:
    Window& window_;
    Letterbox letterbox_;
    Renderer renderer_;
    std::array<engine::DrawList, 2> shown_;
};

}  // namespace desktop
