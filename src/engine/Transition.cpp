/*
 * Draws a single frame of a scene change from its progress alone, keeping nothing between frames.
 * `drawTransition` builds a short-lived `Moment` and picks one effect. An effect paints a scene
 * directly or captures it as a surface and lays that out through a mesh, whose pieces pair a
 * source area with a target area. Some effects show both scenes at once; the others show the old
 * one before the middle and the new one from there on.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Painter.h"

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Vec2 up{0, 1};
constexpr Vec2 left{-1, 0};

/// One moment of a change of scene.
class Moment {
public:
    Moment(Painter& painter, float progress, const Node& from, const Node& to)
        : painter_(painter), area_(painter.area()), progress_(progress), from_(from), to_(to) {}

    void fadeThroughBlack() {
        painter_.paint(sceneOfThisHalf());
        // The black is full at the middle, which hides the swap of scenes; at progress 0.25 it is
        // at half strength.
        painter_.fill(area_, withOpacity(black, static_cast<int>(opaque * there())));
    }

    void crossFade() {
        painter_.paint(from_);
        draw(to_, whole(area_, withOpacity(white, static_cast<int>(opaque * progress_))));
    }

    void enter(Vec2 side, bool pushing) {
        const Vec2 outside{side.x * area_.width, side.y * area_.height};
        // The root makes the movement start fast and slow down: at progress 0.25 the new scene is
        // already half way in. When pushing, the old one moves out by the same share, so their
        // edges stay together.
        const float way = std::sqrt(progress_);
        draw(from_, whole({area_.origin() - outside * (pushing ? way : 0), area_.size()}));
        draw(to_, whole({area_.origin() + outside * (1 - way), area_.size()}));
    }

    void radialWipe() {
        constexpr int wedges = 8;
        const Vec2 center = area_.center();
        const auto rim = [&](int wedge) {
            // On the picture's edge, with a wedge ending at each corner: there is nothing to show beyond it.
            const float angle = 2 * pi * std::min(progress_, static_cast<float>(wedge) / wedges);
            const Vec2 ray{std::sin(angle), std::cos(angle)};
            return center +
                   Vec2{ray.x * area_.width, ray.y * area_.height} / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        Mesh swept;
        for (int wedge = 0; wedge < wedges; ++wedge) {
            // The centre fills two corners, which makes the four-cornered piece a triangle. Source
            // and target are equal, so the new scene is uncovered in place.
            const Mesh::Corners corners{center, rim(wedge + 1), rim(wedge), center};
            swept.pieces.push_back({corners, corners});
        }
        painter_.paint(from_);
        draw(to_, swept);
    }

    /// Turns the picture like a card, so that its extent along `axis` shrinks and grows again.
    void flip(Vec2 axis) {
        constexpr int cells = 12;
        // Goes from 0 to a quarter turn, then from minus a quarter turn back to 0. Carrying on
        // past the quarter turn would show the new scene mirrored.
        const float angle = pi * (firstHalf() ? progress_ : progress_ - 1);
        // No point reaches further from the centre than half the longer side, a quarter of this
        // distance, so the divisor below stays positive.
        const float eyeDistance = 2 * std::max(area_.width, area_.height);
        Mesh card;
        card.addWarped(area_, cells, cells, [&](Vec2 point) {
            const Vec2 arm = point - area_.center();
            const float reach = arm.x * axis.x + arm.y * axis.y;
            // Scales only the part along `axis` by the cosine; the part across it is left for the
            // perspective to change.
            const Vec2 turned = arm + axis * (reach * (std::cos(angle) - 1));
            return area_.center() + turned * (eyeDistance / (eyeDistance + reach * std::sin(angle)));
        });
        draw(sceneOfThisHalf(), card);
    }

    void tilesVanish() {
        constexpr int rows = 12;
        // Keeps the tiles about square: an area of 960 by 640 gets 18 columns.
        const auto columns = static_cast<int>(std::ceil(rows * area_.width / area_.height));
        Mesh remaining;
        for (int i = 0; i < columns * rows; ++i) {
            const Rect tile = cellOf(area_, columns, rows, i % columns, i / columns);
            // Relies on `scatter` giving a tile the same value in each frame; otherwise tiles that
            // had gone would come back.
            if (scatter(i) >= progress_) remaining.add(tile, tile);
        }
        painter_.paint(to_);
        draw(from_, remaining);
    }

    /// Rolls the old picture round a cylinder that travels from right to left.
    void pageCurl() {
        constexpr int strips = 64;
        constexpr Rgba backOfPage{150, 150, 160};
        const float radius = area_.width / 12;
        // The extra radius lets the roll, which bulges that far right of the fold, clear the left
        // edge at the end. With width 480 and radius 40, the fold goes from 480 through 220 to
        // -40.
        const float fold = area_.maxX() - progress_ * (area_.width + radius);
        Mesh page;
        page.addWarped(area_, strips, 1, [&](Vec2 p) {
            const float rolled = std::max(p.x - fold, 0.f);
            // Up to half the circumference the paper follows the cylinder; beyond that it lies
            // flat and heads back left. With radius 40 and the fold at 220, the point at 380 is
            // 160 past the fold and lands near 186.
            const float across = rolled < pi * radius ? radius * std::sin(rolled / radius) : pi * radius - rolled;
            return Vec2{p.x - rolled + across, p.y};
        });
        for (Mesh::Piece& strip : page.pieces) {
            // Corners that have changed sides mean that the strip is turned over and shows its
            // back.
            if (strip.to[1].x < strip.to[0].x) strip.tint = backOfPage;
        }
        painter_.paint(to_);
        draw(from_, page);
    }

    void split(int columns, int rows) {
        // A single row means columns, which slide vertically; otherwise the bands slide sideways.
        // Even and odd bands part in opposite directions, are a full area away at the middle, and
        // return carrying the new scene.
        const Vec2 outside = rows == 1 ? Vec2{0, area_.height} : Vec2{area_.width, 0};
        Mesh bands;
        for (int i = 0; i < columns * rows; ++i) {
            const Rect band = cellOf(area_, columns, rows, i % columns, i / columns);
            bands.add(band, {band.origin() + outside * (i % 2 == 0 ? -there() : there()), band.size()});
        }
        draw(sceneOfThisHalf(), bands);
    }

    void shrinkAndGrow() {
        // Scales the area about a point at half height. At width 960 and progress 0.25, the old
        // scene spans 160 to 640 and the new one 320 to 800.
        const auto scaledAbout = [&](float across, float scale) {
            const Vec2 pivot = area_.origin() + Vec2{area_.width * across, area_.height / 2};
            return Rect{pivot + (area_.origin() - pivot) * scale, {area_.width * scale, area_.height * scale}};
        };
        const float way = std::sqrt(progress_);
        draw(from_, whole(scaledAbout(1.f / 3, 1 - way)));
        draw(to_, whole(scaledAbout(2.f / 3, way)));
    }

private:
    bool firstHalf() const { return progress_ < 0.5f; }
    const Node& sceneOfThisHalf() const { return firstHalf() ? from_ : to_; }
    /// From 0 to 1 at the middle, and back.
    float there() const { return 1 - std::abs(2 * progress_ - 1); }

    Mesh whole(const Rect& place, Rgba tint = {}) const {
        Mesh mesh;
        mesh.add(area_, place, tint);
        return mesh;
    }

    void draw(const Node& scene, const Mesh& mesh) {
        const int surface = painter_.capture([&] {
            // The black ground makes the captured picture opaque, so that the other scene does not
            // show through where this one draws nothing.
            painter_.fill(area_, withOpacity(black, opaque));
            painter_.paint(scene);
        });
        painter_.surface(surface, mesh);
    }

    Painter& painter_;
    Rect area_;
    float progress_;
    // Borrowed, like the painter, so a `Moment` must not outlive the call that made it.
    const Node& from_;
    const Node& to_;
};

}  // namespace

void drawTransition(Painter& painter, Transition::Style style, float progress, const Node& from, const Node& to) {
    using enum Transition::Style;
    constexpr int bands = 3;
    Moment moment(painter, progress, from, to);
    switch (style) {
    case FadeThroughBlack: return moment.fadeThroughBlack();
    case CrossFade: return moment.crossFade();
    case MoveInFromTop: return moment.enter(up, /*pushing=*/false);
    case MoveInFromLeft: return moment.enter(left, /*pushing=*/false);
    case SlideInFromTop: return moment.enter(up, /*pushing=*/true);
    case SlideInFromLeft: return moment.enter(left, /*pushing=*/true);
    case RadialWipe: return moment.radialWipe();
    case FlipHorizontal: return moment.flip(left);
    case FlipVertical: return moment.flip(up);
    case TilesVanish: return moment.tilesVanish();
    case PageCurl: return moment.pageCurl();
    case SplitColumns: return moment.split(bands, 1);
    case SplitRows: return moment.split(1, bands);
    case ShrinkAndGrow: return moment.shrinkAndGrow();
    }
}

}  // namespace engine
