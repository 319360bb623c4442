/*
 * Finds the nearest shape on a ray, or whether anything blocks it. The constructor sorts pointers
 * to the shapes into a tree of bounding boxes, and `search` walks that tree, nearer boxes first.
 * For each candidate, `meet` moves the ray into the shape's own space, where every form fits
 * between -1 and 1, and `passageThrough` cuts the ray down to the stretch inside. The tree and the
 * hits point into the caller's vector, so it must outlive them and must not reallocate.
 */
#include "places/Tracer.h"

#include <array>
#include <span>

#include "places/Surfaces.h"

namespace bake::places {

namespace {

constexpr float farAway = 1e9f;

/// The stretch of a ray that lies inside a convex solid.
struct Passage {
    // Begins as the whole ray, and each `keep` call only narrows it. It is empty once `enter`
    // exceeds `leave`.
    float enter = -farAway;
    float leave = farAway;
    Vec3 normal;

    // Keeps the side where the dot product with the normal is at most `offset`. A ray that runs
    // against the normal enters here, one that runs with it leaves, and a parallel one is wholly
    // in or out. From y = 3 straight down to the plane y = 1, `approach` is -1 and `room` is -2,
    // so it enters at 2.
    void keepBehind(const Ray& ray, Vec3 planeNormal, float offset) {
        const float approach = dot(ray.direction, planeNormal);
        const float room = offset - dot(ray.origin, planeNormal);
        if (approach > 0) {
            leave = std::min(leave, room / approach);
        } else if (approach == 0) {
            if (room < 0) leave = -farAway;
        } else if (room / approach > enter) {
            enter = room / approach;
            normal = planeNormal;
        }
    }

    void keepBetween(const Ray& ray, Vec3 axis) {
        keepBehind(ray, axis, 1);
        keepBehind(ray, axis * -1, 1);
    }

