/*
 * Plays the story line by line: NextText moves the cursor on, applies the line to the game, then
 * hands it to the window, the pictures, the sounds and the choices. FrameMove types the words and,
 * in the auto and skip modes, calls NextText itself; in normal mode a tap does. While a transition
 * or a full-screen text runs, FrameMove stands still, and a callback of that part calls NextText
 * instead. What a tap does depends on mode_, which the menu commands, the choices and the overlays
 * change.
 */
#include "story/GameStory.h"

#include <utility>

#include "engine/Label.h"
#include "engine/Texture.h"
#include "sound/SoundManager.h"
#include "story/ClockWidget.h"
#include "story/ExplorationPanel.h"
#include "story/player/Backlog.h"
#include "story/player/OptionsOverlay.h"
#include "story/player/StoryTags.h"
#include "story/plot/Exploration.h"
#include "story/script/StoryKeys.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"

using namespace engine;
using Mode = StoryInputMode;

namespace {

constexpr int stageTag = ScreenLayerTag + 1;

// A tap meant for the last line must not fall on the new one.
constexpr float secondsBeforeTap = 0.2f;
constexpr float secondsBeforeChoice = 0.6f;
constexpr int skipPressesForJump = 3;
/// Skipping shows a whole line at the first step of the typewriter.
constexpr float skippingSecondsPerCharacter = 0.00025f;

float secondsPerCharacter(bool skipping) {
    // A messageSpeed of 1 gives 0.001 seconds a character, 0.5 gives 0.051 and 0 gives 0.101.
    return skipping ? skippingSecondsPerCharacter : (1 - pGameEnv->messageSpeed) / 10 + 0.001f;
}

float secondsBeforeAutoAdvance() {
    // From 0.5 seconds at a speed of 1 up to 4.5 seconds at 0.
    return (1 - pGameEnv->autoTextSpeed) * 4 + 0.5f;
}

/// The key NONE stops the music.
void changeMusic(int key) {
    if (key == 0) stopMusic();
    // Any other key without a text leaves the current track as it is.
    if (const std::string track = keyText(key); !track.empty()) playMusic(track);
}

bool mayOfferJump() {
    const GameEnv_t& env = *pGameEnv;
    return !StoryId::isDeath(env.storyId) && !env.replayMode && (env.clearCount > 0 || env.debugMode);
}

/// This line's and the next lines' backdrops and the font pages of their words are decoded while the line is read, so
/// that none of them has to wait for its pictures when it comes. The portrait stage looks ahead for the figures.
void preloadComing(const StoryData& script, int line) {
    constexpr int linesAhead = 3;
    for (int next = line; next <= line + linesAhead && next < script.lineCount(); ++next) {
        for (const int key : {script.getDataBG(next), script.getDataScene(next)}) {
            if (const std::string picture = keyText(key); !picture.empty()) preload(picture);
        }
        preloadText(mainFont, script.getCharacterName(next));
        preloadText(mainFont, script.getDataText(next));
    }
}

void visit(SceneId screen) {
    requestScene(screen);
    playSound(sound::select);
}

}  // namespace

// Members are built in the order of the header, so the stage and the talk layer must stay declared
// before the parts that take them. The callbacks reach parts that are built later, as the
// backdrop's do with the window, so they must not run before construction is over.
GameStory::GameStory()
    : cursor_(storyData_, [this] { restTalkScene(); }),
      stage_(*Util::addLayoutGroup(stageTag)),
      talkLayer_(*Util::addAt(stage_, std::make_shared<Node>(), {}, StageTag::TalkLayer)),
      backdrop_(
          stage_, [this] { NextText(); },
          [this] {
              // The words that lingered through the darkening belong to the scene that it closes, and the clock shows
              // the new scene's time only once the old one is out of sight.
              window_.clear();
              talkFace_.show(storyData_, cursor_.line());
              showClock();
          }),
      fullScreenText_(
          stage_,
          [this] {
              // In the auto and skip modes nobody taps, so this gives the release that
              // onTouchEnded gives otherwise.
              if (runsByItself()) fullScreenText_.ReleaseActionFontScreenState();
          },
          [this] { NextText(); }),
      menuBar_(talkLayer_, std::bind_front(&GameStory::menuClicked, this)),
      clock_(*Util::addAt(talkLayer_, std::make_shared<ClockWidget>(), {}, TalkTag::Clock)),
      exploration_(*Util::addAt(talkLayer_, std::make_shared<ExplorationPanel>(pGameEnv->areaId), {700, 485},
                                TalkTag::Exploration)) {
    // NextText shows the layer with the first line, unless that line hides the window.
    talkLayer_.setVisible(false);
}

