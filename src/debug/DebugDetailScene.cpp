/*
 * Draws a page of labels and buttons whose handlers change the game state, and rebuilds it after
 * each handler that runs. initShow makes the page, InitTransitionFinish fills the party and draws
 * for the first time, and touches then go to the page: a press dims a target, and a release
 * fetches the handler to run. The chosen battle, place and progress stay in the scene's members
 * between redraws and reach pGameEnv only in startBattle.
 */
#include "debug/DebugDetailScene.h"

#include <fmt/core.h>

#include "catalog/ItemData.h"
#include "debug/DebugPage.h"
#include "persistence/ConfigDataManager.h"
#include "sound/SoundManager.h"
#include "state/Heroes.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Names.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

constexpr int backButtonTag = 6;
constexpr int rowPitch = 38;
constexpr int highestLevel = 99;
constexpr int lastUsableItem = 17;
constexpr int highestProgress = 10;
constexpr std::string_view minusButton = "Image/UI/minus.png";
constexpr std::string_view plusButton = "Image/UI/plus.png";

struct Battle {
    std::string_view label;
    // Two to a day: the battle of day 3 is at 6, and the three entries for the last night share
    // 20.
    int halfDay;
    int storyId = 0;  ///< The battles of the last night differ by story; the others need none.
    // Counts only while no place is chosen in the simulator.
    Area area = Area::School;
};

constexpr Battle battleList[] = {
    {"1日目戦闘", 2},
    {"2日目戦闘", 4},
    {"3日目戦闘", 6},
    {"4日目戦闘", 8},
    {"5日目戦闘", 10},
    {"6日目戦闘", 12},
    {"7日目戦闘", 14},
    {"8日目戦闘", 16},
    {"9日目戦闘", 18},
    {"10日目戦闘", 20, StoryId::UtterDefeat},
    {"10日目戦闘 TRUE", 20, StoryId::TruthOfTheWorld},
    {"最終バトル", 20, StoryId::Liberation, Area::Heaven},
};
constexpr int battleCount = std::size(battleList);

// Each label is paired with a pointer to its flag in GameEnv_t, which addSwitches both reads and
// flips. Rows go down from 557 in steps of 38, so a fifth switch would land at 405, level with the
// simulator's heading.
constexpr std::pair<std::string_view, bool GameEnv_t::*> switches[] = {
    {"[戦]キャラクターSP無限", &GameEnv_t::debugInfiniteSp},
    {"[戦]キャラクター獲得経験値3倍", &GameEnv_t::debugExpTriple},
    {"[戦]敵アイテムドロップ率100%", &GameEnv_t::debugDropAll},
    {"[戦]キャラクター行動範囲拡大", &GameEnv_t::debugWideMoveRange},
};

void raiseLevel(Character& hero) {
    bool learned = false;
    hero.AddExpAndLevelUp(expPerLevel, learned);
}

void raiseAllLevels() {
    for (const auto& hero : pGameEnv->playerCharacters) raiseLevel(*hero);
}

// Asks for the skills of each level from 1 to 99, whatever level the hero has reached.
void teachAllSkills() {
    for (const auto& hero : pGameEnv->playerCharacters) {
        for (int level = 1; level <= highestLevel; ++level) hero->MasterSkill(level);
    }
}

void giveAllItems() {
    for (int id = ItemData::firstItem; id <= lastUsableItem; ++id) ItemData::AddItem(id);
}

/// Puts back the records that the last download replaced, which the download kept.
void askToRestore() {
    // Common data is loaded again only after a successful restore; after a failure nothing is
    // loaded and the other sound plays.
    const auto restore = [] {
        const bool restored = ConfigDataManager::restoreReplacedRecords();
        if (restored) ConfigDataManager::Load(LoadKind::Common);
        playSound(restored ? sound::levelUp : sound::incorrect);
    };
    Screen::askQuestion("セーブデータを\nダウンロードで取り込む前の\n状態に戻しますか?", restore,
                        [] { playSound(sound::cancel); });
}

void ClickedBackGame() {
    ConfigDataManager::Save(SaveKind::System);
    requestScene(SceneId::Title);
    playSound(sound::cancel);
}

}  // namespace

void DebugDetailScene::initShow() {
    page_ = DebugPage::create();
}

// The back button is added to the scene and not to the page, so the page's clear() leaves it in
// place.
void DebugDetailScene::InitTransitionFinish() {
    // Where the story list has its own, clear of the simulator's start button.
    Util::addButton(currentScene(), "Image/UI/back_button", {680, 15}, backButtonTag, ClickedBackGame);
    // Has to come before DispText, which looks up each unit of rosterOrder and dereferences the
    // result without a check.
    Util::addWholeParty();
    DispText();
}

void DebugDetailScene::entryTransitionFinished() {
    playMusic(music::battleBoss);
}

// Labels hold values formatted at this moment, such as levels and ON or OFF, so a change shows
// only once the page is drawn again.
void DebugDetailScene::DispText() {
    page_->clear();
    addGameState();
    addSwitches();
    addSimulator();
}

