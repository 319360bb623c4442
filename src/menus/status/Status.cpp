/*
 * Switches between the main page and one page over it, and passes touches to whichever page_
 * points at. The main page lives as long as the scene keeps it, hidden or not, while the others
 * are built at each opening and removed by backStatus or by the next opening. mode_, page_ and the
 * main page's visibility have to change together.
 */
#include "menus/status/Status.h"

#include "engine/Texture.h"
#include "menus/MenuParts.h"
#include "menus/status/CharacterSheet.h"
#include "menus/status/ChartPage.h"
#include "menus/status/ExchangePage.h"
#include "menus/status/ItemPage.h"
#include "menus/status/MainPage.h"
#include "sound/SoundManager.h"
#include "toolkit/Overlays.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;

namespace {

enum Tag { MainPageTag = 1, PageTag };

}  // namespace

// The arguments are passed on as lvalues, so a page can take lastHelpTag or chartShowAll by
// reference and leave its state there. The slot is a local of the caller's lambda, so a page has
// to copy it.
template <class Page, class... Arguments>
void Status::openPage(StatusMode mode, Arguments&... arguments) {
    if (mode_ == mode) return;
    mode_ = mode;
    currentScene().removeChild(PageTag);
    page_ = Util::addAt(currentScene(), std::make_shared<Page>([this] { backStatus(); }, arguments...), {}, PageTag);
    main_->setVisible(mode == StatusMode::Items);
    // The item list is a window over the main page: a tap beside it must not reach the page's buttons.
    main_->showButtons(mode != StatusMode::Items);
    playSound(sound::select);
}

void Status::initShow() {
    Util::createBackGroundFit();
    const auto showSheet = [this](int slot) { openPage<CharacterSheet>(StatusMode::Sheet, slot, lastHelpTag); };
    page_ = main_ = Util::addAt(currentScene(), std::make_shared<MainPage>(showSheet), {}, MainPageTag);
}

void Status::InitTransitionFinish() {
    // Each page opens at a tap, on a backdrop of its own.
    for (const std::string_view picture :
         {"BG/status_chara_bg.jpg", "Image/radar.png", "BG/chapter_bg.jpg", "BG/itemshop_bg.jpg"}) {
        engine::preload(picture);
    }
    // Added only now, so the page has no buttons until the transition is over.
    main_->addButton("Image/UI/back_button", {720, 30}, returnToPlay);
    main_->addButton("Image/UI/item_button", {130, 85}, [this] { openPage<ItemPage>(StatusMode::Items); });
    main_->addButton("Image/UI/itemshop", {130, 25}, [this] { itemTrade(); });
    main_->addButton("Image/UI/scenario_chart", {600, 375},
                     [this] { openPage<ChartPage>(StatusMode::Chart, chartShowAll); });
}

void Status::itemTrade() {
    openPage<ExchangePage>(StatusMode::Exchange);
    Util::showTutorialOnce(Tutorial::ItemExchange);
}

void Status::backStatus() {
    if (popupOpen() || Util::isTutorialOpen()) return;
    // Without this reset, openPage would take the same page for already open and ignore the next
    // tap.
    mode_ = StatusMode::Main;
    currentScene().removeChild(PageTag);
    page_ = main_;
    main_->setVisible(true);
    main_->showButtons(true);
    // The exchange page may have spent fragments since the balance was last written.
    main_->showBalance();
    decline();
}

void Status::onTouchMoved(const Touch& touch) {
    page_->swiped(touch.position);
}

void Status::onTouchEnded(const Touch& touch) {
    if (Util::isTutorialOpen()) {
        Util::TutorialControl(touch.position);
    } else {
        page_->tapped(touch.position);
    }
}

void Status::onBack() {
    if (mode_ == StatusMode::Main) {
        returnToPlay();
    } else if (mode_ != StatusMode::Items) {
        backStatus();
    }
}
