#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "paint/Canvas.h"
#include "places/Space.h"

namespace bake::places {

/// The pixels of a flat picture, to be looked up.
class Bitmap {
public:
    struct Texel {
        Vec3 color;
        float alpha = 0;
    };

    explicit Bitmap(Canvas picture);
    /// Both run from 0 to 1, from the top left.
    Texel at(float across, float down) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

enum class Pattern { Plain, Planks, Tiles, Bricks, Ribs, Stripes, Mottle, Windows, Glass, Water, Mesh, Foliage };

struct Surface {
    Vec3 color;
    Pattern pattern = Pattern::Plain;
    /// The size of one repeat of the pattern.
    float pitch = 1;
    /// Gives light of its own, and casts no shadow.
    bool glows = false;
    bool polished = false;
    /// Takes the place of the colour; its clear parts are holes.
    std::shared_ptr<const Bitmap> picture;
};

enum class Form { Block, Gable, Column, Ball, Leaf, Card };

struct Shape {
    Form form = Form::Block;
    Vec3 center;
    Axes axes;
    Vec3 halfSize;
    Surface surface;
    /// A column's top, as a share of its foot.
    float taper = 1;
    /// A leaf is lit as a part of its bough, which faces this way and is as deep as this is long.
    Vec3 bough;
};

struct Lamp {
    Vec3 position;
    float reach = 0;
    Vec3 color;
};

/// Uprights stay upright in every view: it is the horizon that moves.
struct View {
    Vec3 eye;
    float turn = 0;
    /// In pixels.
    float focalLength = 600;
    float horizon = 300;
    /// A map has no horizon: a metre of ground is `focalLength` pixels everywhere, from the eye at the bottom left.
    bool isMap = false;
};

/// A heap of cloud, or the sun or moon, in pixels of the picture.
struct SkyMark {
    Point at;
    double width = 0;
    double height = 0;
};

/// A place at one hour.
struct Model {
    std::vector<Shape> shapes;
    std::vector<Lamp> lamps;
    View view;
    Vec3 toSun = up;
    bool indoors = false;
    /// The distance at which the air has taken most of a thing's colour.
    float visibility = 400;
    /// How much sunbeams show in the air.
    float beams = 0;
    std::vector<SkyMark> clouds;
    std::vector<SkyMark> orbs;
    std::vector<SkyMark> fireworks;
};

}  // namespace bake::places
