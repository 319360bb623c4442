#include "menus/SaveLoad.h"

#include <fmt/core.h>

#include "catalog/TalkContentsData.h"
#include "front/Title.h"
#include "menus/MenuParts.h"
#include "sound/SoundManager.h"
#include "state/WorldClock.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;
using ConfigDataManager::autosaveRow;

namespace {

enum Tag { Header = backdropTag + 1, FirstRow = 10, FirstSummary = 20, BackButton = 120 };
enum SummaryTag { Text, Figure };

constexpr Color yellow{255, 255, 64};
constexpr Color orange{255, 128, 64};
constexpr Color magenta{255, 0, 255};
constexpr Color grey{128, 128, 128};
constexpr Color warning{255, 96, 96};

/// The rows stand close enough for the heading and the back button to share a line above them.
constexpr int topOfRow(int row) {
    return 555 - 135 * row;
}
constexpr Vec2 headingAt{400, 578};
constexpr Vec2 backButtonAt{715, 578};

bool isCleared(const SaveSummary& game) {
    return game.sceneId == static_cast<int>(SceneId::StaffRoll);
}

std::string dateText(const WorldDate& date) {
    constexpr int august = 8;
    if (date.month != august) return "？？月？？日 ？？時？？分";
    return fmt::format("{}月{}日 {}時{}分", date.month, date.day, date.hour, date.minute);
}

/// Fills a group whose origin is at the row's top edge.
void drawSummary(Node& group, const SaveSummary& game, bool autosave) {
    const WorldDate date = splitWorldTime(game.worldTime);
    if (game.clearCount > 0) {
        // Below the autosave's name, which takes two lines.
        const Vec2 at{105, autosave ? -64.0f : -58.0f};
        Util::SetCreateFontLT(group, fmt::format("{}周目", game.clearCount + 1), at, Text, 0.5f, yellow);
    }
    const auto played = fmt::format("プレイ時間: {}時間{}分", game.playSeconds / secondsPerHour,
                                    game.playSeconds % secondsPerHour / secondsPerMinute);
    Util::SetCreateFontRT(group, played, {690, -85}, Text, 0.5f, yellow);
    Util::SetCreateFontRT(group, "更新: " + game.savedAt, {690, -105}, Text, 0.5f, yellow);
    if (isCleared(game)) {
        Util::SetCreateFont(group, "データを引き継いで最初から始めることが出来ます", {400, -20}, Text, 0.5f, orange);
    }
    Util::SetCreateFont(group, isCleared(game) ? "★クリア★" : dateText(date), {600, -60}, Text, 0.75f, orange);

    std::string title = TalkContentsData::getStoryTitle(game.storyId);
    if (autosave) {
        title = fmt::format("{}月{}日 {} 戦闘中", date.month, date.day, Util::getAreaName(Area{game.areaId}));
        Util::SetCreateFont(group, fmt::format("{}ターン目", game.battleTurn), {400, -65}, Text, 0.6f, {255, 128, 128});
    }
    // A battle's title can be long enough to reach over the date, and a cleared game's caption stands above its own.
    const float titleAt = autosave ? -32.0f : isCleared(game) ? -45.0f : -40.0f;
    Util::SetCreateFont(group, title, {400, titleAt}, Text, 0.75f, magenta);

    for (int x = 220; const int unit : game.joinedUnits) {
        Util::addAt(group, Util::getCharacter(unit)->getMapAnimetion(), {x, -98}, Figure);
        x += 40;
    }
}

/// Decides whether the loaded game goes on at its saved line or in free time.
void prepareLoadedStory(GameEnv_t& env) {
    const bool inStory = env.sceneId == SceneId::GameStory;
    const bool inEncounter = env.storySituation == StorySituation::Scenario &&
                             (env.storyId == StoryId::Encounter || env.storyId == StoryId::SpecialEncounter);
    if (inStory && inEncounter) {
        env.storySituation = StorySituation::FreeAction;
        env.storyId = 2 * env.halfDayCount;
    }
    if (env.storySituation == StorySituation::FreeAction || env.storySituation == StorySituation::FreeTimeOver) {
        // The saved answers belong to a menu that is not shown again, and would answer the next one.
        env.choiceResults = noChoices;
    } else if (inStory) {
        env.resumeStoryText = true;
    }
}

void load(int row) {
    const bool autosave = row == autosaveRow;
    if (!ConfigDataManager::Load(autosave ? LoadKind::BattleAuto : LoadKind::Slot, autosave ? 0 : row)) return;
    stopMusic();
    pGameEnv->transitionKind = TransitionKind::ShrinkAndGrow;
    pGameEnv->replayMode = false;
    prepareLoadedStory(*pGameEnv);
    if (pGameEnv->sceneId == SceneId::StaffRoll) Title::GameStartExe(/*newGamePlus=*/true);
    playSound(sound::decide);
}

void backGame() {
    if (Screen::popupOpen()) return;
    pGameEnv->previousSceneId == SceneId::Title ? leaveForTitle() : returnToPlay();
}

}  // namespace

void SaveLoad::initShow() {
    addBackdrop("BG/save_load_bg.jpg");
}

