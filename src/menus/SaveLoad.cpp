/*
 * Shows the saved games as rows and loads or saves the one that is tapped. CheckEnableList first
 * gives each row a state; addRow, DisplaySlotData, tintRow and the touch handler all go by that
 * state, so it has to be refreshed before they run again. A touch on a usable or damaged row
 * darkens its panel and opens a popup, whose answer leads to load or save and then restores the
 * tint. Loading works on pGameEnv, which is adjusted afterwards so that the story goes on at the
 * right place.
 */
#include "menus/SaveLoad.h"

#include <fmt/core.h>

#include "catalog/TalkContentsData.h"
#include "front/Title.h"
#include "menus/MenuParts.h"
#include "sound/SoundManager.h"
#include "state/WorldClock.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;
using ConfigDataManager::autosaveRow;

namespace {

// The row tags are a base plus the row: row 2 has its panel at 12, its summary at 22 and its name
// at 32. The bases lie ten apart, so a row number of 10 or more would run into the next group.
enum Tag { Header = backdropTag + 1, FirstRow = 10, FirstSummary = 20, FirstName = 30, BackButton = 120 };
enum SummaryTag { Text, Figure };

// One quiet palette, from the most to the least telling: the file, the chapter, the date, the play time.
constexpr Color fileInk{236, 212, 146};
constexpr Color titleInk = white;
constexpr Color detailInk{184, 194, 232};
constexpr Color clearedInk{255, 214, 110};
constexpr Color quietInk{150, 156, 190};
constexpr Color warning{255, 120, 120};

/// The rows stand close enough for the heading and the back button to share a line above them.
constexpr int topOfRow(int row) {
    // Row 0 starts at 555 and row 2 at 285, as y grows upwards.
    return 555 - 135 * row;
}
constexpr Vec2 headingAt{400, 578};
constexpr Vec2 backButtonAt{715, 578};

// Where a summary's lines stand, from the row's top edge.
constexpr float textLeft = 118;
constexpr float textRight = 684;
// These offsets are added to a group at {0, topOfRow(row)}, so x is the layout's own and y is
// negative. The file line of row 1 stands at 420 - 9 = 411.
constexpr Vec2 fileAt{textLeft, -9};
constexpr Vec2 titleAt{textLeft, -31};
constexpr Vec2 dateAt{textLeft, -66};
constexpr Vec2 noteAt{textRight, -11};
constexpr Vec2 roundAt{textRight, -62};
constexpr Vec2 playedAt{textRight, -84};
constexpr Vec2 savedAt{textRight, -104};
constexpr Vec2 firstFigureAt{140, -104};
constexpr float figureSpacing = 40;
constexpr Vec2 middleOfRow{400, -70};
constexpr float fileScale = 0.55f;
constexpr float titleScale = 0.75f;
constexpr float dateScale = 0.6f;
constexpr float detailScale = 0.5f;
/// The widest a chapter's title is drawn, clear of the notes at the right.
constexpr float titleRoom = 400;

// The panel's tints.
constexpr Color usualTint = white;
constexpr Color emptyTint{176, 176, 196};
constexpr Color pressedTint{128, 128, 128};
constexpr Color lockedTint{92, 92, 112};

bool isCleared(const SaveSummary& game) {
    // A game counts as cleared when it was saved in the staff roll scene, whatever its clearCount
    // says.
    return game.sceneId == static_cast<int>(SceneId::StaffRoll);
}

std::string dateText(const WorldDate& date) {
    constexpr int august = 8;
    // A date outside August is masked completely, the time of day included.
    if (date.month != august) return "？？月？？日 ？？時？？分";
    return fmt::format("{}月{}日 {}時{}分", date.month, date.day, date.hour, date.minute);
}

/// A story of the main line is shown as the chapter it belongs to, the day and the title of the day's first story,
/// so that every part of a chapter reads the same; any other story by its own title.
std::string chapterTitle(int storyId) {
    if (!StoryId::isInChapter(storyId)) return std::string(TalkContentsData::getStoryTitle(storyId));
    const int chapter = StoryId::chapterOf(storyId);
    return fmt::format("{}日目「{}」", chapter, TalkContentsData::getStoryTitle(StoryId::day(chapter)));
}

// With flushRight, the point is the line's top right corner, so text of any length ends at the
// same edge.
Label* addLine(Node& group, std::string_view text, Vec2 at, float scale, Color color, bool flushRight = false) {
    return flushRight ? Util::SetCreateFontRT(group, text, at, Text, scale, color)
                      : Util::SetCreateFontLT(group, text, at, Text, scale, color);
}

/// Fills a group whose origin is at the row's top edge.
void drawSummary(Node& group, const SaveSummary& game, bool autosave) {
    const WorldDate date = splitWorldTime(game.worldTime);
    std::string title = chapterTitle(game.storyId);
    std::string when = dateText(date);
    if (autosave) {
        // The autosave shows the area in place of the chapter and the battle turn in place of the
        // date. Its date is written straight into the title, without the masking in dateText.
        title = fmt::format("{}月{}日 {} 戦闘中", date.month, date.day, Util::getAreaName(Area{game.areaId}));
        when = fmt::format("{}ターン目", game.battleTurn);
    }
    Label* heading = addLine(group, title, titleAt, titleScale, titleInk);
    const float width = heading->contentSize().width;
    // The content width is the unscaled one, so the new scale replaces titleScale and is not
    // multiplied by it. A title 600 wide would take 600 * 0.75 = 450, and is drawn at 400 / 600,
    // about 0.67.
    if (width * titleScale > titleRoom) heading->setScale(titleRoom / width);

    if (isCleared(game)) {
        addLine(group, "★クリア★", dateAt, dateScale, clearedInk);
        addLine(group, "データを引き継いで最初から始めることが出来ます", noteAt, detailScale, clearedInk, true);
    } else {
        addLine(group, when, dateAt, dateScale, detailInk);
    }
    if (game.clearCount > 0) {
        // The count is of finished rounds, so a clearCount of 1 is shown as round 2.
        addLine(group, fmt::format("{}周目", game.clearCount + 1), roundAt, detailScale, clearedInk, true);
    }
    // The remainder after the full hours gives the minutes: 7384 seconds are 2 hours and 184
    // seconds, shown as 2 and 3. Leftover seconds are dropped.
    const auto played = fmt::format("プレイ時間: {}時間{}分", game.playSeconds / secondsPerHour,
                                    game.playSeconds % secondsPerHour / secondsPerMinute);
    addLine(group, played, playedAt, detailScale, detailInk, true);
    addLine(group, "更新: " + game.savedAt, savedAt, detailScale, quietInk, true);

    // The figures go from left to right, at x 140, 180, 220 and so on, in the order of
    // joinedUnits.
    for (Vec2 at = firstFigureAt; const int unit : game.joinedUnits) {
        Util::addAt(group, Util::getCharacter(unit)->getMapAnimation(), at, Figure);
        at.x += figureSpacing;
    }
}

/// Decides whether the loaded game goes on at its saved line or in free time.
void prepareLoadedStory(GameEnv_t& env) {
    const bool inStory = env.sceneId == SceneId::GameStory;
    const bool inEncounter = env.storySituation == StorySituation::Scenario &&
                             (env.storyId == StoryId::Encounter || env.storyId == StoryId::SpecialEncounter);
    // A game saved in the middle of an encounter does not return to it but to free action, with
    // the story number taken from the half-day: a halfDayCount of 5 gives story 10.
    if (inStory && inEncounter) {
        env.storySituation = StorySituation::FreeAction;
        env.storyId = 2 * env.halfDayCount;
    }
    // This test has to follow the block above, which may just have set FreeAction; such a game
    // must lose its saved answers and must not resume its text.
    if (env.storySituation == StorySituation::FreeAction || env.storySituation == StorySituation::FreeTimeOver) {
        // The saved answers belong to a menu that is not shown again, and would answer the next one.
        env.choiceResults = noChoices;
    } else if (inStory) {
        env.resumeStoryText = true;
    }
}

void load(int row) {
    const bool autosave = row == autosaveRow;
    // The autosave has its own load kind, and its row number is not passed on as a slot. After a
    // failed load the function leaves at once, so the music plays on and no story state is
    // adjusted.
    if (!ConfigDataManager::Load(autosave ? LoadKind::BattleAuto : LoadKind::Slot, autosave ? 0 : row)) return;
    stopMusic();
    pGameEnv->transitionKind = TransitionKind::ShrinkAndGrow;
    pGameEnv->replayMode = false;
    prepareLoadedStory(*pGameEnv);
    // From here on sceneId is the loaded game's. The staff roll marks a cleared game, which starts
    // again as a new game plus.
    if (pGameEnv->sceneId == SceneId::StaffRoll) Title::GameStartExe(/*newGamePlus=*/true);
    playSound(sound::decide);
}

void backGame() {
    // The device's back action can arrive while a question is open, and the screen must not be
    // left under it.
    if (Screen::popupOpen()) return;
    pGameEnv->previousSceneId == SceneId::Title ? leaveForTitle() : returnToPlay();
}

}  // namespace

