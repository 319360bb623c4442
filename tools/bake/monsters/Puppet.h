#pragma once

#include <string>

#include "paint/Canvas.h"

namespace bake {

/// How far a puppet's parts have swung towards their second idle pose and their striking pose.
struct Pose {
    /// How far a strike must have swung before the blow is drawn as landing.
    static constexpr double landing = 0.9;

    double sway = 0;
    double strike = 0;
    bool fromBehind = false;
};

/// A drawing with moving parts. A group with `data-swing="x y a b [c]"` turns about (x, y): by a degrees when it sways,
/// by b when it strikes and by c (or else b) when it draws back to strike. What has the class "front" is not seen from
/// behind; what has the class "striking" is seen only while the blow lands (an open maw, a smear of the swing) and what
/// has the class "resting" only at other times.
class Puppet {
public:
    explicit Puppet(const Path& file);

    /// Fits the drawing into `into`, on a new picture.
    Canvas draw(const Pose& pose, int width, int height, const Box& into) const;

private:
    std::string text_;
    Path folder_;
};

}  // namespace bake
