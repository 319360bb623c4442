/*
 * Builds the button row and the mode label as children of the talk layer and keeps references to
 * both, so the bar must not outlive that layer. Each button is tagged with its Command value, by
 * which restrictToStory finds it again. Locking acts on the menu as a whole, apart from the
 * switches of single buttons.
 */
#include "story/player/StoryMenuBar.h"

#include "state/GameEnv.h"
#include "story/player/StoryTags.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

StoryMenuBar::StoryMenuBar(Node& talkLayer, const std::function<void(Command)>& onCommand)
    : menu_(*Util::addAt(talkLayer, std::make_shared<Menu>(), {450, 32}, TalkTag::MenuBar)),
      modeLabel_(*Util::SetCreateFontLT(talkLayer, " ", {10, 590}, TalkTag::ModeLabel, 1, {128, 255, 255})) {
    constexpr std::pair<Command, std::string_view> buttons[] = {
        {Auto, "Image/UI/menu_auto"},       {Skip, "Image/UI/menu_skip"}, {Status, "Image/UI/menu_status"},
        {Save, "Image/UI/menu_save"},       {Load, "Image/UI/menu_load"}, {Option, "Image/UI/menu_option"},
        {BackLog, "Image/UI/menu_backlog"},
    };
    for (const auto& [command, picture] : buttons) {
        menu_.add(Util::makeButton(picture, std::bind_front(onCommand, command)), 0, command);
    }
    menu_.arrangeInRow(2);
}

void StoryMenuBar::restrictToStory() {
    const bool dying = StoryId::isDeath(pGameEnv->storyId);
    for (const Command leaves : {Status, Save, Load}) {
        // A replay turns off these three but leaves Option usable; a death turns off all four.
        menu_.child<Button>(leaves)->setEnabled(!dying && !pGameEnv->replayMode);
    }
    menu_.child<Button>(Option)->setEnabled(!dying);
}

void StoryMenuBar::setLocked(bool locked) {
    menu_.setColor(locked ? Color{128, 128, 128} : white);
    menu_.setEnabled(!locked);
}

void StoryMenuBar::blinkMode() {
    // Cutting to whole seconds hides the label at 3.9 (3 % 3 is 0) and shows it from 4.0 up to
    // 6.0.
    modeLabel_.setVisible(static_cast<long>(pGameEnv->elapsedTime) % 3 != 0);
}
