/*
 * Flattens a tree of nodes into a draw list of passes, vertices, indices and batches. Walking the
 * tree carries a transform, looks and clip in one state, saved before each node and restored after
 * it. Pictures, fans and captured surfaces become vertices, and all of these reach the list
 * through one routine that appends to the last pass. Capturing swaps an empty pass into that
 * place, so the same calls fill a separate surface that a mesh can later draw by its number.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

// Adding half of `opaque` before the division rounds to the nearest value instead of down. A
// factor of `opaque` leaves the other one exactly as it was.
std::uint8_t product(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + opaque / 2) / opaque);
}

Rgba modulated(Rgba a, Rgba b) {
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Rgba premultiplied(Rgba color) {
    return modulated(color, {color.a, color.a, color.a, opaque});
}

/// Keeps a coordinate half a pixel inside its cell, so that filtering reads nothing of the next one.
float withinCell(float coordinate, float start, float length, const Texture& texture) {
    // The margin is at most half the cell, so the two limits cannot cross in a tiny cell. With
    // linear filtering, a cell from 10 to 26 keeps coordinates between 10.5 and 25.5.
    const float margin = std::min(texture.filter == Filter::Linear ? 0.5f : 0.02f, length / 2);
    return std::min(std::max(coordinate, start + margin), start + length - margin);
}

}  // namespace

Mesh::Corners cornersOf(const Rect& rect) {
    return {rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
}

// `column` may equal `columns`, and `row` may equal `rows`: the origin then lies on the far edge,
// which `addWarped` uses for its last corners.
Rect cellOf(const Rect& area, int columns, int rows, int column, int row) {
    const Size cell{area.width / static_cast<float>(columns), area.height / static_cast<float>(rows)};
    return {area.origin() + Vec2{cell.width * static_cast<float>(column), cell.height * static_cast<float>(row)}, cell};
}

// The unsigned products wrap, which mixes the bits. Only the upper 16 are kept, so the result is
// at least 0 and stays below 1. Adding one matters for seed 0, since a zero would pass through
// every step unchanged.
float scatter(int seed) {
    auto bits = static_cast<std::uint32_t>(seed + 1) * 0x9E3779B1U;
    bits = (bits ^ (bits >> 15U)) * 0x85EBCA77U;
    bits = (bits ^ (bits >> 13U)) * 0xC2B2AE3DU;
    return static_cast<float>(bits >> 16U) / 0x10000;
}

void Mesh::add(const Rect& from, const Rect& to, Rgba tint) {
    pieces.push_back({cornersOf(from), cornersOf(to), tint});
}

void Mesh::addWarped(const Rect& area, int columns, int rows, const std::function<Vec2(Vec2)>& displace) {
    // Neighbours must agree on their corners to the last bit, or cracks would show.
    std::vector<Vec2> from;
    // Both lists hold the grid's points row by row from the bottom, and `displace` runs once per
    // point, so cells that meet share the same result.
    std::vector<Vec2> to;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            from.push_back(cellOf(area, columns, rows, column, row).origin());
            to.push_back(displace(from.back()));
        }
    }
    // A row has one more point than it has cells. With 3 columns the stride is 4, and the first
    // cell of the second row takes points 4, 5, 9 and 8, anticlockwise from the bottom left.
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int i = row * stride; i < row * stride + columns; ++i) {
            const auto corners = [&](const std::vector<Vec2>& points) {
                return Corners{points[i], points[i + 1], points[i + stride + 1], points[i + stride]};
            };
            pieces.push_back({corners(from), corners(to)});
        }
    }
}

Painter::Painter(DrawList& list, const Rect& area) : list_(list) {
    list_.area = area;
    // Shrinking to one pass drops the surfaces of the previous picture. Clearing the remaining
    // vectors, instead of replacing them, keeps their memory for the next one.
    list_.passes.resize(1);
    list_.passes[0].vertices.clear();
    list_.passes[0].indices.clear();
    list_.passes[0].batches.clear();
}

// A hidden node takes its whole subtree with it.
void Painter::paint(const Node& node) {
    if (!node.visible()) return;
    const State outer = state_;
    state_.transform = outer.transform * node.transformToParent();
    state_.looks = modulated(withOpacity(node.color(), node.opacity()), outer.inherited);
    state_.inherited = node.passesLooks_ ? state_.looks : Rgba{};
    // A fully transparent node skips only its own drawing. Its children are still visited, because
    // they need not inherit its looks.
    if (state_.looks.a > 0) node.draw(*this);
    node.drawChildren(*this);
    state_ = outer;
}

void Painter::picture(const SpriteFrame& frame, const Rect& place, const PictureStyle& style) {
    if (!frame.texture || frame.rect.empty() || place.empty()) return;
    // Skips pictures wholly outside the clip, or outside the whole area when no clip is set.
    if (state_.transform.bounds(place).intersection(state_.clip.value_or(area())).empty()) return;

    const Texture& texture = *frame.texture;
    const Rect& cell = frame.rect;
    const Rgba color = premultiplied(style.color ? withOpacity(*style.color, state_.looks.a) : state_.looks);
    // Maps a pixel of the texture to its point in `place`. Pixels count downwards and the node's
    // space upwards, hence `1 - down` without a flip. For a cell at x 20 of width 10, pixel 22
    // lands at 0.2 of the width, or at 0.8 when flipped.
    const auto vertexAt = [&](Vec2 pixel) {
        const float across = (pixel.x - cell.x) / cell.width;
        const float down = (pixel.y - cell.y) / cell.height;
        const Vec2 local{place.x + place.width * (style.flipX ? 1 - across : across),
                         place.y + place.height * (style.flipY ? down : 1 - down)};
        const Vec2 uv{withinCell(pixel.x, cell.x, cell.width, texture) / texture.size.width,
                      withinCell(pixel.y, cell.y, cell.height, texture) / texture.size.height};
        return Vertex{state_.transform(local), color, uv};
    };
    // Only the inked parts of the cell become quads, each at its proper share of `place`, so blank
    // regions cost no filling.
    for (const Rect& inked : texture.inked) {
        const Rect part = cell.intersection(inked);
        if (part.empty()) continue;
        std::array<Vertex, 4> quad;
        std::ranges::transform(cornersOf(part), quad.begin(), vertexAt);
        addFan({.texture = frame.texture, .blend = style.blend, .clip = state_.clip}, quad);
    }
}

void Painter::fan(std::span<const Vec2> points, Rgba color) {
    const Rgba shown = premultiplied(modulated(color, state_.looks));
    if (points.size() < 3 || shown.a == 0) return;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vec2 point : points) vertices.push_back({state_.transform(point), shown});
    addFan({.clip = state_.clip}, vertices);
}

// The clip is the upright bounding box of the transformed rectangle. Intersecting it with the
// outer clip means that nesting can only narrow it, and `draw` is not called when nothing is left.
void Painter::clipped(const Rect& rect, const std::function<void()>& draw) {
    const auto outer = state_.clip;
    state_.clip = state_.transform.bounds(rect).intersection(outer.value_or(area()));
    if (!state_.clip->empty()) draw();
    state_.clip = outer;
}

int Painter::capture(const std::function<void()>& draw) {
    // The pass being filled is always the last one, so a finished surface comes before whatever uses it.
    Pass outer = std::exchange(list_.passes.back(), {});
    draw();
    list_.passes.push_back(std::move(outer));
    // The outer pass is last again, so the finished surface sits just before it. The first capture
    // returns 0, the next one 1.
    return static_cast<int>(list_.passes.size()) - 2;
}

Rect Painter::inkOf(int surface) const {
    const std::vector<Vertex>& vertices = list_.passes[static_cast<std::size_t>(surface)].vertices;
    if (vertices.empty()) return {};
    return boundsOf(vertices | std::views::transform(&Vertex::position)).intersection(area());
}

// Applies neither the node's transform nor its looks, only the clip. In an area of 800 by 600 at
// the origin, the point (200, 150) reads the surface at (0.25, 0.75), as its vertical coordinate
// runs downwards.
void Painter::surface(int number, const Mesh& mesh) {
    for (const Mesh::Piece& piece : mesh.pieces) {
        std::array<Vertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 inArea = piece.from[i] - area().origin();
            quad[i] = {piece.to[i], premultiplied(piece.tint), {inArea.x / area().width, 1 - inArea.y / area().height}};
        }
        addFan({.surface = number, .clip = state_.clip}, quad);
    }
}

void Painter::addFan(const Brush& brush, std::span<const Vertex> vertices) {
    Pass& pass = list_.passes.back();
    // Neighbouring shapes with an equal brush share a batch. Only the last batch is compared, so
    // the painting order is kept.
    if (pass.batches.empty() || pass.batches.back().brush != brush) {
        pass.batches.push_back({brush, static_cast<int>(pass.indices.size())});
    }
    const auto first = static_cast<int>(pass.vertices.size());
    pass.vertices.insert(pass.vertices.end(), vertices.begin(), vertices.end());
    // Four vertices starting at 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (int i = first + 1; i + 1 < std::ssize(pass.vertices); ++i) {
        pass.indices.insert(pass.indices.end(), {first, i, i + 1});
        pass.batches.back().indexCount += 3;
    }
}

}  // namespace engine