void SaveLoad::initShow() {
    addBackdrop("BG/save_load_bg.jpg");
}

void SaveLoad::InitTransitionFinish() {
    // The states come first, because addRow and DisplaySlotData both read them.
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
        // The order decides which state wins: a locked slot is shown as locked even if its record
        // is damaged, and a damaged one is never called empty. The autosave row has no lock.
        if (row != autosaveRow && !ConfigDataManager::isSlotUnlocked(row)) {
            slotState[row] = SlotState::Locked;
        } else if (ConfigDataManager::isDamaged(row)) {
            slotState[row] = SlotState::Damaged;
        } else {
            // A row without a record is Empty only on the load screen. When saving it is Usable,
            // since a new game can be written there.
            slotState[row] = loading_ && !ConfigDataManager::hasRecord(row) ? SlotState::Empty : SlotState::Usable;
        }
    }
}

void SaveLoad::addRow(int row) {
    Sprite* panel =
        Util::addPicture(currentScene(), "Image/UI/save_load_slot.png", {100, topOfRow(row)}, FirstRow + row);
    panel->setAnchor(anchor::leftTop);
    // The name has a group apart from the summary, so DisplaySlotData can replace the summary
    // after a save and leave the name standing.
    Node* group = Util::addAt(currentScene(), std::make_shared<Node>(), {0, topOfRow(row)}, FirstName + row);
    if (slotState[row] == SlotState::Locked) {
        addLine(*group, "未開放", fileAt, fileScale, quietInk);
        Util::SetCreateFont(*group, "夢の欠片ショップで開放できます", middleOfRow, Text, dateScale, quietInk);
    } else if (row == autosaveRow) {
        addLine(*group, "バトルファイル [オートセーブ]", fileAt, fileScale, fileInk);
    } else {
        addLine(*group, fmt::format("ファイル{}", row + 1), fileAt, fileScale, fileInk);
    }
    tintRow(row, /*pressed=*/false);
}

