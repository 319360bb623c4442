#include "menus/Option.h"

#include "menus/MenuParts.h"
#include "persistence/ConfigDataManager.h"
#include "story/OptionsPanel.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

namespace {

enum Tag { Frame = backdropTag + 1, Heading, Rows, BackButton };

void backTitle() {
    ConfigDataManager::Save(SaveKind::System);
    leaveForTitle();
}

}  // namespace

void Option::initShow() {
    addBackdrop("BG/option_bg.jpg");
    // The box is only as wide as its rows, so that the back button beside its corner stays clear of the frame.
    addBackButton(currentScene(), {740, 25}, BackButton, backTitle);
    Util::DrawBox(*Util::addLayoutGroup(Frame), 130, 40, 540, 520, Frame);
    Util::SetCreateFont(currentScene(), "【オプション】", {400, 530}, Heading);
    Util::addAt(currentScene(), std::make_shared<OptionsPanel>(OptionsPanel::onScreen, difficultyPressCount), {}, Rows);
}

void Option::onBack() {
    backTitle();
}
