#include "desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/Runtime.h"

namespace desktop {
namespace {

using namespace engine;

/// Pixels to the design unit. Below this, the usual sizes of text would skip pixels of a double-size font.
constexpr float magnifiedFrom = 1.75f;

/// For premultiplied colours.
SDL_BlendMode blendModeOf(Blend blend) {
    constexpr SDL_BlendOperation add = SDL_BLENDOPERATION_ADD;
    constexpr SDL_BlendFactor one = SDL_BLENDFACTOR_ONE;
    constexpr SDL_BlendFactor rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return blend == Blend::Screen
               ? SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, one, add, one, rest, add)
               : SDL_ComposeCustomBlendMode(one, rest, add, one, rest, add);
}

Transform designToPixels(const Rect& area, const SDL_Rect& view) {
    const float across = static_cast<float>(view.w) / area.width;
    const float down = static_cast<float>(view.h) / area.height;
    return {{across, 0}, {0, -down}, {-area.x * across, area.maxY() * down}};
}

SDL_Rect rounded(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Point corner{nearest(rect.x), nearest(rect.y)};
    return {corner.x, corner.y, nearest(rect.maxX()) - corner.x, nearest(rect.maxY()) - corner.y};
}

constexpr std::size_t triangle = 3;
/// The painter lays a quadrilateral as a fan of two triangles from its first corner.
constexpr std::size_t quadrilateral = 2 * triangle;
/// Smaller pictures hide too little to be worth looking for, as a share of the target.
constexpr float leastOccluder = 1.0f / 64;
constexpr std::size_t mostOccluders = 16;
/// Batches that cost less than this, in screens of pixels, are drawn every frame rather than kept still: copying them
/// back costs one screen.
constexpr float leastStill = 1.5f;
/// A surface that no pass has drawn on for this many frames is let go: each takes a screen's worth of memory, and the
/// effects that need them come and go.
constexpr int idleSurfaceFrames = 2 * framesPerSecond;
/// How far beyond a triangle's bounds filtering and rounding may touch a pixel.
constexpr float fringe = 1;

Rect withFringe(const Rect& rect) {
    return {rect.x - fringe, rect.y - fringe, rect.width + 2 * fringe, rect.height + 2 * fringe};
}

/// The whole pixels inside the rectangle that the quadrilateral from `first` on makes, if it is upright.
std::optional<Rect> uprightPixels(const Pass& pass, std::span<const Vec2> pixels, std::size_t first) {
    const std::span<const int> at = std::span(pass.indices).subspan(first, quadrilateral);
    if (at[0] != at[3] || at[2] != at[4]) return std::nullopt;
    const std::array corners = {pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[5]]};
    const auto& [a, b, c, d] = corners;
    const bool upright = (a.x == d.x && b.x == c.x && a.y == b.y && c.y == d.y) ||
                         (a.x == b.x && c.x == d.x && b.y == c.y && d.y == a.y);
    if (!upright) return std::nullopt;
    const Rect bounds = boundsOf(corners);
    const Vec2 low{std::ceil(bounds.x), std::ceil(bounds.y)};
    const Vec2 high{std::floor(bounds.maxX()), std::floor(bounds.maxY())};
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return Rect{low, {high.x - low.x, high.y - low.y}};
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

/// With OpenGL, the means to copy a part of the window into a texture without the pixels leaving the graphics card.
Renderer::CopyFromWindow windowCopier(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
    return reinterpret_cast<Renderer::CopyFromWindow>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
}

void clear(SDL_Renderer* renderer, Uint8 alpha) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
    SDL_RenderClear(renderer);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Files& files, Shell& shell)
    : renderer_(renderer), textures_(renderer, files, shell), copyFromWindow_(windowCopier(renderer)) {}

void Renderer::draw(std::span<const DrawList> lists, const Rect& view) {
    // The driver prepares its copy from the window into a texture the first time it is asked for one, at a cost of some
    // tens of milliseconds. Paid by a copy of a few pixels in the second frame, it falls after the first picture is on
    // the screen and before any frame of play that keeps a still picture.
    if (++framesDrawn_ == warmUpFrame) warmUpCopy();
    textures_.setMagnified(view.height >= lists.front().area.height * magnifiedFrom);
    clear(renderer_, SDL_ALPHA_OPAQUE);
    // Only the game's own list, the first, is worth keeping still.
    for (const DrawList& list : lists) drawList(list, rounded(view), &list == &lists.front());
    textures_.endFrame();
    std::size_t used = 0;
    for (const DrawList& list : lists)
        used = std::max(used, list.passes.size() - std::min<std::size_t>(1, list.passes.size()));
    letGoOfIdleSurfaces(used);
}

