/*
 * Fits the game's picture into the window by limiting its aspect ratio, and maps window pixels
 * back through that picture to design coordinates.
 */
#include "desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using namespace engine;

Letterbox::Letterbox(Size windowAtLaunch) {
    if (windowAtLaunch.height > windowAtLaunch.width)
        narrowest_ = widest_ = windowAtLaunch.width / windowAtLaunch.height;
}

Rect Letterbox::view(Size window) const {
    // After a landscape start, a 2560x1080 window gives 2340x1080 with its corner at (110, 0). The
    // lower bound of 1 keeps toDesign from dividing by zero.
    const Size size{std::max(1.0f, std::min(window.width, std::round(window.height * widest_))),
                    std::max(1.0f, std::min(window.height, std::round(window.width / narrowest_)))};
    const Vec2 corner = window.center() - size.center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Vec2 toDesign(Vec2 pixel, const Rect& view, const Rect& area) {
    const Vec2 inView = pixel - view.origin();
    // Pixels count downwards and design units upwards, so the top of the view maps to maxY.
    return {area.x + inView.x * area.width / view.width, area.maxY() - inView.y * area.height / view.height};
}

}  // namespace desktop
