#pragma once

#include <optional>
#include <vector>

#include "places/Model.h"

namespace bake::places {

struct Hit {
    const Shape* shape = nullptr;
    float distance = 0;
    /// On the shape's own axes, from -1 to 1.
    Vec3 local;
    Vec3 localNormal;

    Vec3 normal() const { return unit(shape->axes.outward(localNormal / shape->halfSize)); }
};

/// Finds what a ray meets, through a tree of bounding boxes.
class Tracer {
public:
    explicit Tracer(const std::vector<Shape>& shapes);

    std::optional<Hit> nearest(const Ray& ray) const;
    /// Whether something that casts a shadow lies within `reach`.
    bool isBlocked(const Ray& ray, float reach) const;

private:
    /// A branch has no shapes of its own; its two halves are at `first` and the node after that.
    struct Node {
        Vec3 low;
        Vec3 high;
        int first = 0;
        int count = 0;
    };

    void split(int index);
    template <bool ForShadow>
    std::optional<Hit> search(const Ray& ray, float reach) const;

    std::vector<const Shape*> shapes_;
    std::vector<Node> nodes_;
};

}  // namespace bake::places
