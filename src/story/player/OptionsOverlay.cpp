/*
 * Lays the options panel over a dimmed story with two buttons beneath it. One saves the system
 * settings and hands control back through onClose_; the other asks first, and PopupYes requests
 * the title scene only once the player agrees.
 */
#include "story/player/OptionsOverlay.h"

#include "persistence/ConfigDataManager.h"
#include "platform/NativeBridge.h"
#include "sound/SoundManager.h"
#include "story/OptionsPanel.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Dimmer = 80, Frame, Heading, Rows, Buttons = 111 };

void PopupYes() {
    requestScene(SceneId::Title);
    playSound(sound::select);
    NativeBridge::queueInterstitial(true);
}

}  // namespace

OptionsOverlay::OptionsOverlay(int& difficultyPressCount, std::function<void()> onClose)
    : onClose_(std::move(onClose)) {
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, dimmedOpacity);
    Util::DrawBox(*this, 100, 0, 600, 600, Frame, 0, true);
    Util::SetCreateFont(*this, "【オプション】", {400, 570}, Heading);
    Util::addAt(*this, std::make_shared<OptionsPanel>(OptionsPanel::inStory, difficultyPressCount), {}, Rows);

    Menu* menu = Util::addAt(*this, std::make_shared<Menu>(), {550, 50}, Buttons);
    menu->add(Util::makeButton("Image/UI/btn_back_title", backTitle));
    menu->add(Util::makeButton("Image/UI/btn_back_game", [this] { backStory(); }));
    menu->arrangeInRow(30);
}

void OptionsOverlay::backStory() {
    // Saving comes first because onClose_ may remove this overlay; nothing here touches a member
    // after that call.
    ConfigDataManager::Save(SaveKind::System);
    onClose_();
}

void OptionsOverlay::backTitle() {
    // While a popup is open, a further press neither asks the question again nor plays the select
    // sound.
    if (Screen::popupOpen()) return;
    Screen::askQuestion("タイトルへ戻りますか？", PopupYes, [] { playSound(sound::cancel); });
    playSound(sound::select);
}