void Renderer::warmUpCopy() {
    constexpr SDL_Rect corner{0, 0, 16, 16};
    if (!copyFromWindow_ || !kept_.empty()) return;
    sizeTexture(still_, corner, SDL_TEXTUREACCESS_STATIC);
    if (still_) copyOnCard(corner);
    still_.reset();
}

void Renderer::letGoOfIdleSurfaces(std::size_t used) {
    surfaceIdle_.resize(surfaces_.size());
    for (std::size_t number = 0; number < surfaces_.size(); ++number) {
        surfaceIdle_[number] = number < used ? 0 : surfaceIdle_[number] + 1;
        if (surfaceIdle_[number] > idleSurfaceFrames) surfaces_[number].reset();
    }
}

void Renderer::drawList(const DrawList& list, const SDL_Rect& view, bool mayKeepStill) {
    if (list.passes.empty()) return;
    const Transform toPixels = designToPixels(list.area, view);
    surfaceInk_.assign(list.passes.size(), {});
    for (std::size_t i = 0; i + 1 < list.passes.size(); ++i) {
        SDL_SetRenderTarget(renderer_, surface(i, view));
        clearSurface(i);
        surfaceInk_[i] = drawPass(list.passes[i], toPixels, view);
        surfaceHeld_[i] = surfaceInk_[i];
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &view);
    if (mayKeepStill) {
        drawLastPass(list.passes.back(), list.area, toPixels, view);
    } else {
        drawPass(list.passes.back(), toPixels, view);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
}

void Renderer::drawLastPass(const Pass& pass, const Rect& area, const Transform& toPixels, const SDL_Rect& view) {
    const Rect target{0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
    // Every batch lies elsewhere on the view once either changes.
    if (lastView_.x != view.w || lastView_.y != view.h || lastArea_ != area) lastPass_ = {};
    place(pass, toPixels, view);
    const std::vector<Rect> bounds = boundsOfBatches(pass, toPixels, target);
    std::vector<bool> changed(pass.batches.size());
    for (std::size_t number = 0; number < changed.size(); ++number) changed[number] = !sameAsBefore(pass, number);

    if (!stillHolds(pass, kept_, changed, bounds)) kept_.clear();
    // Kept once the same batches have stood still for two frames, so that what changes every frame is not kept for
    // nothing.
    std::vector<bool> still = standingStill(pass, changed, bounds);
    bool drawn = false;
    if (kept_.empty() && still == lastStill_ && screensOf(pass, still, target) >= leastStill) {
        drawn = keepStill(pass, toPixels, still, view);
        if (drawn) kept_ = still;
    }
    const auto isKept = [this](std::size_t number) { return number < kept_.size() && kept_[number]; };
    if (!kept_.empty() && !drawn) {
        SDL_SetTextureBlendMode(still_.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, view.w, view.h};
        SDL_RenderCopyEx(renderer_, still_.get(), nullptr, &whole, 0, nullptr,
                         stillUpsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        // Their pictures are still in use, and must outlast those that are not.
        for (std::size_t number = 0; number < kept_.size(); ++number) {
            if (Texture* texture = pass.batches[number].brush.texture; texture && kept_[number])
                textures_.use(*texture);
        }
    }
    drawBatches(
        pass, toPixels, [&](std::size_t number) { return !isKept(number); }, false);

    lastStill_ = std::move(still);
    lastView_ = {view.w, view.h};
    lastArea_ = area;
    lastPass_ = pass;
    lastFilters_.clear();
    for (const Batch& batch : pass.batches) {
        lastFilters_.push_back(batch.brush.texture ? batch.brush.texture->filter : Filter::Linear);
    }
}

bool Renderer::sameAsBefore(const Pass& pass, std::size_t number) const {
    if (number >= lastPass_.batches.size()) return false;
    const Batch& batch = pass.batches[number];
    const Batch& before = lastPass_.batches[number];
    // A surface is drawn anew every frame.
    if (batch != before || batch.brush.surface) return false;
    if (batch.brush.texture && batch.brush.texture->filter != lastFilters_[number]) return false;
    const auto indices =
        std::span(pass.indices)
            .subspan(static_cast<std::size_t>(batch.firstIndex), static_cast<std::size_t>(batch.indexCount));
    const auto indicesBefore =
        std::span(lastPass_.indices)
            .subspan(static_cast<std::size_t>(before.firstIndex), static_cast<std::size_t>(before.indexCount));
    if (!std::ranges::equal(indices, indicesBefore)) return false;
    return std::ranges::all_of(indices, [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        return at < lastPass_.vertices.size() && pass.vertices[at] == lastPass_.vertices[at];
    });
}

std::vector<Rect> Renderer::boundsOfBatches(const Pass& pass, const Transform& toPixels, const Rect& target) {
    std::vector<Rect> bounds;
    for (const Batch& batch : pass.batches) {
        corners_.clear();
        const auto first = static_cast<std::size_t>(batch.firstIndex);
        for (std::size_t at = first; at < first + static_cast<std::size_t>(batch.indexCount); ++at) {
            if (!hidden_[at / triangle]) corners_.push_back(pixels_[pass.indices[at]]);
        }
        Rect drawn = corners_.empty() ? Rect{} : boundsOf(corners_).intersection(target);
        if (batch.brush.clip) drawn = drawn.intersection(toPixels.bounds(*batch.brush.clip));
        bounds.push_back(drawn);
    }
    return bounds;
}

Rect Renderer::triangleBox(const Pass& pass, std::size_t at) const {
    const std::span<const int> corners = std::span(pass.indices).subspan(at, triangle);
    return boundsOf(corners | std::views::transform([this](int index) { return pixels_[index]; }));
}

bool Renderer::liesOverNone(const Pass& pass, std::size_t number, const std::vector<Rect>& afresh) const {
    const auto overlaps = [&afresh](const Rect& box) {
        const Rect touched = withFringe(box);
        return std::ranges::any_of(afresh, [&](const Rect& drawn) { return !drawn.intersection(touched).empty(); });
    };
    const Batch& batch = pass.batches[number];
    const auto first = static_cast<std::size_t>(batch.firstIndex);
    const auto end = first + static_cast<std::size_t>(batch.indexCount);
    // Triangle by triangle, since a batch may draw pictures far apart, such as the two wings of a frame.
    for (std::size_t at = first; at + triangle <= end; at += triangle) {
        if (overlaps(triangleBox(pass, at))) return false;
    }
    return true;
}

std::vector<bool> Renderer::standingStill(const Pass& pass, const std::vector<bool>& changed,
                                          const std::vector<Rect>& bounds) const {
    std::vector<bool> still(changed.size());
    std::vector<Rect> afresh;
    for (std::size_t number = 0; number < changed.size(); ++number) {
        still[number] = !changed[number] && liesOverNone(pass, number, afresh);
        if (!still[number] && !bounds[number].empty()) afresh.push_back(bounds[number]);
    }
    return still;
}

bool Renderer::stillHolds(const Pass& pass, const std::vector<bool>& kept, const std::vector<bool>& changed,
                          const std::vector<Rect>& bounds) const {
    if (kept.size() != changed.size()) return false;
    std::vector<Rect> afresh;
    for (std::size_t number = 0; number < kept.size(); ++number) {
        if (!kept[number]) {
            if (!bounds[number].empty()) afresh.push_back(bounds[number]);
        } else if (changed[number] || !liesOverNone(pass, number, afresh)) {
            return false;
        }
    }
    return true;
}

float Renderer::screensOf(const Pass& pass, const std::vector<bool>& chosen, const Rect& target) const {
    float pixels = 0;
    for (std::size_t number = 0; number < chosen.size(); ++number) {
        if (!chosen[number]) continue;
        const Batch& batch = pass.batches[number];
        const auto first = static_cast<std::size_t>(batch.firstIndex);
        for (std::size_t at = first; at + triangle <= first + static_cast<std::size_t>(batch.indexCount);
             at += triangle) {
            // Triangles come in halves of rectangles.
            const Rect shown = triangleBox(pass, at).intersection(target);
            pixels += shown.width * shown.height / 2;
        }
    }
    return pixels / (target.width * target.height);
}

bool Renderer::keepStill(const Pass& pass, const Transform& toPixels, const std::vector<bool>& chosen,
                         const SDL_Rect& view) {
    // Drawn on the view itself and read back, for OpenGL rasterises and samples a drawing target otherwise than the
    // window where an edge or a sample falls between pixels: a row along an edge would come and go with the still
    // picture. What a later picture hides now may show once it has moved.
    const bool ready = drawBatches(
        pass, toPixels, [&](std::size_t number) { return chosen[number]; }, /*everything=*/true);
    if (sizeTexture(still_, view, SDL_TEXTUREACCESS_STATIC))
        SDL_SetTextureScaleMode(still_.get(), SDL_ScaleModeNearest);
    if (ready && still_ && (copyOnCard(view) || readBack(view))) return true;
    // The rest of the pass is drawn over black, as on any other frame.
    clear(renderer_, SDL_ALPHA_OPAQUE);
    return false;
}

bool Renderer::copyOnCard(const SDL_Rect& view) {
    SDL_Point window{};
    SDL_FPoint extent{};
    // What SDL has queued is drawn first.
    if (!copyFromWindow_ || SDL_GetRendererOutputSize(renderer_, &window.x, &window.y) != 0 ||
        SDL_RenderFlush(renderer_) != 0 || SDL_GL_BindTexture(still_.get(), &extent.x, &extent.y) != 0) {
        return false;
    }
    // A rectangle texture is addressed in pixels, and the window's rows are counted from the bottom.
    constexpr unsigned texture2d = 0x0DE1, textureRectangle = 0x84F5;
    copyFromWindow_(extent.x > 1 ? textureRectangle : texture2d, 0, 0, 0, view.x, window.y - view.y - view.h, view.w,
                    view.h);
    SDL_GL_UnbindTexture(still_.get());
    stillUpsideDown_ = true;
    return true;
}

bool Renderer::readBack(const SDL_Rect& view) {
    const int pitch = view.w * static_cast<int>(sizeof(Rgba));
    std::vector<Rgba> pixels(static_cast<std::size_t>(view.w) * static_cast<std::size_t>(view.h));
    stillUpsideDown_ = false;
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) == 0 &&
           SDL_UpdateTexture(still_.get(), nullptr, pixels.data(), pitch) == 0;
}

Rect Renderer::drawPass(const Pass& pass, const Transform& toPixels, const SDL_Rect& target) {
    const Rect ink = place(pass, toPixels, target);
    drawBatches(
        pass, toPixels, [](std::size_t) { return true; }, false);
    return ink;
}

Rect Renderer::place(const Pass& pass, const Transform& toPixels, const SDL_Rect& target) {
    pixels_.clear();
    for (const Vertex& vertex : pass.vertices) pixels_.push_back(toPixels(vertex.position));
    return findHidden(pass, {0, 0, static_cast<float>(target.w), static_cast<float>(target.h)});
}

bool Renderer::drawBatches(const Pass& pass, const Transform& toPixels, const std::function<bool(std::size_t)>& chosen,
                           bool everything) {
    bool ready = true;
    for (std::size_t number = 0; number < pass.batches.size(); ++number) {
        if (!chosen(number)) continue;
        const Batch& batch = pass.batches[number];
        const SDL_Rect clip = rounded(toPixels.bounds(batch.brush.clip.value_or(Rect{})));
        // To SDL an empty rectangle means no clipping at all.
        if (batch.brush.clip && SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer_, batch.brush.clip ? &clip : nullptr);
        ready = drawBatch(pass, batch, everything) && ready;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return ready;
}

Rect Renderer::findHidden(const Pass& pass, const Rect& target) {
    hidden_.assign(pass.indices.size() / triangle, false);
    std::vector<Rect> occluders;
    Rect ink;
    for (std::size_t number = pass.batches.size(); number-- > 0;) {
        const Batch& batch = pass.batches[number];
        const auto first = static_cast<std::size_t>(batch.firstIndex);
        const auto end = first + static_cast<std::size_t>(batch.indexCount);
        // Known once a part of the batch shows: a hidden picture need not be decoded.
        std::optional<bool> occludes;
        for (std::size_t at = end; at > first;) {
            at -= triangle;
            const std::span<const int> corners = std::span(pass.indices).subspan(at, triangle);
            const Rect shown = triangleBox(pass, at).intersection(target);
            const auto occluded = [&] {
                return std::ranges::any_of(occluders, [&](const Rect& occluder) { return within(shown, occluder); });
            };
            hidden_[at / triangle] = shown.empty() || occluded() || samplesNothing(pass, batch.brush, corners, target);
            if (!hidden_[at / triangle]) ink = united(ink, shown);
            if (hidden_[at / triangle] || at + quadrilateral > end || occluders.size() == mostOccluders) continue;
            if (!occludes) occludes = mayOcclude(batch.brush);
            if (!*occludes) continue;
            const auto opaqueCorner = [&](int index) { return pass.vertices[index].color.a == opaque; };
            if (!std::ranges::all_of(std::span(pass.indices).subspan(at, quadrilateral), opaqueCorner)) continue;
            if (const auto rect = uprightPixels(pass, pixels_, at)) {
                const Rect inside = rect->intersection(target);
                if (inside.width * inside.height >= leastOccluder * target.width * target.height) {
                    occluders.push_back(inside);
                }
            }
        }
    }
    return ink;
}

bool Renderer::samplesNothing(const Pass& pass, const Brush& brush, std::span<const int> corners,
                              const Rect& target) const {
    if (!brush.surface) return false;
    const Rect& ink = surfaceInk_[*brush.surface];
    std::array<Vec2, triangle> sampled;
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        const Vec2 uv = pass.vertices[corners[i]].uv;
        sampled[i] = {uv.x * target.width, uv.y * target.height};
    }
    const Rect read = boundsOf(sampled);
    return withFringe(read).intersection(ink).empty();
}

bool Renderer::mayOcclude(const Brush& brush) {
    if (brush.blend != Blend::Alpha || brush.surface || brush.clip) return false;
    if (!brush.texture) return true;
    const TextureCache::Entry* entry = textures_.use(*brush.texture);
    return entry && entry->pixels && entry->opaque;
}

bool Renderer::drawBatch(const Pass& pass, const Batch& batch, bool everything) {
    const auto first = static_cast<std::size_t>(batch.firstIndex);
    const auto end = first + static_cast<std::size_t>(batch.indexCount);
    const auto shown = [this, everything](std::size_t at) { return everything || !hidden_[at / triangle]; };
    bool anyShown = false;
    for (std::size_t at = first; at < end && !anyShown; at += triangle) anyShown = shown(at);
    if (!anyShown) return true;

    const Brush& brush = batch.brush;
    SDL_Texture* picture = brush.surface ? surfaces_[*brush.surface].get() : nullptr;
    bool solid = !brush.surface && brush.blend == Blend::Alpha;
    if (brush.texture) {
        const TextureCache::Entry* entry = textures_.use(*brush.texture);
        if (!entry) return false;
        if (!entry->pixels) return true;
        picture = entry->pixels.get();
        solid = solid && entry->opaque;
    }

    vertices_.clear();
    for (std::size_t at = first; at < end; ++at) {
        if (!shown(at)) continue;
        const int index = pass.indices[at];
        const auto& [position, color, uv] = pass.vertices[index];
        const Vec2 pixel = pixels_[index];
        // SDL refuses the whole batch for one coordinate outside the picture.
        vertices_.push_back({{pixel.x, pixel.y},
                             {color.r, color.g, color.b, color.a},
                             {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        solid = solid && color.a == opaque;
    }

    // Without a graphics card, blending is most of what a full-screen picture costs.
    const SDL_BlendMode mode = solid ? SDL_BLENDMODE_NONE : blendModeOf(brush.blend);
    if (picture) {
        SDL_SetTextureBlendMode(picture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, picture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    return true;
}

void Renderer::clearSurface(std::size_t number) {
    const Rect& held = surfaceHeld_[number];
    if (held.empty()) return;
    const Rect touched = withFringe(held);
    const SDL_Rect around{static_cast<int>(std::floor(touched.x)), static_cast<int>(std::floor(touched.y)),
                          static_cast<int>(std::ceil(touched.width)) + 1,
                          static_cast<int>(std::ceil(touched.height)) + 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(renderer_, &around);
}

bool Renderer::sizeTexture(SdlPtr<SDL_Texture>& texture, const SDL_Rect& view, SDL_TextureAccess access) {
    SDL_Point size{};
    int made = -1;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, &made, &size.x, &size.y);
    if (size.x == view.w && size.y == view.h && made == access) return false;
    texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, view.w, view.h));
    return true;
}

SDL_Texture* Renderer::surface(std::size_t number, const SDL_Rect& view) {
    if (number >= surfaces_.size()) surfaces_.resize(number + 1);
    if (number >= surfaceHeld_.size()) surfaceHeld_.resize(number + 1);
    SdlPtr<SDL_Texture>& surface = surfaces_[number];
    if (sizeTexture(surface, view, SDL_TEXTUREACCESS_TARGET)) {
        SDL_SetTextureScaleMode(surface.get(), SDL_ScaleModeLinear);
        // A new texture holds anything.
        surfaceHeld_[number] = {0, 0, static_cast<float>(view.w), static_cast<float>(view.h)};
    }
    return surface.get();
}

}  // namespace desktop
