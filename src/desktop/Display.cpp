/*
 * Draws the game's list and the overlay as one frame, and skips the work when both equal the pair
 * last shown.
 */
#include "desktop/Display.h"

namespace desktop {

Display::Display(Window& window, const Letterbox& letterbox, const engine::Services& services)
    : window_(window), letterbox_(letterbox), renderer_(window.renderer(), services.files, services.shell) {}

void Display::show(const engine::DrawList& game, const engine::DrawList& overlay, bool patient) {
    if (game == shown_.front() && overlay == shown_.back()) return;
    shown_.front() = game;
    shown_.back() = overlay;
    renderer_.textures().setPatient(patient);
    renderer_.draw(shown_, view());
    SDL_RenderPresent(window_.renderer());
    // Forgetting a frame that lacked pictures makes the next call draw again, even with the same
    // lists.
    if (renderer_.textures().leftOut()) invalidate();
}

}  // namespace desktop