    /// Keeps the part where a t² + 2 b t + c is negative, and tells whether the ray now enters through that surface.
    bool keepWithin(float a, float b, float c) {
        const float square = b * b - a * c;
        // Without two crossings the ray stays on one side, and the sign of `c` tells which. This
        // also handles a ray straight along an untapered column, where `a` and `b` are both 0.
        if (square <= 0) {
            if (c > 0) leave = -farAway;
            return false;
        }
        const float in = (-b - std::sqrt(square)) / a;
        const float out = (-b + std::sqrt(square)) / a;
        // A ray that is steeper than a cone's side meets its mirror image too.
        if (a > 0 || out > enter) leave = std::min(leave, out);
        // With a negative `a` the inside lies before `out` and after `in`. If the ray is still in
        // the first part, it is inside already and does not enter through this surface.
        if (in <= enter || (a < 0 && out > enter)) return false;
        enter = in;
        return true;
    }
};

Passage passageThrough(const Shape& shape, const Ray& ray) {
    const auto& [from, along] = ray;
    Passage passage;
    switch (shape.form) {
    case Form::Block:
        for (const Vec3 axis : {Vec3{1, 0, 0}, up, Vec3{0, 0, 1}}) passage.keepBetween(ray, axis);
        break;
    case Form::Gable:
        passage.keepBetween(ray, {1, 0, 0});
        passage.keepBehind(ray, {0, -1, 0}, 1);
        // The two slopes keep y + 2|z| at or below 1: the ridge is at y = 1, and the eaves are at
        // z = -1 and 1 on the floor.
        for (const float side : {-2.0f, 2.0f}) passage.keepBehind(ray, {0, 1, side}, 1);
        break;
    case Form::Column: {
        // The radius goes from 1 at the foot to `taper` at the top, and the y of `start` and
        // `step` holds that radius instead of a height. A taper of 0.5 gives a slope of -0.25 and
        // a radius of 0.75 halfway up.
        const float slope = (shape.taper - 1) / 2;
        const Vec3 start{from.x, 1 + slope * (from.y + 1), from.z};
        const Vec3 step{along.x, slope * along.y, along.z};
        constexpr Vec3 signs{1, -1, 1};
        // The caps must come before the side, because `keepWithin` picks its part of the cone by
        // the current `enter`. If the ray comes in through a cap, the cap's normal stays.
        passage.keepBetween(ray, up);
        if (passage.keepWithin(dot(step, step * signs), dot(start, step * signs), dot(start, start * signs))) {
            passage.normal = (start + step * passage.enter) * Vec3{1, -slope, 1};
        }
        break;
    }
    case Form::Ball:
        passage.keepWithin(dot(along, along), dot(from, along), dot(from, from) - 1);
        // On a ball of radius 1 round the origin, the point itself is the normal.
        passage.normal = ray.at(passage.enter);
        break;
    case Form::Leaf:
    case Form::Card: {
        const float distance = -from.z / along.z;
        const Vec3 point = ray.at(distance);
        // A leaf narrows from full width in the middle to a point at both ends; at y = 0.5 it has
        // 0.75 of its width.
        const float edge = shape.form == Form::Leaf ? 1 - point.y * point.y : 1;
        // A ray parallel to the sheet divides by zero. The negated test also turns away values
        // that are not numbers, as every comparison with them is false.
        if (!(std::abs(point.x) < edge && std::abs(point.y) < 1)) return {farAway, -farAway, {}};
        // The normal is turned against the ray, so both sides of a sheet can be seen.
        return {distance, distance, {0, 0, along.z > 0 ? -1.0f : 1.0f}};
    }
    }
    return passage;
}

std::optional<Hit> meet(const Shape& shape, const Ray& ray, float reach) {
    // Starting from beside the shape keeps thin, distant things within the precision of a float.
    const float skipped = dot(shape.center - ray.origin, ray.direction);
    const Ray local{shape.axes.inward(ray.at(skipped) - shape.center) / shape.halfSize,
                    shape.axes.inward(ray.direction) / shape.halfSize};
    // The local direction is deliberately not brought back to length 1, so `enter` counts in the
    // same units as the world ray and can be added to `skipped`.
    const Passage passage = passageThrough(shape, local);
    const float distance = skipped + passage.enter;
    // Only the entry counts, so a ray that starts inside a solid does not hit that solid.
    if (!(passage.enter <= passage.leave && distance > 0 && distance < reach)) return std::nullopt;
    const Hit hit{&shape, distance, local.at(passage.enter), passage.normal};
    if (isHole(hit)) return std::nullopt;
    return hit;
}

// Half the size of the upright box round the turned shape. A block with half sizes of 1, turned by
// 45 degrees about y, needs about 1.41 in x and z.
Vec3 extentOf(const Shape& shape) {
    const auto spread = [](Vec3 v) { return highest(v, v * -1); };
    return Axes{spread(shape.axes.x), spread(shape.axes.y), spread(shape.axes.z)}.outward(shape.halfSize);
}

}  // namespace

Tracer::Tracer(const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) shapes_.push_back(&shape);
    nodes_.push_back({.count = static_cast<int>(shapes.size())});
    // `split` appends children while this loop runs, and the size is read afresh each time, so
    // they are reached in turn without recursion.
    for (int index = 0; index < std::ssize(nodes_); ++index) split(index);
}

