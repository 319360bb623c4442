/*
 * Grows plants by appending many small leaf shapes to the caller's list. A crown becomes one solid
 * core and a set of boughs, each a shell of leaves, while a plot of grass becomes tufts of six
 * blades. Every choice is drawn from the caller's `Random`, so adding, removing or reordering
 * draws changes all that is grown afterwards.
 */
#include "places/Plants.h"

namespace bake::places {

namespace {

float between(Random& random, float low, float high) {
    return static_cast<float>(random.between(low, high));
}

// An even draw of the height together with an even draw of the angle spreads the directions evenly
// over the sphere, without crowding at the poles. A height of 0.6 leaves a circle of radius 0.8,
// so the length is 1.
Vec3 anyDirection(Random& random) {
    const float height = between(random, -1, 1);
    const float angle = between(random, 0, fullTurn);
    const float width = std::sqrt(1 - height * height);
    return {width * std::cos(angle), height, width * std::sin(angle)};
}

Surface foliage(Vec3 color, Random& random) {
    return {color * Vec3{between(random, 0.88f, 1.12f), between(random, 0.95f, 1.05f), 1}, Pattern::Foliage};
}

}  // namespace

void growCrown(std::vector<Shape>& shapes, const Shape& crown, float leafSize, Random& random) {
    const Vec3 size = crown.halfSize;
    const float meanRadius = std::cbrt(size.x * size.y * size.z);
    const int boughs = meanRadius > 3 * leafSize ? 26 : 9;
    // The core, at 55% of the crown's size, stops the view from passing through the gaps between
    // the boughs.
    shapes.push_back({Form::Ball, crown.center, crown.axes, size * 0.55f, foliage(crown.surface.color, random)});
    for (int bough = 0; bough < boughs; ++bough) {
        const Vec3 outward = crown.axes.outward(anyDirection(random) * size);
        const Vec3 center = crown.center + outward * between(random, 0.6f, 0.8f);
        const float radius = meanRadius * between(random, 0.28f, 0.44f);
        const Vec3 color = foliage(crown.surface.color, random).color;
        // The count follows the bough's area measured in leaves, so the cover stays equally dense
        // at any size. A radius of 0.5 with leaves of 0.2 gives 10 + 187 = 197.
        const int leaves = 10 + static_cast<int>(30 * radius * radius / (leafSize * leafSize));
        for (int leaf = 0; leaf < leaves; ++leaf) {
            const Vec3 way = anyDirection(random);
            const Vec3 place = center + way * Vec3{1.1f, 0.72f, 1.1f} * (radius * between(random, 0.65f, 1.08f));
            shapes.push_back({Form::Leaf, place, Axes::around(anyDirection(random)),
                              Vec3{0.42f, 0.7f, 0.01f} * leafSize, foliage(color, random), 1,
                              unit(way + unit(outward) * 0.55f) * (radius * 0.7f)});
        }
    }
}

void growGrass(std::vector<Shape>& shapes, const Shape& plot, int tufts, Random& random) {
    for (int tuft = 0; tuft < tufts; ++tuft) {
        const Vec3 root =
            plot.center + plot.axes.outward(Vec3{between(random, -1, 1), -1, between(random, -1, 1)} * plot.halfSize);
        for (int blade = 0; blade < 6; ++blade) {
            // The random part is shorter than `up`, so the sum is never zero and no blade points
            // downwards.
            const Vec3 lean = unit(up + anyDirection(random) * 0.55f);
            const float half = plot.halfSize.y * between(random, 0.4f, 1);
            // The centre lies only 0.7 of `half` from the root, which sinks the blade's foot below
            // the floor. Its tip ends at 1.7 times `half`, within the block's height of twice
            // `halfSize.y`.
            shapes.push_back({Form::Leaf,
                              root + lean * (half * 0.7f),
                              Axes::around(lean),
                              {half * 0.1f, half, 0.001f},
                              foliage(plot.surface.color, random),
                              1,
                              lean * half});
        }
    }
}

}  // namespace bake::places
