/*
 * Works out the look of a surface from the hit point alone, with hashed cells and smooth noise
 * instead of stored textures, except where a shape carries a picture. `isHole` tells the tracer to
 * ignore a hit in a gap, and `finishAt` gives colour, glow, mirror share and ripple. Most patterns
 * are laid out in the coordinates from `onFace`. Nothing is remembered between calls, so equal
 * input gives equal output.
 */
#include "places/Surfaces.h"

namespace bake::places {

namespace {

/// A number from 0 to 1 for the unit cube that holds the point.
float lot(Vec3 point) {
    // `floor` keeps the cubes equal on both sides of zero, where a plain cast would merge two of
    // them. The cast to int comes first because a negative float cannot be converted to unsigned
    // directly; from there on, overflow wraps harmlessly.
    const auto whole = [](float value) { return static_cast<std::uint32_t>(static_cast<int>(std::floor(value))); };
    std::uint32_t bits = whole(point.x) * 0x8DA6B343 + whole(point.y) * 0xD8163841 + whole(point.z) * 0xCB1AB31F;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    bits = (bits ^ bits >> 12) * 0x297A2D39;
    return static_cast<float>(bits >> 16) / 0xFFFF;
}

// Also right below zero: -0.25 gives 0.75, so patterns run on across the origin.
float fraction(float value) {
    return value - std::floor(value);
}

/// Where the hit lies on its face, in repeats of the pattern from the face's corner.
Vec3 onFace(const Hit& hit) {
    const Shape& shape = *hit.shape;
    // Local coordinates run from -1 to 1, so adding one measures from the corner. With a half size
    // of 3 and a pitch of 0.5, the middle of the face is at 1 * 3 / 0.5 = 6 repeats.
    const Vec3 place = (hit.local + ones) * shape.halfSize * (1 / shape.surface.pitch);
    // Squaring drops the sign, so opposite faces are treated alike.
    const Vec3 facing = hit.localNormal * hit.localNormal;
    if (facing.y > std::max(facing.x, facing.z)) return {place.x, place.z, 0};
    if (shape.form == Form::Column) {
        // Angle times radius is the length round the column, so the pattern keeps its scale when
        // it is wrapped.
        return {std::atan2(hit.local.x, hit.local.z) * shape.halfSize.x / shape.surface.pitch, place.y, 0};
    }
    return {facing.x > facing.z ? place.z : place.x, place.y, 0};
}

/// The shade of slabs with joints between them, each slab a little different.
float slabs(Vec3 face, float jointAcross, float jointAlong, float variety) {
    // Joint widths are shares of one repeat. `lot` sees only whole cells, so a slab has a single
    // shade: a variety of 0.14 gives 0.93 to 1.07.
    const bool inJoint = fraction(face.x) < jointAcross || fraction(face.y) < jointAlong;
    return inJoint ? 0.8f : 1 + variety * (lot(face) - 0.5f);
}

Finish windowPane(Vec3 face, Vec3 building, bool isDark) {
    // Adding the building's centre keeps the same windows from being lit in every building.
    // Roughly 38% pass the limit.
    if (isDark && lot(face + building) > 0.62f) return {tone(rgb(0xFFD98C)) * (0.75f + 0.25f * lot(face)), true};
    return {blend(tone(rgb(0x3F6494)), tone(rgb(0x8FC0E4)), fraction(face.y) * lot(face)), false, 0.2f};
}

}  // namespace

// Blends the lots of the cube's eight corners along x, then y, then z. Easing flattens the change
// at the cube's borders, which hides the grid.
float noise(Vec3 point) {
    const auto eased = [](float value) { return ramp(0, 1, fraction(value)); };
    const auto line = [&](Vec3 from) { return std::lerp(lot(from), lot(from + Vec3{1, 0, 0}), eased(point.x)); };
    const auto plane = [&](Vec3 from) { return std::lerp(line(from), line(from + up), eased(point.y)); };
    const Vec3 corner{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    return std::lerp(plane(corner), plane(corner + Vec3{0, 0, 1}), eased(point.z));
}

bool isHole(const Hit& hit) {
    const Surface& surface = hit.shape->surface;
    // The picture's rows run down while local y runs up, hence the flip. A picture decides alone,
    // whatever the pattern.
    if (surface.picture) return surface.picture->at((1 + hit.local.x) / 2, (1 - hit.local.y) / 2).alpha < 0.45f;
    if (surface.pattern != Pattern::Mesh) return false;
    const Vec3 face = onFace(hit);
    // Wires run along both diagonals. At (0.5, 0.2) the fractions are 0.7 and 0.3, a hole; at
    // (0.5, 0.45) they are 0.95 and 0.05, a wire.
    return std::min(fraction(face.x + face.y), fraction(face.x - face.y)) > 0.11f;
}

Finish finishAt(const Hit& hit, Vec3 point, bool isDark) {
    const Surface& surface = hit.shape->surface;
    Finish finish{surface.color, surface.glows, surface.polished ? 0.26f : 0};
    if (surface.picture) finish.color = surface.picture->at((1 + hit.local.x) / 2, (1 - hit.local.y) / 2).color;
    if (surface.polished) finish.ripple = Vec3{0.3f, 0, 1} * (0.018f * (lot(point * 900) - 0.5f));
    Vec3 face = onFace(hit);
    float shade = 1;
    switch (surface.pattern) {
    case Pattern::Plain:
    case Pattern::Mesh:
    case Pattern::Foliage: break;
    case Pattern::Planks:
        // Planks are twelve repeats long, and each column is shifted by its own lot so that the
        // ends do not line up.
        face.y = face.y / 12 + lot({face.x, 0, 0});
        shade = slabs(face, 0.07f, 0.008f, 0.14f) + 0.09f * (noise(face * Vec3{7, 5, 1}) - 0.5f);
        break;
    case Pattern::Tiles: shade = slabs(face, 0.035f, 0.035f, 0.08f); break;
    // Bricks are two repeats wide, and every other course moves by half a brick.
    case Pattern::Bricks: shade = slabs({face.x / 2 + std::floor(face.y) / 2, face.y, 0}, 0.04f, 0.09f, 0.17f); break;
    case Pattern::Ribs: shade = 0.86f + 0.2f * std::abs(std::sin(face.x * fullTurn / 2)); break;
    case Pattern::Stripes:
        if (fraction(face.x / 2) > 0.5f) finish.color = tone(rgb(0xFBF6EC));
        break;
    case Pattern::Mottle: {
        // Uses the point in the world, not on the face, so patches run on from one shape to the
        // next. The weights add up to 1, which keeps `patch` between 0 and 1.
        const Vec3 spot = point * (1 / surface.pitch);
        const float patch = 0.55f * noise(spot) + 0.3f * noise(spot * 3.1f) + 0.15f * noise(spot * 11);
        finish.color = finish.color * blend({0.88f, 0.92f, 0.95f}, {1.05f, 1.03f, 0.97f}, ramp(0.42f, 0.56f, patch));
        shade = 0.96f + 0.08f * noise(spot * 37);
        break;
    }
    case Pattern::Windows:
        // Roofs and floors get no windows. On walls a pane takes 0.17 to 0.83 of the cell's width
        // and 0.33 to 0.77 of its height, and it returns at once, without the wash below.
        if (hit.localNormal.y != 0) break;
        if (std::abs(fraction(face.x) - 0.5f) < 0.33f && std::abs(fraction(face.y) - 0.55f) < 0.22f) {
            return windowPane(face, hit.shape->center, isDark);
        }
        shade = fraction(face.y) < 0.07f ? 0.86f : 1;
        break;
    case Pattern::Glass:
        shade = 1 + 0.14f * hit.local.y + 0.2f * ramp(0.55f, 0.6f, noise({1.6f * face.x - face.y, 0, 0}));
        finish.mirror = 0.25f;
        break;
    case Pattern::Water: {
        // Dropping y keeps the pattern flat, and the small factor on x draws the waves out
        // sideways to almost three times their depth. Only the highest swells turn white.
        const Vec3 spot = point * Vec3{0.35f, 0, 1} * (1 / surface.pitch);
        const float swell = 0.45f * noise(spot) + 0.3f * noise(spot * 3.3f) + 0.25f * noise(spot * 0.17f);
        finish.color = blend(finish.color * (0.8f + 0.4f * swell), ones, 0.5f * ramp(0.68f, 0.75f, swell));
        finish.mirror = isDark ? 0.6f : 0.3f;
        finish.ripple = {0.1f * (noise(spot * 2.3f) - 0.5f), 0, -0.22f * (swell - 0.36f)};
        break;
    }
    }
    // An uneven wash, as a brush leaves.
    finish.color = finish.color * (shade * (0.955f + 0.06f * noise(point * 0.9f) + 0.03f * noise(point * 5)));
    return finish;
}

}  // namespace bake::places
