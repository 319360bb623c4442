#include "desktop/Window.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver and SDL keep for the whole run is no leak, but looks like one once they have shut down.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-\nleak:libdbus-";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace desktop {
namespace {

constexpr const char* title = "Pellucor";

/// Xlib ends the program on an error that it was not told to expect, and a graphics driver that cannot make an OpenGL
/// context may cause one while SDL makes the window's. For as long as this lives, such an error is noted instead.
class XErrorCatch {
public:
    XErrorCatch() {
        // SDL has loaded the library by now if it speaks to an X server.
        library_ = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!library_) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "XSetErrorHandler"));
        sync_ = reinterpret_cast<Sync>(dlsym(library_, "XSync"));
        if (setHandler_) previous_ = setHandler_(&note);
    }
    XErrorCatch(const XErrorCatch&) = delete;
    XErrorCatch& operator=(const XErrorCatch&) = delete;
    ~XErrorCatch() {
        if (setHandler_) setHandler_(previous_);
        if (library_) dlclose(library_);
    }

    /// Whether the X server has refused anything so far, once it has answered all that was asked of it.
    bool refused(SDL_Window* window) const {
        SDL_SysWMinfo system{};
        SDL_VERSION(&system.version);
        if (window && sync_ && SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
            sync_(system.info.x11.display, 0);
        }
        return refusals_ > 0;
    }

private:
    using Handler = int (*)(Display*, void*);
    using SetHandler = Handler (*)(Handler);
    using Sync = int (*)(Display*, int);

    static int note(Display*, void*) {
        ++refusals_;
        return 0;
    }

    static inline std::atomic<int> refusals_ = 0;
    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
    Sync sync_ = nullptr;
    Handler previous_ = nullptr;
};

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would seem to hang.
SdlSubsystem startVideo(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        const char* drivers = isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The close button is the game's to answer, and may be refused.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

Uint32 flagsOf(Window::Mode mode) {
    constexpr Uint32 onScreen = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    switch (mode) {
    case Window::Mode::Windowed: return onScreen;
    case Window::Mode::Fullscreen: return onScreen | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Window::Mode::Offscreen: break;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

/// Where the window opens, less the panels of the desktop.
engine::Size usableArea() {
    constexpr int firstDisplay = 0;
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(firstDisplay, &area) != 0 || area.w <= 0 || area.h <= 0) return {};
    return {area.w, area.h};
}

}  // namespace

engine::Size fitWithin(engine::Size wanted, engine::Size room) {
    if (room.width <= 0 || room.height <= 0 || (wanted.width <= room.width && wanted.height <= room.height)) {
        return wanted;
    }
    const float scale = std::min(room.width / wanted.width, room.height / wanted.height);
    return {std::floor(wanted.width * scale), std::floor(wanted.height * scale)};
}

Window::Window(engine::Size size, Mode mode) : video_(startVideo(mode)) {
    if (!video_.running()) throw sdlError("there is no display to open a window on");
    if (mode == Mode::Windowed) size = fitWithin(size, usableArea());
    // The picture is flat, and a depth buffer would only cost memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const XErrorCatch errors;
    constexpr const char* noContext =
        "cannot make the window's OpenGL context: the graphics driver cannot be loaded, or cannot draw on this display";
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                   static_cast<int>(size.height), flagsOf(mode)));
    if (errors.refused(window_.get())) throw std::runtime_error(noContext);
    if (!window_) throw sdlError("cannot open the window");

    const Uint32 pacing = mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing));
    if (errors.refused(window_.get())) throw std::runtime_error(noContext);
    if (!renderer_) throw sdlError("cannot make the window's OpenGL context");
    // Otherwise an input method for Japanese would take the keys.
    SDL_StopTextInput();
}

engine::Size Window::sizeInPixels() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return {size.x, size.y};
}

engine::Size Window::sizeInPoints() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {size.x, size.y};
}

}  // namespace desktop
