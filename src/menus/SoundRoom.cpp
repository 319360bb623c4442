/*
 * Lets the player step through the tracks and make the current one the favourite for either side
 * of battle. The owner passes taps to BGMSelect, which turns a point into a button and calls
 * stepTrack or choose. Both work on currentTrack: stepTrack changes it and the music, choose
 * copies it into pGameEnv. The value noFavouriteBgm stands for no track throughout, as silence
 * when listening and as no choice for a favourite.
 */
#include "menus/SoundRoom.h"

#include "menus/MenuParts.h"
#include "sound/SoundManager.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Frame = backdropTag + 1, Next, Previous, AttackButton, DefenceButton, BackButton, Text };

constexpr Color headingColor{240, 240, 32};
constexpr std::string_view silence = "None";
constexpr std::string_view noFavourite = "指定なし";

std::string titleOf(int track, std::string_view withoutTrack) {
    // The value for no track never reaches getBGMData; the caller supplies the words for it, as
    // they differ between listening and favourites.
    return std::string(track == noFavouriteBgm ? withoutTrack : Util::getBGMName(Util::getBGMData(track)));
}

}  // namespace

// addFavourite is called from the initialiser list, before the body has run, so it must not use
// anything that the body sets up. The two favourites start with their stored titles.
SoundRoom::SoundRoom(std::function<void()> onClose)
    : nowPlaying_(Util::SetCreateFont(*this, silence, {400, 420}, Text, 0.75f)),
      attackTitle_(addFavourite("戦闘攻勢:", {240, 64, 32}, 250, AttackButton, pGameEnv->favouriteAttackBgm)),
      defenceTitle_(addFavourite("戦闘守勢:", {32, 64, 240}, 150, DefenceButton, pGameEnv->favouriteDefenceBgm)) {
    Util::SetCreateSprite(*this, soundRoomBackdrop, layoutCenter, backdropTag);
    Util::DrawBox(*this, 100, 105, 600, 400, Frame);
    addBackButton(*this, {735, 30}, BackButton, std::move(onClose));
    Util::SetCreateFont(*this, "[視聴]", {400, 470}, Text, 0.75f, headingColor);
    Util::SetCreateSprite(*this, "Image/UI/plus.png", {600, 420}, Next);
    Util::SetCreateSprite(*this, "Image/UI/minus.png", {200, 420}, Previous);
    Util::SetCreateFont(*this, "[お気に入り曲設定]", {400, 300}, Text, 0.75f, headingColor);
    Util::SetCreateFont(*this, "※ここで指定したBGMが通常戦闘時に鳴るようになります。", {400, 50}, Text, 0.5f,
                        {24, 24, 25});
}

Label* SoundRoom::addFavourite(std::string_view caption, Color color, int y, int buttonTag, int track) {
    Util::SetCreateFont(*this, caption, {210, y}, Text, 0.75f, color);
    // This panel carries the tag that BGMSelect looks for. The returned label is the track's
    // title, which choose rewrites later.
    Util::SetCreateSprite(*this, "Image/name_panel.png", {600, y}, buttonTag);
    Util::SetCreateFont(*this, "視聴中の曲を設定", {600, y}, Text, 0.6f);
    return Util::SetCreateFont(*this, titleOf(track, noFavourite), {400, y}, Text, 0.75f);
}

void SoundRoom::BGMSelect(Vec2 scenePoint) {
    constexpr int buttons[] = {Next, Previous, AttackButton, DefenceButton};
    // The point is converted to the room's own space, where the buttons were placed. The back
    // button is not in the list because it has its own callback.
    switch (Util::CheckTapText(*this, toLocal(scenePoint), buttons)) {
    case Next: return stepTrack(+1);
    case Previous: return stepTrack(-1);
    case AttackButton: return choose(pGameEnv->favouriteAttackBgm, *attackTitle_);
    case DefenceButton: return choose(pGameEnv->favouriteDefenceBgm, *defenceTitle_);
    default: return;
    }
}

void SoundRoom::stepTrack(int step) {
    playSound(sound::select);
    // The steps stop at both ends and do not wrap round: +1 from trackCount - 1 gives trackCount -
    // 1 again.
    const int track = Util::Clamp(currentTrack + step, noFavouriteBgm, Util::trackCount - 1);
    // At an end the track is unchanged, and leaving here keeps the music from starting over.
    if (track == currentTrack) return;
    currentTrack = track;
    track == noFavouriteBgm ? stopMusic() : playMusic(Util::getBGMData(track));
    nowPlaying_->setText(titleOf(track, silence));
}

void SoundRoom::choose(int& favourite, Label& title) const {
    // The reference leads straight into pGameEnv, so the choice counts at once. Choosing while no
    // track is selected clears the favourite.
    favourite = currentTrack;
    title.setText(titleOf(favourite, noFavourite));
    playSound(sound::decideShort);
}
