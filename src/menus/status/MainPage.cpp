/*
 * Draws the first page from pGameEnv and turns taps on it into calls. The constructor lays
 * everything out once; later the public methods add buttons, show or hide them and refresh the
 * balance. Children are found again by tag, which leads a tap on a name or a debug day back to its
 * slot or day. A confirmed debug day rewrites the date and the story position.
 */
#include "menus/status/MainPage.h"

#include <fmt/core.h>

#include "catalog/InitDefine.h"
#include "catalog/TalkContentsData.h"
#include "menus/MenuParts.h"
#include "state/WorldClock.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

// Names and debug days take runs of consecutive tags, so Caption starts partySize after FirstName,
// and FirstDebugDay must stay last: the days run on past it.
enum Tag {
    FirstName = 10,
    Caption = FirstName + partySize,
    Calendar,
    Buttons,
    Today,
    BalanceStrip,
    Balance,
    FallenMark,
    FirstDebugDay,
};

constexpr Size dayCell{50, 38};
constexpr Vec2 balanceCorner{640, 593};
/// The developer can jump to each of these days. One day more is marked.
constexpr int storyDays = 10;

/// Days count from 0.
constexpr Vec2 cornerOfDay(int day) {
    // Seven days to a row, and y falls from row to row: day 9 is column 2 of row 1, at 408, 159.
    return {312 + 48 * (day % 7), 194 - 35 * (day / 7)};
}

std::string storyCaption() {
    std::string title = TalkContentsData::getStoryTitle(pGameEnv->storyId);
    if (pGameEnv->storySituation != StorySituation::FreeAction) return title;
    // Two half days make a day, shown from 1: a halfDayCount of 5 gives 5 / 2 + 1 = 3.
    return fmt::format("{}日目 : {}", pGameEnv->halfDayCount / 2 + 1, title);
}

void jumpToDay(int day) {
    constexpr int storiesPerDay = 4;
    GameEnv_t& env = *pGameEnv;
    WorldDate date = splitWorldTime(env.worldTime);
    date.day = day + 1;
    env.worldTime = composeWorldTime(date);
    env.halfDayCount = 2 * day + 1;
    // Keeps the place within a group of four stories and changes the group: storyId 13 sent to day
    // 2 becomes 1 + 8 - 2 = 7. Day 0 can give a negative result, which the next line replaces.
    env.storyId = env.storyId % storiesPerDay + storiesPerDay * day - 2;
    if (env.storyId < StoryId::Prologue) env.storyId = StoryId::FirstDay;
}

void offerJumpToDay(int day) {
    if (day == storyDays - 1) {
        pGameEnv->scenarioFlags.insert(InitDefine::getDataForSeq(InitDefine::getSeqForKey("FLG_READ_ALL_DIARY")));
    }
    Screen::askQuestion(
        "【デバッグ用】\nこの日に日付を変更しますか？", [day] { jumpToDay(day); }, decline);
}

}  // namespace

MainPage::MainPage(std::function<void(int)> onMemberTapped)
    : onMemberTapped_(std::move(onMemberTapped)),
      balance_(Util::SetCreateFontLT(*this, "", balanceCorner, Balance, 0.75f)) {
    Util::SetCreateSprite(*this, "BG/status_bg.jpg", layoutCenter, backdropTag);
    addParty();
    addCalendar();
    Util::SetCreateFont(*this, storyCaption(), {600, 455}, Caption, 0.75f, {250, 64, 192});
    Util::SetCreateSprite(*this, "Image/UI/counter_plate.png", {700, 577}, BalanceStrip);
    Util::SetCreateSpriteLT(*this, "dia.png", {610, 593}, Balance, 0.5f);
    showBalance();
}

void MainPage::addParty() {
    int top = 505;
    for (int slot = 0; slot < partySize; ++slot) {
        const Character* member = pGameEnv->playerCharacters[slot].get();
        if (!member || !member->released) continue;
        if (member->incapacitatedOnce) {
            Sprite* mark = Util::SetCreateSpriteLT(*this, "Image/battle_dead.png", {15, top - 5}, FallenMark, 0.4f);
            if (mark) mark->setFlippedX(true);
        }
        Util::SetCreateFontLT(*this, member->displayName, {50, top}, FirstName + slot);
        // Reached only for a member who is shown, so a skipped slot leaves no gap, while the tag
        // still follows the slot: with only slots 0 and 2 shown, the names stand at 505 and 460
        // under tags 10 and 12.
        top -= 45;
    }
}

void MainPage::addCalendar() {
    const WorldDate now = splitWorldTime(pGameEnv->worldTime);
    Sprite* calendar = Util::SetCreateSpriteLT(*this, "calendar.jpg", {300, 250}, Calendar);
    const bool lastDayKnown = now.day > 4 || (now.day == 4 && now.hour >= 20 && now.minute >= 40);
    if (calendar && lastDayKnown) Util::SetCreateSpriteLT(*calendar, "check.png", {100, 170}, Calendar);
    addHighlight(*this, cornerOfDay(now.day - 1), dayCell, Today);
    if (!pGameEnv->debugMode) return;
    for (int day = 0; day <= storyDays; ++day) {
        Sprite* marker = addHighlight(*this, cornerOfDay(day), dayCell, FirstDebugDay + day);
        // With no action left running on the marker, the opacity and colour set below stay as they
        // are.
        marker->stopAllActions();
        marker->setOpacity(128);
        marker->setColor({192, 64, 0});
    }
}

void MainPage::addButton(std::string_view stem, Vec2 position, std::function<void()> onClick) {
    Util::addButton(*this, stem, position, Buttons, [onClick = std::move(onClick)] {
        if (!Screen::popupOpen()) onClick();
    });
}

void MainPage::showButtons(bool shown) {
    for (const auto& node : children()) {
        if (node->tag() == Buttons) node->setVisible(shown);
    }
}

void MainPage::showBalance() {
    constexpr float usualScale = 0.75f;
    // From its corner to the edge of the layout, less a margin. A large balance is drawn smaller rather than cut off.
    constexpr float room = LayoutSize.width - balanceCorner.x - 5;
    Util::setMarkedText(*balance_, fmt::format("<co=ffff00>夢の欠片</co>×{}", pGameEnv->paymentMoney));
    // The content size leaves the scale out. With a room of 150, a width of 200 just keeps 0.75,
    // while 250 is drawn at 0.6.
    const float width = balance_->contentSize().width;
    balance_->setScale(width * usualScale > room ? room / width : usualScale);
}

void MainPage::tapped(Vec2 scenePoint) {
    const auto hit = [&](int tag) { return child(tag) && child(tag)->covers(scenePoint); };
    for (int slot = 0; slot < partySize; ++slot) {
        if (hit(FirstName + slot)) return onMemberTapped_(slot);
    }
    // The markers exist in debug mode only; otherwise the look-up finds no child and the tap does
    // nothing.
    for (int day = 0; day < storyDays; ++day) {
        if (hit(FirstDebugDay + day)) return offerJumpToDay(day);
    }
}