void SaveLoad::InitTransitionFinish() {
    CheckEnableList();
    Util::SetCreateFont(currentScene(), loading_ ? "どのデータをロードしますか？" : "どのデータをセーブしますか？",
                        headingAt, Header, 0.75f);
    addBackButton(currentScene(), backButtonAt, BackButton, backGame);
    for (int row = 0; row < rowCount; ++row) {
        addRow(row);
        DisplaySlotData(row);
    }
}

void SaveLoad::CheckEnableList() {
    for (int row = 0; row < rowCount; ++row) {
        if (row != autosaveRow && !ConfigDataManager::isSlotUnlocked(row)) {
            slotState[row] = SlotState::Locked;
        } else if (ConfigDataManager::isDamaged(row)) {
            slotState[row] = SlotState::Damaged;
        } else {
            slotState[row] = loading_ && !ConfigDataManager::hasRecord(row) ? SlotState::Empty : SlotState::Usable;
        }
    }
}

void SaveLoad::addRow(int row) {
    Sprite* panel =
        Util::addPicture(currentScene(), "Image/UI/save_load_slot.png", {100, topOfRow(row)}, FirstRow + row);
    panel->setAnchor(anchor::leftTop);
    const auto name = [panel](std::string_view text, Color color) {
        Util::SetCreateFontLT(*panel, text, {5, panel->contentSize().height - 25}, Text, 0.5f, color);
    };
    if (slotState[row] == SlotState::Locked) {
        panel->setOpacity(64);
        name("未開放", grey);
    } else if (row == autosaveRow) {
        name("バトルファイル\n[オートセーブ]", {64, 255, 64});
    } else {
        name(fmt::format("ファイル{}", row + 1), {255, 192, 255});
    }
    tintRow(row, /*pressed=*/false);
}

void SaveLoad::tintRow(int row, bool pressed) {
    struct Tints {
        Color usual, empty, pressed;
    };
    constexpr Tints slot{white, {192, 192, 192}, grey};
    constexpr Tints autosave{{255, 160, 160}, {128, 64, 64}, {128, 80, 80}};
    const Tints& tints = row == autosaveRow ? autosave : slot;
    const Color atRest = slotState[row] == SlotState::Empty ? tints.empty : tints.usual;
    currentScene().child(FirstRow + row)->setColor(pressed ? tints.pressed : atRest);
}

void SaveLoad::DisplaySlotData(int row) {
    currentScene().removeChild(FirstSummary + row);
    if (slotState[row] == SlotState::Damaged) {
        Node* group = Util::addAt(currentScene(), std::make_shared<Node>(), {0, topOfRow(row)}, FirstSummary + row);
        Util::SetCreateFont(*group, "このデータは壊れているため読み込めません", {400, -60}, Text, 0.6f, warning);
        return;
    }
    const auto game = ConfigDataManager::summaryOf(row);
    if (!game || game->storyId < 0 || game->worldTime < 0 || game->areaId < 0) return;
    slotCleared[row] = isCleared(*game);
    Node* group = Util::addAt(currentScene(), std::make_shared<Node>(), {0, topOfRow(row)}, FirstSummary + row);
    drawSummary(*group, *game, row == autosaveRow);
}

void SaveLoad::onTouchBegan(const Touch& touch) {
    for (int row = 0; row < rowCount; ++row) {
        const bool usable = slotState[row] == SlotState::Usable || slotState[row] == SlotState::Damaged;
        if (!usable || !currentScene().child(FirstRow + row)->covers(touch.position)) {
            continue;
        }
        playSound(sound::select);
        tintRow(row, /*pressed=*/true);
        return createPopupWindow(row);
    }
}

void SaveLoad::createPopupWindow(int row) {
    const auto thenRelease = [this, row](auto answer) {
        return [this, row, answer] {
            answer();
            tintRow(row, /*pressed=*/false);
        };
    };
    if (loading_ && slotState[row] == SlotState::Damaged) {
        showMessage("このデータは壊れているため\nロードできません。", thenRelease([] { playSound(sound::cancel); }));
    } else if (loading_) {
        askQuestion(slotCleared[row] && row != autosaveRow
                        ? "クリア済のデータです。\nデータを引き継いで\n初めから始めます"
                        : "選択しているデータを\nロードしますか？",
                    thenRelease([row] { load(row); }), thenRelease(decline));
    } else if (row == autosaveRow) {
        showMessage("このデータは戦闘時に\n自動でセーブされるデータです。",
                    thenRelease([] { playSound(sound::select); }));
    } else {
        askQuestion(
            "選択したデータに\nセーブしますか？\n既存のデータは上書きされます。\n\n"
            "また、戦闘のオートセーブは\n削除されます。",
            thenRelease([this, row] { save(row); }), thenRelease(decline));
    }
}

void SaveLoad::save(int slot) {
    pGameEnv->movieBonusEnabled = true;
    // The player asked for this save, and so hears of its failure whatever they were told before.
    pGameEnv->lastSaveFailed = false;
    const bool saved = ConfigDataManager::Save(SaveKind::Slot, slot);
    CheckEnableList();
    DisplaySlotData(slot);
    DisplaySlotData(autosaveRow);
    playSound(saved ? sound::decideShort : sound::cancel);
}

void SaveLoad::onBack() {
    backGame();
}
