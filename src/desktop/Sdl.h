/*
 * Ties SDL's handles and subsystems to the lifetimes of C++ objects, and turns SDL's last error
 * into an exception.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // This frees the renderer's textures too, so a texture's pointer must go before its
    // renderer's.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    // A failed start is kept as 0, for which the destructor quits nothing.
    explicit SdlSubsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    // SDL counts starts, and a copy would give one back twice.
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

    bool running() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

// To be called right after the failure, before another SDL call replaces the message.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace desktop
