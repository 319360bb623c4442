#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/Transition.h"

namespace engine {

class BitmapFont;
class Node;
class Scene;
struct DrawList;
struct Texture;

inline constexpr int framesPerSecond = 30;

/// The game as the engine sees it. All calls come on the main thread.
class Application {
public:
    virtual ~Application() = default;
    /// False ends the run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The platform reports currency earned outside the game.
    virtual void onReward(int /*amount*/) {}
    /// The player asks to close the window. By default the run ends at once.
    virtual void onCloseRequested();
};

enum class ResolutionPolicy {
    Cover,     ///< Scale the design until it covers the view; centre it and crop the rest.
    FitWidth,  ///< Fit the design's width; its height follows the view's shape.
};

/// A request under way. Dropping it cancels the handler.
using HttpCall = std::shared_ptr<const void>;

/// What the host reports of a finger or the mouse.
enum class PointerEvent { Down, Move, Up };

/// The running engine: frames, scenes, input and resources. There is one at a time, which `runtime()` gives.
/// It needs no window: the host steps it, and draws `drawList()` if it wants a picture.
class Runtime {
public:
    /// `viewSize` is in pixels.
    Runtime(Services services, Size viewSize);
    ~Runtime();

    // For the game

    void setDesignResolution(Size size, ResolutionPolicy policy);
    Size designSize() const;
    Size viewSize() const;
    /// The part of the design space that the view shows.
    Rect visibleArea() const;

    /// Puts `scene` in the place of the running one, if any, at the end of this frame. From now on the old scene gets
    /// no input and runs no actions or updates; it is drawn until the transition ends.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// The scene that runs; during a transition, the one that enters. Null before the first.
    Scene* scene() const;
    bool inTransition() const;
    /// The application's own update. It takes its turn among the nodes' updates in the order of starting.
    void startUpdate(std::function<void(float dt)> update);
    /// Counts from the next frame.
    void setTimeScale(float scale);
    /// While the loop is stopped, `step` does nothing.
    void stopLoop();
    void startLoop();
    void quit();

    /// Sends a POST request. The handler runs on the main thread in a later frame, unless the call was dropped.
    /// An empty URL fails without reaching the network.
    [[nodiscard]] HttpCall post(HttpRequest request, std::function<void(const HttpResponse&)> handler);
    const BitmapFont& font(std::string_view path);

    // For the host

    /// Takes the application, which is destroyed after the scenes, and calls its `onLaunch`.
    void launch(std::unique_ptr<Application> application);
    /// One frame: input, work from other threads, actions, updates, a pending scene change.
    void step();
    /// Flattens the tree as it stands. The list is valid until the next call.
    const DrawList& drawList();
    /// The pictures that were asked for since the last call, for the backend to decode ahead of need.
    std::vector<Texture*> takeWantedTextures();
    bool looping() const;
    bool quitRequested() const;
    void setViewSize(Size size);
    void enterBackground();
    void enterForeground();

    /// Input waits for the next frame. `pointer` is any number that tells the fingers apart; points are in the design
    /// space.
    void pointerEvent(PointerEvent event, std::int64_t pointer, Vec2 point);
    void wheelEvent(Vec2 point, float notches);
    void keyReleaseEvent(Key key);
    /// The window's close button: the application answers in the next frame.
    void requestClose();

    /// Has `work` run on the main thread in the next frame. May be called from any thread.
    void handOver(std::function<void()> work);
    /// Reports an earned amount to the application. May be called from any thread.
    void executeCpp(int amount);

private:
    friend const Services& services();
    friend Texture* findTexture(std::string_view path);
    friend void keepUntilFrameEnds(std::shared_ptr<Node> node);

    struct State;
    std::unique_ptr<State> state_;
};

Runtime& runtime();

}  // namespace engine