void DebugDetailScene::addGameState() {
    const auto addCommand = [this](std::string_view text, int top, DebugPage::Handler handler,
                                   std::string_view picture = DebugPage::plainButton) {
        page_->addText(text, {45, top});
        page_->addButton(picture, {0, top + 16}, std::move(handler));
    };
    page_->addText("===ゲーム状態の変更===", {20, 590});
    // y grows upwards, so rows descend by subtracting. Eight heroes end at 552 - 7 * 38 = 286, one
    // row above the command at 248; a ninth would land on it.
    for (int top = 552; const int unit : rosterOrder) {
        Character& hero = *Util::findPlayerCharacter(unit);
        addCommand(fmt::format("{}レベルUp Lv{}", idsOfHero(unit).name, hero.Level), top,
                   [&hero] { raiseLevel(hero); });
        top -= rowPitch;
    }
    addCommand("*全員レベルUp ", 248, raiseAllLevels);
    addCommand("全スキル全キャラ習得", 200, teachAllSkills);
    addCommand("アイテムすべて+1個", 162, giveAllItems);
    addCommand(
        fmt::format("夢の欠片 所持数{}個", pGameEnv->paymentMoney), 124, [] { Util::addPaymentMoney(-1); },
        minusButton);
    // Shares the row of the minus button, whose height is 124 + 16 = 140.
    page_->addButton(plusButton, {250, 140}, [] { Util::addPaymentMoney(+1); });
    if (ConfigDataManager::hasReplacedRecords()) addCommand("取り込み前に戻す", 86, askToRestore);
}

void DebugDetailScene::addSwitches() {
    page_->addText("===デバッグ機能の有効化===", {420, 595});
    for (int top = 557; const auto& [text, field] : switches) {
        // Refers to the flag inside pGameEnv itself, so the handler can still flip it after this
        // loop has ended.
        bool& on = pGameEnv->*field;
        page_->addText(text, {415, top});
        page_->addText(on ? "ON" : "OFF", {760, top}, on ? Color{255, 0, 0} : Color{0, 0, 255});
        page_->addButton(DebugPage::plainButton, {370, top + 16}, [&on] { on = !on; });
        top -= rowPitch;
    }
}

void DebugDetailScene::addSimulator() {
    constexpr int heroesPerRow = 4;
    page_->addText("===戦闘シミュレータ===", {400, 405});
    page_->addText("仲間", {400, 367});
    for (int place = 0; const int unit : rosterOrder) {
        Character& hero = *Util::findPlayerCharacter(unit);
        // Fills rows of four from the left: place 5 is column 1 of row 1, a shift of {100, -38}.
        const Vec2 shift{100 * (place % heroesPerRow), -rowPitch * (place / heroesPerRow)};
        page_->addText(idsOfHero(unit).name, Vec2{420, 329} + shift);
        page_->addJoinedState(hero, Vec2{465, 329} + shift);
        page_->addButton(DebugPage::plainButton, Vec2{380, 343} + shift, [&hero] { hero.released = !hero.released; });
        ++place;
    }
    // Progress stops at 0 and 10, whereas the two steppers below wrap around.
    addStepper("[周回数]", fmt::format("世界進捗 {}", worldProgress), {128, 255, 128}, 215,
               [this](int step) { worldProgress = Util::Clamp(worldProgress + step, 0, highestProgress); });
    // Adding battleCount keeps the dividend from going negative, since % keeps its sign: one step
    // back from 0 gives (0 - 1 + 12) % 12 = 11, the last battle.
    addStepper("[内容]", battleList[battleIndex].label, {255, 128, 128}, 177,
               [this](int step) { battleIndex = (battleIndex + step + battleCount) % battleCount; });
    // The index doubles as the Area value, except that 0 means no choice and is not converted.
    addStepper("[場所]", locationIndex == 0 ? "場所指定なし" : Util::getAreaName(Area{locationIndex}), {255, 128, 255},
               139, [this](int step) { locationIndex = (locationIndex + step + areaCount) % areaCount; });
    page_->addText("[開始]", {400, 101});
    page_->addButton("Image/UI/battle_go.png", {450, 63}, [this] { startBattle(); });
}

void DebugDetailScene::addStepper(std::string_view caption, std::string_view value, Color color, int top,
                                  const std::function<void(int)>& step) {
    page_->addText(caption, {400, top});
    page_->addText(value, {600, top}, color);
    // Both buttons copy step, because the callers pass a temporary that is gone by the time a
    // button is released.
    page_->addButton(minusButton, {520, top + 16}, [step] { step(-1); });
    page_->addButton(plusButton, {720, top + 16}, [step] { step(+1); });
}

void DebugDetailScene::startBattle() const {
    const Battle& battle = battleList[battleIndex];
    requestScene(SceneId::Battle);
    pGameEnv->halfDayCount = battle.halfDay;
    // With 0 the current story id stays: the battle of day 1 sets halfDayCount to 2 and leaves
    // storyId alone.
    if (battle.storyId != 0) pGameEnv->storyId = battle.storyId;
    // A chosen place wins over the battle's own, even over Heaven for the final one.
    pGameEnv->areaId = locationIndex == 0 ? battle.area : Area{locationIndex};
    pGameEnv->worldProgressOverride = worldProgress;
}

void DebugDetailScene::onTouchBegan(const Touch& touch) {
    page_->press(touch.position);
}

void DebugDetailScene::onTouchEnded(const Touch& touch) {
    // This is a copy, so it outlives the target list that DispText empties below. It is empty when
    // the release hits no target, and then there is neither sound nor redraw.
    const auto handler = page_->release(touch.position);
    if (!handler) return;
    handler();
    // Asked after the handler, since the handler may be what requests the next scene.
    playSound(leaving() ? sound::decide : sound::next);
    DispText();
}
