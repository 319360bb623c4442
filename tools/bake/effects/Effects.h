#pragma once

#include <functional>
#include <vector>

#include "effects/Frame.h"

namespace bake::fx {

/// How the frames of one effect are drawn. The game's catalogue says where they lie.
struct Effect {
    int id;
    std::function<void(const Frame&)> draw;
    /// The light that it sheds around itself.
    Color glow = white.withAlpha(0);
    /// Most effects fade out towards the rim of the cell, so that none shows a cut edge.
    bool fillsCell = false;
};

using Effects = std::vector<Effect>;

Effects weaponEffects();
Effects fireAndThunderEffects();
Effects waterAndIceEffects();
Effects earthAndWindEffects();
Effects lightEffects();
Effects darkEffects();
Effects auraEffects();
Effects mapEffects();
/// `art` is the folder of the effects' drawings.
Effects stills(const Path& art);

/// The pictures of the greatest skills, which have a file each.
void addShowpieces(Plan& plan, const Path& art);
/// A dragon of light about 420 by 170 pixels around the origin, flying right. `sway` moves the waves of its body.
void dragon(Canvas& canvas, const Path& art, double sway);

}  // namespace bake::fx