void SaveLoad::tintRow(int row, bool pressed) {
    const SlotState state = slotState[row];
    // The resting colour is looked up each time and not remembered, so releasing a row after a
    // save shows its new state.
    const Color atRest = state == SlotState::Locked ? lockedTint : state == SlotState::Empty ? emptyTint : usualTint;
    currentScene().child(FirstRow + row)->setColor(pressed ? pressedTint : atRest);
}

void SaveLoad::DisplaySlotData(int row) {
    // Removes the summary of an earlier call, which would otherwise stay under the new one. On the
    // first call for a row there is none yet.
    currentScene().removeChild(FirstSummary + row);
    if (slotState[row] == SlotState::Damaged) {
        Node* group = Util::addAt(currentScene(), std::make_shared<Node>(), {0, topOfRow(row)}, FirstSummary + row);
        Util::SetCreateFont(*group, "このデータは壊れているため読み込めません", {400, -60}, Text, 0.6f, warning);
        return;
    }
    if (slotState[row] == SlotState::Locked) return;
    Node* group = Util::addAt(currentScene(), std::make_shared<Node>(), {0, topOfRow(row)}, FirstSummary + row);
    const auto game = ConfigDataManager::summaryOf(row);
    // A record with a negative story, time or area is shown like a missing one, before these
    // values reach the title and date functions.
    if (!game || game->storyId < 0 || game->worldTime < 0 || game->areaId < 0) {
        const bool autosave = row == autosaveRow;
        Util::SetCreateFont(*group, autosave ? "戦闘が始まると自動でセーブされます" : "データがありません", middleOfRow,
                            Text, dateScale, quietInk);
        return;
    }
    // Kept for the load question, which is worded differently for a cleared game.
    slotCleared[row] = isCleared(*game);
    drawSummary(*group, *game, row == autosaveRow);
}

void SaveLoad::onTouchBegan(const Touch& touch) {
    for (int row = 0; row < rowCount; ++row) {
        // Damaged rows answer too: on the load screen to say why they cannot be loaded, on the
        // save screen to be overwritten. Locked and empty rows stay silent.
        const bool usable = slotState[row] == SlotState::Usable || slotState[row] == SlotState::Damaged;
        if (!usable || !currentScene().child(FirstRow + row)->covers(touch.position)) {
            continue;
        }
        playSound(sound::select);
        tintRow(row, /*pressed=*/true);
        // Leaving at the first row that is hit keeps one touch from opening two popups.
        return createPopupWindow(row);
    }
}

void SaveLoad::createPopupWindow(int row) {
    // Wraps an answer so that the row's tint is restored after it. Each way out of the popups
    // below needs this wrapper, or the panel would stay dark. The answer runs first, so a save has
    // already updated the state that tintRow reads.
    const auto thenRelease = [this, row](auto answer) {
        return [this, row, answer] {
            answer();
            tintRow(row, /*pressed=*/false);
        };
    };
    if (loading_ && slotState[row] == SlotState::Damaged) {
        showMessage("このデータは壊れているため\nロードできません。", thenRelease([] { playSound(sound::cancel); }));
    } else if (loading_) {
        // Only a numbered slot gets the wording for a cleared game; the autosave always gets the
        // plain question.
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
    // Reads the states again before the rows are redrawn, as a damaged slot that was just
    // overwritten would otherwise still show its warning.
    CheckEnableList();
    DisplaySlotData(slot);
    // A save to a slot also deletes the battle autosave, as the question announces, so that row
    // has to be redrawn as well.
    DisplaySlotData(autosaveRow);
    playSound(saved ? sound::decideShort : sound::cancel);
}

void SaveLoad::onBack() {
    backGame();
}
