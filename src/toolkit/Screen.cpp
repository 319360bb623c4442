/*
 * Runs a screen from its first frame until another scene is requested. The constructor registers a
 * per-frame update, whose first run finishes the building; touches and the Back key are let
 * through only after that. Once the requested scene id differs from the screen's own, updates and
 * input stop reaching the derived class.
 */
#include "toolkit/Screen.h"

#include <utility>

#include "engine/Runtime.h"
#include "sound/SoundManager.h"
#include "toolkit/Popups.h"
#include "toolkit/ScreenEffecter.h"

using namespace engine;

namespace {

std::function<void()> closingPopup(std::function<void()> handler) {
    return [handler = std::move(handler)] {
        // The popup goes first because the handler may open another one, which would then be the
        // last and be removed in its place.
        Util::deletePopupWindow(currentScene());
        if (handler) handler();
    };
}

}  // namespace

Screen::Screen() {
    startUpdate([this](float) { update(); });
}

void Screen::update() {
    if (leaving()) return;
    // The flag is set before the call, so the contents are built once. FrameMove follows in the
    // same frame.
    if (!std::exchange(built_, true)) InitTransitionFinish();
    FrameMove();
}

bool Screen::popupOpen() {
    // Sees only popups that are direct children of the current scene.
    return currentScene().child(PopupLayerTag) != nullptr;
}

void Screen::showMessage(std::string_view text, std::function<void()> onOk) {
    Util::createPopupWindow(currentScene(), layoutCenter, text, closingPopup(std::move(onOk)));
}

void Screen::askQuestion(std::string_view text, std::function<void()> onYes, std::function<void()> onNo) {
    Util::createChoicePopupWindow(currentScene(), layoutCenter, text, closingPopup(std::move(onYes)),
                                  closingPopup(std::move(onNo)));
}

void Screen::quitUnlessUnsaved(std::function<void()> quit) {
    // Without a scene there is nothing to show the question on, so quitting goes ahead.
    if (!pGameEnv->unsavedPlay || !runtime().scene()) return quit();
    if (popupOpen()) return;
    askQuestion("ゲームを終了しますか？\n※セーブしていないデータは\n失われます", std::move(quit),
                [] { playSound(sound::cancel); });
}

Claim Screen::touchBegan(const Touch& touch) {
    if (!built_ || leaving() || !acceptsTouches()) return Claim::Ignore;
    ScreenEffecter::TouchBegan(touch);
    onTouchBegan(touch);
    return Claim::Share;
}

void Screen::touchMoved(const Touch& touch) {
    // Unlike the end of a touch, its moves still arrive when a popup has opened in the meantime.
    if (leaving()) return;
    ScreenEffecter::TouchMoved(touch);
    onTouchMoved(touch);
}

void Screen::touchEnded(const Touch& touch) {
    // A popup may have opened since the touch began.
    if (!leaving() && !popupOpen()) onTouchEnded(touch);
}

void Screen::keyReleased(Key key) {
    if (key == Key::Back && built_ && !leaving()) onBack();
}

void requestScene(SceneId id) {
    // This only records the wish, but a screen built for another id counts as leaving from here
    // on. The transition kind stays as last set unless the other overload is used.
    pGameEnv->sceneId = id;
}

void requestScene(SceneId id, engine::Transition transition) {
    requestScene(id);
    pGameEnv->transitionKind = transition;
}
