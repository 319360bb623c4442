/*
 * Launches the game, then keeps it running from one per-frame update. The whole game state lives
 * in env_, which other code reaches through the global pGameEnv, so launch sets that pointer
 * before it fills the catalogs and opens the splash. After that a screen change is just a new
 * value in env_.sceneId: the next update sees that it differs from shownSceneId_ and swaps the
 * scene.
 */
#include "app/GameApplication.h"

#include <utility>

#include "app/CreateApplication.h"
#include "app/Screens.h"
#include "catalog/InitDefine.h"
#include "catalog/TalkContentsData.h"
#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "toolkit/Layout.h"
#include "toolkit/Overlays.h"
#include "toolkit/Screen.h"
#include "toolkit/ScreenEffecter.h"

using namespace engine;

namespace {

constexpr Size wideDesign{1300, 600};
constexpr float creditsFastForward = 2;

void chooseDesignResolution() {
    const Size view = runtime().viewSize();
    if (view.height <= view.width) {
        runtime().setDesignResolution(wideDesign, ResolutionPolicy::Cover);
    } else {
        runtime().setDesignResolution(LayoutSize, ResolutionPolicy::FitWidth);
    }
}

}  // namespace

GameApplication::~GameApplication() {
    SoundManager::destroy();
    // env_ is destroyed after this body, so the global pointer is cleared while its target still
    // exists.
    pGameEnv = nullptr;
}

bool GameApplication::onLaunch() {
    NativeBridge::initialize();
    pGameEnv = &env_;
    env_.debugMode = services().settings.debug;
    chooseDesignResolution();
    SoundManager::create();
    ScreenEffecter::reset();
    InitDefine::SetData();
    TalkContentsData::SetData();

    // The splash starts its update first, so the title is built in the very frame that asks for it.
    runtime().replaceScene(openScreen(SceneId::Splash));
    runtime().startUpdate([this](float dt) { onFrame(dt); });
    NativeBridge::connectOfferWall();
    return true;
}

void GameApplication::onFrame(float dt) {
    const float scale = timeScale();
    runtime().setTimeScale(scale);
    env_.frameDelta = dt;
    env_.elapsedTime += dt;
    // Dividing takes the speed-up out again: in fast-forwarded credits (factor 2) a dt of 0.04
    // adds 0.04 to elapsedTime but 0.02 to playTime.
    env_.playTime += dt / scale;
    if (env_.sceneId != shownSceneId_) switchScene();
}

float GameApplication::timeScale() const {
    if (env_.speedUpActive && env_.sceneId == SceneId::Battle) return env_.battleSpeed;
    if (env_.speedUpActive && env_.sceneId == SceneId::StaffRoll) return creditsFastForward;
    return 1;
}

void GameApplication::switchScene() {
    const auto scene = openScreen(env_.sceneId);
    if (!scene) {
        // Withdraws a request for an id that has no screen; left standing, it would be tried again
        // on every update.
        env_.sceneId = shownSceneId_;
        return;
    }
    // A requested transition counts for one change, then the kind falls back to Fade.
    runtime().replaceScene(scene, std::exchange(env_.transitionKind, TransitionKind::Fade));
    env_.previousSceneId = std::exchange(shownSceneId_, env_.sceneId);
}

void GameApplication::onBackground() {
    runtime().stopLoop();
    SoundManager::getInstance()->PauseBGM();
}

void GameApplication::onForeground() {
    // Quits before the loop and the music are started again.
    if (env_.quitOnResume) return runtime().quit();
    runtime().startLoop();
    SoundManager::getInstance()->ResumeBGM();
    env_.resumedFromBackground = true;
    Util::deleteProgressImage();
}

void GameApplication::onCloseRequested() {
    Screen::quitUnlessUnsaved([] { runtime().quit(); });
}

void GameApplication::acceptOfferWallReward(int amount) {
    if (amount < 1) return;
    // Until the splash has loaded the records, memory holds launch values that must not overwrite them.
    if (pGameEnv->sceneId == SceneId::Splash) ConfigDataManager::Load(LoadKind::System);
    pGameEnv->pendingRewards.push_back({RewardKind::OfferWall, amount});
    ConfigDataManager::Save(SaveKind::System);
}

std::unique_ptr<Application> createApplication() {
    return std::make_unique<GameApplication>();
}
