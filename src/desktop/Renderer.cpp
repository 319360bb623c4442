#include "desktop/Renderer.h"

#include <algorithm>
#include <cmath>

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

void clear(SDL_Renderer* renderer, Uint8 alpha) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
    SDL_RenderClear(renderer);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Files& files, Shell& shell)
    : renderer_(renderer), textures_(renderer, files, shell) {}

void Renderer::draw(std::span<const DrawList> lists, const Rect& view) {
    textures_.setMagnified(view.height >= lists.front().area.height * magnifiedFrom);
    clear(renderer_, SDL_ALPHA_OPAQUE);
    for (const DrawList& list : lists) drawList(list, rounded(view));
    textures_.endFrame();
}

void Renderer::drawList(const DrawList& list, const SDL_Rect& view) {
    if (list.passes.empty()) return;
    const Transform toPixels = designToPixels(list.area, view);
    for (std::size_t i = 0; i + 1 < list.passes.size(); ++i) {
        SDL_SetRenderTarget(renderer_, surface(i, view));
        clear(renderer_, SDL_ALPHA_TRANSPARENT);
        drawPass(list.passes[i], toPixels);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &view);
    drawPass(list.passes.back(), toPixels);
    SDL_RenderSetViewport(renderer_, nullptr);
}

void Renderer::drawPass(const Pass& pass, const Transform& toPixels) {
    for (const Batch& batch : pass.batches) {
        const SDL_Rect clip = rounded(toPixels.bounds(batch.brush.clip.value_or(Rect{})));
        // To SDL an empty rectangle means no clipping at all.
        if (batch.brush.clip && SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer_, batch.brush.clip ? &clip : nullptr);
        drawBatch(pass, batch, toPixels);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::drawBatch(const Pass& pass, const Batch& batch, const Transform& toPixels) {
    const Brush& brush = batch.brush;
    SDL_Texture* picture = brush.surface ? surfaces_[*brush.surface].get() : nullptr;
    bool solid = !brush.surface && brush.blend == Blend::Alpha;
    if (brush.texture) {
        const TextureCache::Entry& entry = textures_.use(*brush.texture);
        if (!entry.pixels) return;
        picture = entry.pixels.get();
        solid = solid && entry.opaque;
    }

    vertices_.clear();
    for (const int index : std::span(pass.indices).subspan(batch.firstIndex, batch.indexCount)) {
        const auto& [position, color, uv] = pass.vertices[index];
        const Vec2 pixel = toPixels(position);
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
}

SDL_Texture* Renderer::surface(std::size_t number, const SDL_Rect& view) {
    if (number >= surfaces_.size()) surfaces_.resize(number + 1);
    SdlPtr<SDL_Texture>& surface = surfaces_[number];
    SDL_Point size{};
    if (surface) SDL_QueryTexture(surface.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != view.w || size.y != view.h) {
        surface.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, view.w, view.h));
        SDL_SetTextureScaleMode(surface.get(), SDL_ScaleModeLinear);
    }
    return surface.get();
}

}  // namespace desktop