void GameStory::initShow() {
    Util::createBackGroundFit();
    // Stays up until InitTransitionFinish has put the first line on the stage.
    Util::createLoadingImage();
}

void GameStory::InitTransitionFinish() {
    cursor_.enter();
    NextText();
    // The flag is cleared as it is read, so one resume restores once. It comes after NextText, so
    // the recorded backdrop and music are applied on top of the first line's own.
    if (std::exchange(pGameEnv->resumeStoryText, false)) restoreBackgroundAndMusic();
    // The line shown above may have opened a choice. Its menu and its mode must go before NextText
    // runs the line that the cursor turned back to.
    if (cursor_.turnBackIfLate()) {
        choices_.clear();
        setMode(Mode::Normal);
        NextText();
    }
    menuBar_.restrictToStory();
    Util::deleteLoadingImage();
}

void GameStory::restoreBackgroundAndMusic() {
    backdrop_.ChangeBG(pGameEnv->storyBgNumber);
    changeMusic(pGameEnv->storyBgmNumber);
}

void GameStory::FrameMove() {
    // Such a line moves on through its own callback; advancing here as well would pass over a
    // line.
    if (inTimedLine()) return;
    window_.tick(pGameEnv->frameDelta);
    if (runsByItself()) menuBar_.blinkMode();

    const bool skipping = mode_ == Mode::Skip;
    // A line completed in this frame is left in the next one at the earliest, even while skipping.
    if (!window_.lineComplete()) {
        window_.type(secondsPerCharacter(skipping));
    } else if (skipping || (mode_ == Mode::Auto && window_.secondsIdlePastPause() > secondsBeforeAutoAdvance())) {
        NextText();
    }
}

// Running a line

bool GameStory::NextText(bool fast) {
    if (leaving()) return true;
    const ScriptCursor::Step step = cursor_.advance();
    if (step == ScriptCursor::Step::LeftScene) return true;
    // True is kept for the end of the story screen, on which PopupSkipYes stops its jump; having
    // no line to run gives false.
    if (step == ScriptCursor::Step::None) return false;
    if (step == ScriptCursor::Step::NewScript && pGameEnv->storySituation == StorySituation::FreeAction) {
        backdrop_.flashSpot();
    }

    const int line = cursor_.line();
    // The effects on the game come first, because the steps below show what the record then holds:
    // the area, the clock's time and the menu lock.
    cursor_.applyLine();
    const bool unread = cursor_.markRead();
    // Must come before showPictures, which reads the mode: the unread line that ends the skipping
    // is then shown as a normal one.
    if (unread && mode_ == Mode::Skip && pGameEnv->skipMode == SkipMode::ReadOnly) setMode(Mode::Normal);

    // The window waits out the way in, so that an opening full-screen text is not preceded by an empty one.
    const bool opening = std::exchange(opening_, false);
    // A line's own wish wins over the opening: a first line that hides the window keeps it hidden.
    if (const WindowChange change = storyData_.getDataVisibleWindow(line); change != WindowChange::Keep) {
        talkLayer_.setVisible(change == WindowChange::Show);
    } else if (opening) {
        talkLayer_.setVisible(true);
    }
    window_.begin(storyData_, line);
    preloadComing(storyData_, line);
    playSounds(line, fast);
    // A jump passes over the portraits, the face, the items and the full-screen text. PopupSkipYes
    // runs its last line without `fast`, and that line shows them.
    if (fast) {
        backdrop_.jumpTo(storyData_, line);
    } else {
        showPictures(line, opening);
    }
    // Setting this mode also ends auto and skip, so the story waits for the answer.
    if (storyData_.getChoice(line) > 0) {
        setMode(Mode::Choice);
        choices_.CreateChoiceMenu(storyData_, line);
    }

    if (cursor_.explore()) playSound(sound::levelUp);
    exploration_.setVisible(isExploring());
    exploration_.show(pGameEnv->areaId);
    // A line with a scene or a fade leaves the clock alone here, since the backdrop's callback
    // refreshes it once the old scene is covered. Otherwise the new time would show over the old
    // scene.
    const bool covers =
        storyData_.getDataScene(line) != noKey || storyData_.getDataBGEffect(line) != BackgroundFade::None;
    if (fast || opening || !covers) showClock();
    menuBar_.setLocked(pGameEnv->menuLocked);
    // A locked menu ends auto and skip, but a choice opened by this same line keeps its mode.
    if (pGameEnv->menuLocked && runsByItself()) setMode(Mode::Normal);
    return false;
}