void Tracer::split(int index) {
    // Works on a copy, since the `push_back` calls below may move the nodes. The last line writes
    // it back.
    Node node = nodes_[index];
    const std::span members = std::span(shapes_).subspan(node.first, node.count);
    // The box starts inside out, so the first shape sets both corners.
    node.low = ones * farAway;
    node.high = ones * -farAway;
    for (const Shape* shape : members) {
        node.low = lowest(node.low, shape->center - extentOf(*shape));
        node.high = highest(node.high, shape->center + extentOf(*shape));
    }
    if (node.count > 2) {
        const Vec3 size = node.high - node.low;
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Reorders pointers within this node's range only, so each child gets one unbroken stretch
        // of `shapes_`.
        const auto countOf = [&](auto belongs) {
            return static_cast<int>(std::stable_partition(members.begin(), members.end(), belongs) - members.begin());
        };
        // Floors and walls go apart first, or their bounds would swell those of every small thing near them.
        int half = countOf([&](const Shape* shape) { return extentOf(*shape)[axis] > size[axis] / 4; });
        // The remainder is 0 both when no shape belongs and when all do, and neither divides the
        // node. Cutting the list in half is the last resort, for instance when all centres
        // coincide, so both children always hold a shape and the splitting ends.
        if (half % node.count == 0) {
            half = countOf([&](const Shape* shape) { return shape->center[axis] < node.low[axis] + size[axis] / 2; });
        }
        if (half % node.count == 0) half = node.count / 2;
        nodes_.push_back({.first = node.first, .count = half});
        nodes_.push_back({.first = node.first + half, .count = node.count - half});
        // A count of 0 marks an inner node, whose `first` is then the index of its first child,
        // with the second right behind it.
        node.first = static_cast<int>(nodes_.size()) - 2;
        node.count = 0;
    }
    nodes_[index] = node;
}

// For shadows any hit will do and glowing shapes are passed over, so lamps do not block light.
// Otherwise each hit shortens `reach`, and the last one kept is the nearest.
template <bool ForShadow>
std::optional<Hit> Tracer::search(const Ray& ray, float reach) const {
    // The root of an empty tree also has a count of 0 and would be taken for an inner node.
    if (shapes_.empty()) return std::nullopt;
    const Vec3 inverse = ones / (ray.direction + ones * 1e-12f);
    struct Visit {
        int node;
        float distance;
    };
    const auto visitOf = [&](int index) {
        const Vec3 a = (nodes_[index].low - ray.origin) * inverse;
        const Vec3 b = (nodes_[index].high - ray.origin) * inverse;
        const Vec3 in = lowest(a, b);
        const Vec3 out = highest(a, b);
        // A ray that starts inside the box enters at 0. A missed box gets `farAway`, which the
        // test against `reach` then drops.
        const float enter = std::max(std::max(in.x, in.y), std::max(in.z, 0.0f));
        return Visit{index, enter <= std::min(std::min(out.x, out.y), out.z) ? enter : farAway};
    };

    std::optional<Hit> best;
    std::array<Visit, 128> pending;  // NOLINT(cppcoreguidelines-pro-type-member-init): written before it is read.
    int waiting = 0;
    pending[waiting++] = visitOf(0);
    while (waiting > 0) {
        const Visit visit = pending[--waiting];
        // `reach` may have shrunk since this box was put on the stack.
        if (visit.distance >= reach) continue;
        const Node& node = nodes_[visit.node];
        if (node.count == 0) {
            const Visit first = visitOf(node.first);
            const Visit second = visitOf(node.first + 1);
            // The farther child goes in first, so the nearer one is taken next and can shorten
            // `reach` early. `at` throws if the stack is ever full.
            pending.at(waiting++) = first.distance < second.distance ? second : first;
            pending.at(waiting++) = first.distance < second.distance ? first : second;
        }
        // For an inner node this is an empty span. Its `first` counts nodes, not shapes, so it
        // must not be used as an offset here.
        for (const Shape* shape : std::span(shapes_).subspan(node.count == 0 ? 0 : node.first, node.count)) {
            if (ForShadow && shape->surface.glows) continue;
            if (const std::optional<Hit> hit = meet(*shape, ray, reach)) {
                if (ForShadow) return hit;
                best = hit;
                reach = hit->distance;
            }
        }
    }
    return best;
}

std::optional<Hit> Tracer::nearest(const Ray& ray) const {
    return search<false>(ray, farAway);
}

bool Tracer::isBlocked(const Ray& ray, float reach) const {
    return search<true>(ray, reach).has_value();
}

}  // namespace bake::places
