#pragma once

#include <functional>
#include <string_view>

#include "engine/Layer.h"
#include "state/GameEnv.h"
#include "toolkit/Layout.h"

/// What all screens have in common. A screen is the bottom layer of its own scene and draws on that scene. It runs for
/// as long as the requested scene id is the one it was built for, and leaves by requesting another.
class Screen : public engine::Layer {
public:
    /// Builds a scene around a new T and makes it the current one.
    template <class T>
    static std::shared_ptr<engine::Scene> open() {
        auto scene = std::make_shared<engine::Scene>();
        pGameEnv->currentScene = scene.get();
        Screen* screen = scene->add(std::make_shared<T>(), ScreenLayerTag, ScreenLayerTag);
        screen->initShow();
        return scene;
    }

    /// The screen of the current scene, or null when it is no T.
    template <class T = Screen>
    static T* current() {
        return currentScene().child<T>(ScreenLayerTag);
    }

    static bool popupOpen();
    /// Opens a popup that closes at its answer, before the handler runs. The handlers play their own sounds.
    static void showMessage(std::string_view text, std::function<void()> onOk);
    static void askQuestion(std::string_view text, std::function<void()> onYes, std::function<void()> onNo);
    /// Runs `quit` at once when quitting loses nothing, and otherwise when the player agrees to lose what has not been
    /// saved. While another question is open, the player answers that one first.
    static void quitUnlessUnsaved(std::function<void()> quit);

protected:
    Screen();

    /// Draws the backdrop and the fixed parts, before the transition begins.
    virtual void initShow() = 0;
    /// Builds the heavy contents, in the first frame.
    virtual void InitTransitionFinish() {}
    /// Every frame, popup or not.
    virtual void FrameMove() {}

    /// A touch that begins while this is false is ignored whole, and gives no feedback.
    virtual bool acceptsTouches() const { return !popupOpen(); }
    virtual void onTouchBegan(const engine::Touch&) {}
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    /// The Back key, popup or not.
    virtual void onBack() {}

    /// True from the moment another scene is requested.
    bool leaving() const { return pGameEnv->sceneId != id_; }

    engine::Claim touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void keyReleased(engine::Key key) override;

private:
    void update();

    SceneId id_ = pGameEnv->sceneId;
    bool built_ = false;
};

/// Asks the switcher for another screen.
void requestScene(SceneId id);
void requestScene(SceneId id, engine::Transition transition);
