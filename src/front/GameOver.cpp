/*
 * Shows one picture, swaps the music for a jingle once the entry transition is over, and asks for
 * the title when the summed frame times pass nine seconds.
 */
#include "front/GameOver.h"

#include "sound/SoundManager.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"

namespace {

constexpr int pictureTag = 1;
constexpr float secondsShown = 9;

}  // namespace

void GameOver::initShow() {
    Util::createBackGroundFit();
    Util::SetCreateSprite(currentScene(), "BG/gameover.jpg", layoutCenter, pictureTag);
}

void GameOver::entryTransitionFinished() {
    stopMusic();
    playSound(sound::gameOver);
}

void GameOver::FrameMove() {
    timer_ += pGameEnv->frameDelta;
    if (timer_ > secondsShown) requestScene(SceneId::Title, TransitionKind::TilesVanish);
}
