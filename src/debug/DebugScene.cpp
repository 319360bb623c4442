/*
 * Lists the stories page by page and starts the one tapped, with a row of hero switches along the
 * top. Turning the page or flipping a switch runs DispStoryList, which clears the page and builds
 * it afresh, handlers included. A story link asks before play changes the scene; the two credits
 * entries change it at once.
 */
#include "debug/DebugScene.h"

#include "debug/DebugPage.h"
#include "sound/SoundManager.h"
#include "state/Heroes.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

enum Tag { Buttons = 6, Caption };

constexpr int rowsPerColumn = 21;
constexpr int entriesPerPage = 3 * rowsPerColumn;
// Three pages of 63 hold 189 entries; one beyond that would be on no page.
constexpr int pageCount = 3;

/// The story is played as in a real game, so its end leads on to whatever follows it there.
void play(int storyId) {
    GameEnv_t& env = *pGameEnv;
    requestScene(SceneId::GameStory);
    env.halfDayCount = storyId <= StoryId::UtterDefeat ? storyId / 2 : 1;
    env.storySituation = StorySituation::Scenario;
    env.storyId = storyId;
    env.replayMode = false;
    Util::InsertPassedStory(storyId, true, true, true);
    Util::setPlayID(0);
    playSound(sound::decide);
}

void choose(int entry, const std::string& label) {
    if (entry == usualCreditsEntry || entry == trueCreditsEntry) {
        pGameEnv->storyId = entry == trueCreditsEntry ? StoryId::TrueEnding : StoryId::Prologue;
        return requestScene(SceneId::StaffRoll);
    }
    Screen::askQuestion(
        label + "\nこのストーリーを再生しますか？", [entry] { play(entry); }, [] { playSound(sound::cancel); });
}

void ClickedBackGame() {
    requestScene(SceneId::Title);
    playSound(sound::cancel);
}

}  // namespace

void DebugScene::initShow() {
    contents_ = DebugPage::create();
}

void DebugScene::InitTransitionFinish() {
    Menu* menu = Util::addAt(currentScene(), std::make_shared<Menu>(), {680, 15}, Buttons);
    menu->add(Util::makeButton("Image/window_s", [this] { ClickedChangePage(); }))->setScale(0.5f);
    menu->add(Util::makeButton("Image/UI/back_button", ClickedBackGame));
    menu->arrangeInRow(20);
    // On the page button: the scene shifts it by the layout's offset, as it does the menu.
    Util::SetCreateFontLT(currentScene(), "ページ切替", {560, 25}, Caption, 0.6f, DebugPage::usualInk);
    // Has to come before DispStoryList, whose switches dereference a Character looked up for every
    // unit in rosterOrder.
    Util::addWholeParty();
    DispStoryList();
}

void DebugScene::ClickedChangePage() {
    page = page % pageCount + 1;
    DispStoryList();
}

void DebugScene::DispStoryList() {
    contents_->clear();
    // Starts below zero to skip the earlier pages: on page 2 it is -63, so the 64th entry lands on
    // place 0.
    for (int place = -entriesPerPage * (page - 1); const auto& entry : storyTitles) {
        if (place >= 0 && place < entriesPerPage) {
            // Fills the columns downwards: place 25 is column 1, row 4, so x is 275 and y is 455.
            const Vec2 corner{15 + 260 * (place / rowsPerColumn), 555 - 25 * (place % rowsPerColumn)};
            // The handler refers to the map's own element, so storyTitles must not lose entries
            // while the page holds links.
            contents_->addLink(entry.second, corner, [&entry] { choose(entry.first, entry.second); });
        }
        ++place;
    }
    addHeroSwitches();
}

void DebugScene::addHeroSwitches() {
    for (int left = 2; const int unit : rosterOrder) {
        Character& hero = *Util::findPlayerCharacter(unit);
        // The switches hang from the top edge whole.
        contents_->addButton(DebugPage::plainButton, {left, 600}, [this, &hero] {
            hero.released = !hero.released;
            DispStoryList();
        });
        contents_->addText(idsOfHero(unit).name, {left + 40, 590});
        contents_->addJoinedState(hero, {left + (unit == UnitId::Yoriko ? 75 : 80), 590});
        left += 98;
    }
}

void DebugScene::onTouchEnded(const Touch& touch) {
    // The local copy keeps the handler alive while it runs, since a switch's handler rebuilds the
    // page that held it.
    if (const auto handler = contents_->release(touch.position)) handler();
}
