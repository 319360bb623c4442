#pragma once

#include "engine/Geometry.h"

namespace desktop {

/// Chooses the part of the window that the game is shown in, so that its whole layout stays visible.
class Letterbox {
public:
    /// A game that starts in a landscape window takes any shape from 4:3 to 13:6. One that starts upright lays itself
    /// out for that shape, and keeps it.
    explicit Letterbox(engine::Size windowAtLaunch);

    /// In whole pixels, centred.
    engine::Rect view(engine::Size window) const;

private:
    float narrowest_ = 4.0f / 3;
    float widest_ = 13.0f / 6;
};

/// Where a pixel of the window, counted from its top left, lies in the design space when `view` shows `area`.
engine::Vec2 toDesign(engine::Vec2 pixel, const engine::Rect& view, const engine::Rect& area);

}  // namespace desktop
