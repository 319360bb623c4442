#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/TextureCache.h"
#include "engine/DrawList.h"

namespace desktop {

/// Draws the engine's lists with SDL. It must not outlive the runtime whose textures it holds.
class Renderer {
public:
    /// OpenGL's glCopyTexSubImage2D.
    using CopyFromWindow = void (*)(unsigned target, int level, int intoX, int intoY, int x, int y, int width,
                                    int height);

    Renderer(SDL_Renderer* renderer, const engine::Files& files, engine::Shell& shell);

    TextureCache& textures() { return textures_; }
    /// Paints the window black and draws the lists, one over the other, into `view`, which is in pixels.
    void draw(std::span<const engine::DrawList> lists, const engine::Rect& view);

private:
    void drawList(const engine::DrawList& list, const SDL_Rect& view, bool mayKeepStill);
    /// `target` is the size of what the pass is drawn on. Gives the bounds of what was drawn, in pixels.
    engine::Rect drawPass(const engine::Pass& pass, const engine::Transform& toPixels, const SDL_Rect& target);
    /// The last pass of a frame. Its batches that did not change since the last frame, and lie over none that did,
    /// may come from `still_` in one copy.
    void drawLastPass(const engine::Pass& pass, const engine::Rect& area, const engine::Transform& toPixels,
                      const SDL_Rect& view);
    bool sameAsBefore(const engine::Pass& pass, std::size_t number) const;
    /// Where each batch draws in this frame, in pixels.
    std::vector<engine::Rect> boundsOfBatches(const engine::Pass& pass, const engine::Transform& toPixels,
                                              const engine::Rect& target);
    /// In pixels, once the pass is placed: the box of the triangle whose corners are listed from `at` on.
    engine::Rect triangleBox(const engine::Pass& pass, std::size_t at) const;
    /// Whether no triangle of the batch, nor the fringe of a pixel around it, lies over what is drawn `afresh`, which
    /// the still picture lies under.
    bool liesOverNone(const engine::Pass& pass, std::size_t number, const std::vector<engine::Rect>& afresh) const;
    /// The batches that may be drawn into one still picture under the rest: those that do not change, and lie over
    /// none that do.
    std::vector<bool> standingStill(const engine::Pass& pass, const std::vector<bool>& changed,
                                    const std::vector<engine::Rect>& bounds) const;
    /// Whether the still picture of the `kept` batches still shows what they draw.
    bool stillHolds(const engine::Pass& pass, const std::vector<bool>& kept, const std::vector<bool>& changed,
                    const std::vector<engine::Rect>& bounds) const;
    /// What drawing the chosen batches costs, in screens of pixels.
    float screensOf(const engine::Pass& pass, const std::vector<bool>& chosen, const engine::Rect& target) const;
    /// Draws the chosen batches, every triangle of them, on the view, and keeps what they drew in `still_`. False, and
    /// the view black again, when a picture was not ready.
    bool keepStill(const engine::Pass& pass, const engine::Transform& toPixels, const std::vector<bool>& chosen,
                   const SDL_Rect& view);
    /// Places the pass's vertices on the target and finds what is hidden. Gives the bounds of what shows, in pixels.
    engine::Rect place(const engine::Pass& pass, const engine::Transform& toPixels, const SDL_Rect& target);
    /// Draws the batches whose numbers are chosen. False when a picture was not ready.
    bool drawBatches(const engine::Pass& pass, const engine::Transform& toPixels,
                     const std::function<bool(std::size_t)>& chosen, bool everything);
    /// Marks the triangles that lie off the target, or wholly under a later opaque upright rectangle. Without a
    /// graphics card every pixel costs, and screens often lay one picture over another.
    /// Gives the bounds of the triangles that show.
    engine::Rect findHidden(const engine::Pass& pass, const engine::Rect& target);
    /// Whether a triangle reads only the transparent part of an earlier pass's surface.
    bool samplesNothing(const engine::Pass& pass, const engine::Brush& brush, std::span<const int> corners,
                        const engine::Rect& target) const;
    bool mayOcclude(const engine::Brush& brush);
    /// False when its picture is not ready. `everything` draws the hidden triangles too.
    bool drawBatch(const engine::Pass& pass, const engine::Batch& batch, bool everything = false);
    /// Copies the view into `still_`, upside down, where the renderer is OpenGL. False where it cannot.
    bool copyOnCard(const SDL_Rect& view);
    void warmUpCopy();
    /// Reads the view's pixels and hands them to `still_`, the slow way.
    bool readBack(const SDL_Rect& view);
    /// Makes `texture` anew if it is not one of the view's size with this access. True when it did.
    bool sizeTexture(SdlPtr<SDL_Texture>& texture, const SDL_Rect& view, SDL_TextureAccess access);
    SDL_Texture* surface(std::size_t number, const SDL_Rect& view);
    /// Makes transparent again what the surface's last pass drew: clearing all of it would cost a screen of pixels.
    void clearSurface(std::size_t number);
    /// Lets go of the surfaces from `used` on that have long been idle.
    void letGoOfIdleSurfaces(std::size_t used);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::vector<SdlPtr<SDL_Texture>> surfaces_;
    /// For each surface, the frames since a pass last drew on it.
    std::vector<int> surfaceIdle_;
    /// For each surface, the bounds of what it may still show, in pixels.
    std::vector<engine::Rect> surfaceHeld_;
    std::vector<SDL_Vertex> vertices_;
    /// Of the pass being drawn: where each vertex lies on the target, and whether each triangle is hidden.
    std::vector<engine::Vec2> pixels_;
    std::vector<engine::Vec2> corners_;
    std::vector<bool> hidden_;
    /// For each surface of the list being drawn, the bounds of what its pass drew, in pixels.
    std::vector<engine::Rect> surfaceInk_;

    /// The last pass of the last frame, with the filters of its pictures.
    engine::Pass lastPass_;
    std::vector<engine::Filter> lastFilters_;
    SDL_Point lastView_{};
    /// The design rectangle that the last frame showed.
    engine::Rect lastArea_;
    /// Which of its batches could have been kept still.
    std::vector<bool> lastStill_;
    /// What the `kept_` batches of the last pass drew on the view, over black, while they do not change. Empty for
    /// none.
    SdlPtr<SDL_Texture> still_;
    std::vector<bool> kept_;
    /// Whether `still_` holds the view's rows from the bottom up, as OpenGL copies them.
    bool stillUpsideDown_ = false;
    CopyFromWindow copyFromWindow_;
    static constexpr int warmUpFrame = 2;
    int framesDrawn_ = 0;
};

}  // namespace desktop