void GameStory::playSounds(int line, bool fast) const {
    changeMusic(storyData_.getDataBGM(line));
    // Effects are dropped in a jump, while music changes are kept, so that the right track plays
    // where the jump ends.
    if (const std::string effect = keyText(storyData_.getDataSE(line)); !effect.empty() && !fast) playSound(effect);
}

void GameStory::showPictures(int line, bool opening) {
    const bool skipping = mode_ == Mode::Skip;
    fullScreenText_.show(storyData_, line, opening);
    backdrop_.show(storyData_, line, skipping, opening);
    backdrop_.play(storyData_.getEffect(line));
    // While the earlier words linger, the face stays with them; the backdrop's callback brings the
    // new one when it clears the window.
    if (!TextWindow::lingers(storyData_, line)) talkFace_.show(storyData_, line);
    portraits_.show(storyData_, line, skipping);
    items_.show(storyData_, line);
}

void GameStory::showClock() {
    // The refresh sets the visibility from the calendar, so hiding the clock for a script has to
    // come after it.
    clock_.refresh();
    if (!StoryId::showsTheClock(cursor_.scriptId())) clock_.setVisible(false);
}

bool GameStory::inTimedLine() const {
    return backdrop_.transitionBusy() || fullScreenText_.state() != FontScreenState::None;
}

void GameStory::setMode(Mode mode) {
    mode_ = mode;
    menuBar_.showMode(mode == Mode::Auto ? "AUTO" : mode == Mode::Skip ? "SKIP" : "");
}

// Taps

bool GameStory::awaitsTap() const {
    // Within a timed line, only a full-screen text that is waiting can use a tap.
    if (inTimedLine()) return fullScreenText_.state() == FontScreenState::Waiting;
    return mode_ == Mode::Normal && window_.secondsPastPause() > secondsBeforeTap;
}

bool GameStory::awaitsChoice() const {
    return !inTimedLine() && mode_ == Mode::Choice && window_.secondsShown() > secondsBeforeChoice;
}

void GameStory::onTouchEnded(const Touch& touch) {
    if (inTimedLine()) {
        fullScreenText_.ReleaseActionFontScreenState();
    } else if (runsByItself()) {
        // The tap is used up by stopping; it neither completes nor passes the line.
        setMode(Mode::Normal);
    } else if (mode_ == Mode::Backlog) {
        // openOverlay sets this mode as it adds the backlog, and restTalkScene undoes both, so the
        // child is there while the mode lasts.
        if (talkLayer_.child<Backlog>(TalkTag::Backlog)->closesAt(touch.position)) closeOverlay();
    } else if (awaitsChoice()) {
        if (const Choice* choice = choices_.choiceAt(touch.position)) takeChoice(*choice);
    } else if (awaitsTap()) {
        if (window_.lineComplete()) {
            NextText();
        } else {
            window_.EndText();
        }
    }
}

void GameStory::takeChoice(const Choice& choice) {
    switch (choice.kind) {
    // The menu stays open for another pick.
    case Choice::Kind::Locked: playSound(sound::incorrect); break;
    case Choice::Kind::Leave:
        requestScene(SceneId::GameStoryMap);
        choices_.clear();
        break;
    case Choice::Kind::Answer:
        playSound(sound::decideShort);
        // `choice` points into the menu's own list, so its number is read before the list is
        // cleared.
        cursor_.answer(choice.number);
        choices_.clear();
        // Must precede NextText, which may set the choice mode again for the next line.
        setMode(Mode::Normal);
        NextText();
        break;
    }
}

// The menu bar

