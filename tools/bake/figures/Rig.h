#pragma once

#include "figures/Heroes.h"
#include "figures/Limbs.h"
#include "paint/Svg.h"

namespace bake::figures {

/// A hero's jointed figure. The head, trunk and weapon are drawings; the limbs are bent to meet each pose.
class Rig {
public:
    /// `art` is the folder of the drawings. Small figures need a `headSize` above 1 to show a face.
    Rig(const Hero& hero, const Path& art, double headSize = 1);

    /// Draws with the ground at the canvas's origin.
    void draw(Canvas& canvas, const Pose& pose) const;
    /// How far ahead of the origin the weapon's point is; negative when it is behind.
    double pointOfWeapon(const Pose& pose) const;

private:
    struct Skeleton;

    Skeleton skeleton(const Pose& pose) const;
    void drawTrail(Canvas& canvas, const Pose& pose, const Skeleton& body) const;
    void drawLegs(Canvas& canvas, const Pose& pose, const Skeleton& body) const;
    void drawHead(Canvas& canvas, const Pose& pose, const Skeleton& body) const;
    void drawFarWeapon(Canvas& canvas, const Pose& pose, const Skeleton& body) const;
    void drawNearWeapon(Canvas& canvas, const Pose& pose, const Skeleton& body) const;
    void drawHand(Canvas& canvas, const Limb& arm, bool open) const;

    Hero hero_;
    Svg drawing_;
    Svg face_;
    Svg weapons_;
    double headSize_;
};

}  // namespace bake::figures
