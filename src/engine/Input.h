#pragma once

#include "engine/Geometry.h"

namespace engine {

/// One finger, or the mouse while its left button is held. Its points are in the scene's space.
struct Touch {
    int id = 0;  ///< The lowest number that was free when it began.
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// A node's answer to a touch that begins. Only a claimant hears the touch move and end.
enum class Claim {
    Ignore,
    Share,    ///< Follow the touch, and offer it to the nodes below as well.
    Swallow,  ///< Follow the touch, and hide it from everything below.
};

enum class Key { Back = 6 };

}  // namespace engine