void GameStory::menuClicked(StoryMenuBar::Command command) {
    if (popupOpen() || leaving()) return;
    switch (command) {
    case StoryMenuBar::Auto: return MenuAutoClicked();
    case StoryMenuBar::Skip: return MenuSkipClicked();
    case StoryMenuBar::Status: return visit(SceneId::Status);
    case StoryMenuBar::Save: return visit(SceneId::Save);
    case StoryMenuBar::Load: return visit(SceneId::Load);
    case StoryMenuBar::Option: return MenuOptionClicked();
    case StoryMenuBar::BackLog: return MenuBackLogClicked();
    }
}

void GameStory::MenuAutoClicked() {
    // From skip this changes over to auto. At a choice nothing may run by itself.
    if (mode_ == Mode::Auto || mode_ == Mode::Choice) return;
    setMode(Mode::Auto);
    playSound(sound::select);
}

void GameStory::MenuSkipClicked() {
    if (mode_ == Mode::Choice) return;
    if (mode_ != Mode::Skip) {
        setMode(Mode::Skip);
        playSound(sound::select);
        return;
    }
    if (pGameEnv->storySituation == StorySituation::FreeAction) return;
    // The press that starts skipping is not counted, so the question comes with the third press
    // made while skipping. The count is kept when skipping stops in between, and it rises even
    // where no jump may be offered.
    if (++skipPressCount_ < skipPressesForJump || !mayOfferJump()) return;
    skipPressCount_ = 0;
    // If the player declines, the story goes on in normal mode, not skipping.
    setMode(Mode::Normal);
    askQuestion(
        "次の場面の直前まで\n遷移しますか？", [this] { PopupSkipYes(); }, [] { playSound(sound::cancel); });
}

void GameStory::PopupSkipYes() {
    // The line that was waiting for a card, fade or full-screen text to end has nothing left to move it on.
    bool stranded = inTimedLine();
    // This ends the timed line, so `stranded` had to be taken first.
    fullScreenText_.cutShort();
    backdrop_.cutShort();

    // The last line before the stop is shown in full, so that the stage is set when the player reads on.
    for (bool last = false; !last && mode_ != Mode::Choice && !cursor_.CheckText(2); stranded = false) {
        // Asked before the line runs, because the answer decides whether it runs fast or in full.
        // The loop also stops when NextText reports that the story screen is over.
        last = cursor_.CheckText(3);
        if (NextText(!last)) last = true;
    }
    // Still true only if the loop ran no line at all, since each pass clears it.
    if (stranded) NextText();
    playSound(sound::select);
}

// The end of a timed line would run the next one under the overlay, so neither opens during one.

void GameStory::MenuOptionClicked() {
    if (inTimedLine()) return;
    // openOverlay sets mode_ without setMode, so the name of the mode is blanked here.
    menuBar_.showMode("");
    openOverlay(Mode::Options, std::make_shared<OptionsOverlay>(difficultyPressCount_, [this] { closeOverlay(); }),
                TalkTag::Options);
}

void GameStory::MenuBackLogClicked() {
    if (inTimedLine()) return;
    openOverlay(Mode::Backlog, std::make_shared<Backlog>(storyData_, cursor_.line()), TalkTag::Backlog);
}

void GameStory::openOverlay(Mode mode, const std::shared_ptr<Node>& overlay, int tag) {
    // Auto and skip are not taken up again after an overlay, but a choice is, as its menu still
    // waits for an answer.
    savedMode_ = runsByItself() ? Mode::Normal : mode_;
    mode_ = mode;
    Util::addAt(talkLayer_, overlay, {}, tag);
    menuBar_.setEnabled(false);
    playSound(sound::select);
}

void GameStory::closeOverlay() {
    // This leaves the normal mode behind, so the saved one is put back after it.
    restTalkScene();
    mode_ = savedMode_;
    playSound(sound::cancel);
}

// The cursor calls this too, possibly with no overlay open; modes other than the two overlays' are
// then left as they are.
void GameStory::restTalkScene() {
    talkLayer_.removeChild(TalkTag::Backlog);
    talkLayer_.removeChild(TalkTag::Options);
    if (mode_ == Mode::Backlog || mode_ == Mode::Options) mode_ = Mode::Normal;
    menuBar_.setEnabled(true);
}
