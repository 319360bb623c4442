#pragma once

#include <span>
#include <vector>

#include "desktop/TextureCache.h"
#include "engine/DrawList.h"

namespace desktop {

/// Draws the engine's lists with SDL. It must not outlive the runtime whose textures it holds.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const engine::Files& files, engine::Shell& shell);

    TextureCache& textures() { return textures_; }
    /// Paints the window black and draws the lists, one over the other, into `view`, which is in pixels.
    void draw(std::span<const engine::DrawList> lists, const engine::Rect& view);

private:
    void drawList(const engine::DrawList& list, const SDL_Rect& view);
    /// `target` is the size of what the pass is drawn on. Gives the bounds of what was drawn, in pixels.
    engine::Rect drawPass(const engine::Pass& pass, const engine::Transform& toPixels, const SDL_Rect& target);
    /// Marks the triangles that lie off the target, or wholly under a later opaque upright rectangle. Without a
    /// graphics card every pixel costs, and screens often lay one picture over another.
    /// Gives the bounds of the triangles that show.
    engine::Rect findHidden(const engine::Pass& pass, const engine::Rect& target);
    /// Whether a triangle reads only the transparent part of an earlier pass's surface.
    bool samplesNothing(const engine::Pass& pass, const engine::Brush& brush, std::span<const int> corners,
                        const engine::Rect& target) const;
    bool mayOcclude(const engine::Brush& brush);
    void drawBatch(const engine::Pass& pass, const engine::Batch& batch);
    SDL_Texture* surface(std::size_t number, const SDL_Rect& view);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::vector<SdlPtr<SDL_Texture>> surfaces_;
    std::vector<SDL_Vertex> vertices_;
    /// Of the pass being drawn: where each vertex lies on the target, and whether each triangle is hidden.
    std::vector<engine::Vec2> pixels_;
    std::vector<bool> hidden_;
    /// For each surface of the list being drawn, the bounds of what its pass drew, in pixels.
    std::vector<engine::Rect> surfaceInk_;
};

}  // namespace desktop
