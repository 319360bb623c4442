/*
 * Takes the start-up through a chain of gates that FrameMove tests on each frame: a short pause,
 * the version answer, the interstitial or a time limit, and one last second before handOver. The
 * version request is sent from FrameMove, and its handler opens the second gate by setting
 * versionOk_. A build that is too old stays at that gate, and its message leads to the store page
 * and to quitting.
 */
#include "front/Splash.h"

#include <cstdlib>

#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "state/Build.h"
#include "toolkit/Chance.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Picture = 1, Progress };

constexpr float secondsBeforeCheck = 0.5f;
constexpr float longestAdWait = 10;
constexpr float secondsAfterAd = 1;
constexpr Color progressInk{128, 32, 128};

/// The difficulty option is free, unless a stored common record, which is loaded afterwards, says otherwise.
void VersionPatch() {
    pGameEnv->boughtContents.insert(ContentId::DifficultyOption);
}

void handOver() {
    VersionPatch();
    NativeBridge::showAdvert(NativeBridge::interstitial);
    // About one start in four wishes for a review, and one in three for the video offer. The title
    // may still drop either wish.
    pGameEnv->reviewPopupPending = Util::rand() % 4 == 0;
    pGameEnv->offerMovieBonus = Util::rand() % 3 == 0 || pGameEnv->debugMode;
    requestScene(SceneId::Title, TransitionKind::TilesVanish);
    ConfigDataManager::Load(LoadKind::Common);
    for (auto notice : {ConfigDataManager::salvageNotice(), ConfigDataManager::priorCopyNotice()}) {
        if (notice) pGameEnv->pendingMessages.push_back(std::move(*notice));
    }
}

}  // namespace

void Splash::initShow() {
    NativeBridge::cacheAdvert(NativeBridge::banner);
    NativeBridge::cacheAdvert(NativeBridge::interstitial);
    Util::createBackGroundFit();
    Util::SetCreateSprite(currentScene(), "BG/splash.jpg", layoutCenter, Picture);
    progress_ = Util::SetCreateFontLT(currentScene(), "", {695, 25}, Progress, 0.5f, progressInk);
    preload("BG/title.jpg");
}

void Splash::FrameMove() {
    timer_ += pGameEnv->frameDelta;
    // Zero to three dots in a cycle of two seconds: at 1.3 seconds, 2.6 is cut to 2 and two dots
    // show.
    progress_->setText("起動中です" + std::string(static_cast<int>(timer_ * 2) % 4, '.'));
    if (timer_ <= secondsBeforeCheck) return;
    // The held call doubles as the mark that the request was sent, so it is not sent anew on each
    // frame.
    if (!versionCheck_) GameVersionCheck();
    if (!versionOk_) return;

    if (adReady_) {
        adTimer_ += pGameEnv->frameDelta;
    } else {
        // The limit is measured on timer_, from the start of the screen. If the version answer
        // takes 12 seconds, the wait for the advert ends at once.
        adReady_ = timer_ >= longestAdWait || NativeBridge::advertReady(NativeBridge::interstitial);
    }
    if (adTimer_ > secondsAfterAd) handOver();
}

void Splash::GameVersionCheck() {
    versionCheck_ = runtime().post({.url = NativeBridge::serverUrl("/version/ver_android.ini"), .tag = "setInsert"},
                                   [this](const HttpResponse& response) { VersionCheckResponseHandler(response); });
}

void Splash::VersionCheckResponseHandler(const HttpResponse& response) {
    // A failed request counts as up to date, so the game can start without a network.
    versionOk_ = !response.succeeded || std::strtol(response.body.c_str(), nullptr, 10) <= buildNumber;
    if (!versionOk_) showMessage("最新バージョンが存在します。\n最新版をご利用ください。", [this] { VersionFailed(); });
}

void Splash::VersionFailed() {
    playSound(sound::back);
    pGameEnv->quitOnResume = true;
    NativeBridge::openStorePage();
    // Only reached when the store page did not send the game to the background.
    run(sequence(delay(0.5f), call([] { runtime().quit(); })));
}
