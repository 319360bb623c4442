/*
 * Runs the town map screen: shows it in its day or night form, turns taps into selection, walking
 * and questions, and charges the walk to the world clock. A tap goes from `onTouchEnded` through
 * `tapPin` to `walkTo`; while the figure walks, `FrameMove` spends the time frame by frame, and
 * the arrival callback ends in `ScheduleMoveEndExe`. `moveState_` ties these together. The results
 * leave through `pGameEnv`: the time spent, the place reached and whether free time is over.
 */
#include "story/town/GameStoryMap.h"

#include "sound/SoundManager.h"
#include "state/WorldClock.h"
#include "story/ClockWidget.h"
#include "story/ExplorationPanel.h"
#include "story/Filters.h"
#include "story/plot/StoryClock.h"
#include "story/town/TownFigure.h"
#include "story/town/TownRules.h"
#include "story/town/TownTags.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;

namespace {

// Shared by the name label from the constructor and the box picture that `initShow` adds.
constexpr Vec2 placeBox{700, 485};

}  // namespace

// Members are initialized in the order the header declares them, and later ones need earlier ones:
// `map_` is the parent of the nodes, and `pins_` measures its minutes from `figure_`, which stands
// at `currentArea_`. A stored area off the town map falls back to Home, since `pinPosition` has no
// entry for it.
GameStoryMap::GameStoryMap()
    : currentArea_(isOnTownMap(pGameEnv->areaId) ? pGameEnv->areaId : Area::Home),
      map_(*Util::addLayoutGroup(TownTag::Map)),
      tint_(addCover(map_, whitePicture, TownTag::Tint, 0)),
      figure_(*Util::addAt(map_, std::make_shared<TownFigure>(), pinPosition(currentArea_), TownTag::Figure)),
      pins_(map_, figure_.position()),
      menu_(*Util::addAt(map_, std::make_shared<Menu>(), {736, 300}, TownTag::Menu)),
      placeName_(*Util::SetCreateFont(map_, Util::getAreaName(currentArea_), placeBox, TownTag::PlaceName, 0.75f,
                                      {64, 192, 192})),
      exploration_(
          *Util::addAt(map_, std::make_shared<ExplorationPanel>(currentArea_), {700, 440}, TownTag::Exploration)),
      clock_(*Util::addAt(map_, std::make_shared<ClockWidget>(), {}, TownTag::Clock)) {}

void GameStoryMap::initShow() {
    Util::createBackGroundFit();
    addCover(map_, isDaytimeHalfDay() ? "BG/map_town.jpg" : "BG/map_town_night.jpg", TownTag::Map, opaque);
    Util::SetCreateSprite(map_, "Image/window_s.png", placeBox, TownTag::PlaceBox, 0.75f);
    exploration_.setVisible(isDaytimeHalfDay());
    // Stays up until `InitTransitionFinish` takes it away.
    Util::createLoadingImage();
}

void GameStoryMap::InitTransitionFinish() {
    addMenu();
    Util::showTutorialOnce(Tutorial::Town);
    setMapHourEffect();
    Util::deleteLoadingImage();
}

void GameStoryMap::entryTransitionFinished() {
    playMusic(pGameEnv->whichWorld == World::Day ? music::everyday : music::nightCity);
}

void GameStoryMap::addMenu() {
    constexpr std::pair<std::string_view, SceneId> buttons[] = {
        {"Image/UI/menu_save", SceneId::Save},
        {"Image/UI/menu_load", SceneId::Load},
        {"Image/UI/menu_status", SceneId::Status},
    };
    for (const auto& [picture, screen] : buttons) {
        // The init capture gives each button its own copy of the scene, as the callback runs after
        // the loop variables are gone.
        menu_.add(Util::makeButton(picture, [screen = screen] {
            playSound(sound::select);
            requestScene(screen);
        }));
    }
    menu_.arrangeInColumn(20);
}

void GameStoryMap::FrameMove() {
    figure_.animate(pGameEnv->frameDelta);
    clock_.refresh();
    // Read before the walk is charged: a minute that reaches curfew in this frame is announced in
    // the next one, after `clock_` has been refreshed.
    const bool late = isPastCurfew();
    if (moveState_ == MapMoveState::Walking) spendWalkingTime();
    if (late && moveState_ != MapMoveState::TimeOver) announceCurfew();
}

// Charges at most one minute per call and keeps the remainder: with frames of 0.03 seconds the
// timer reads 0.03, then 0.06, which costs a minute and leaves 0.01. After a longer frame the
// surplus waits in the timer for later calls.
void GameStoryMap::spendWalkingTime() {
    travelTimer_ += pGameEnv->frameDelta;
    if (travelTimer_ <= secondsPerTownMinute) return;
    travelTimer_ -= secondsPerTownMinute;
    setMapHourEffect();
    pGameEnv->worldTime += secondsPerMinute;
    pGameEnv->unsavedPlay = true;
    pins_.updateMoveTimeText(figure_.position());
}

void GameStoryMap::setMapHourEffect() {
    const Rgba tint = hourTint(pGameEnv->whichWorld, Util::getWorldTimeHour() * 60 + Util::getWorldTimeMinute());
    tint_.setColor({tint.r, tint.g, tint.b});
    tint_.setOpacity(tint.a);
}

// Setting `TimeOver` keeps `FrameMove` from calling this again and stacking windows every frame. A
// walk under way is not stopped here; its arrival still reaches `ScheduleMoveEndExe`.
void GameStoryMap::announceCurfew() {
    moveState_ = MapMoveState::TimeOver;
    pGameEnv->storySituation = StorySituation::FreeTimeOver;
    Util::SetCreateSprite(map_, windowPicture, {400, 80}, TownTag::CurfewWindow);
    Util::SetCreateFontLT(map_,
                          pGameEnv->whichWorld == World::Day ? "今日はもう遅い。家へ戻ろう。"
                                                             : "そろそろ夜が明けるな。\n安全な場所で待機しよう。",
                          {250, 120}, TownTag::CurfewText);
}

// The order of the tests is the priority: an open tutorial takes the tap, then the curfew notice,
// and the pins come last, so no walk can start once time is over.
void GameStoryMap::onTouchEnded(const Touch& touch) {
    if (Util::isTutorialOpen()) {
        Util::TutorialControl(touch.position);
    } else if (moveState_ == MapMoveState::TimeOver) {
        map_.removeChild(TownTag::CurfewWindow);
        map_.removeChild(TownTag::CurfewText);
        requestScene(SceneId::GameStory);
    } else if (const std::optional<Area> area = pins_.areaAt(touch.position)) {
        tapPin(*area);
    }
}

// From Home, the first tap on the Park pin differs from `selectedArea_` and just marks it. The
// next one walks, as Park isn't `currentArea_` yet. `selectedArea_` stays set though the highlight
// goes, so after arrival a single tap leads to the question. Taps on the goal during the walk
// start nothing, but another pin can be selected and then walked to, which replaces the walk.
void GameStoryMap::tapPin(Area area) {
    placeName_.setText(std::string(Util::getAreaName(area)));
    exploration_.show(area);
    if (selectedArea_ != area) {
        selectedArea_ = area;
        pins_.highlight(area);
        return;
    }
    pins_.highlight(std::nullopt);
    if (area != currentArea_) {
        walkTo(area);
    } else if (moveState_ == MapMoveState::Idle) {
        createPopupWindow();
    }
}

void GameStoryMap::walkTo(Area area) {
    playSound(sound::select);
    // Set at departure, so another tap on the same pin doesn't restart the walk.
    currentArea_ = area;
    moveState_ = MapMoveState::Walking;
    travelTimer_ = 0;
    // Save, load and status can't be opened from here during the walk, while `pGameEnv->areaId`
    // still names the place left behind.
    menu_.setEnabled(false);
    figure_.walkTo(pinPosition(area), [this] { ScheduleMoveEndExe(); });
}

void GameStoryMap::ScheduleMoveEndExe() {
    // After curfew the state has to stay `TimeOver`; going back to `Idle` would make `FrameMove`
    // announce it a second time.
    if (moveState_ == MapMoveState::Walking) {
        // Actions run before updates, so the frame of the last step has not been paid for yet.
        spendWalkingTime();
        moveState_ = MapMoveState::Idle;
    }
    pGameEnv->areaId = currentArea_;
    pins_.updateMoveTimeText(figure_.position());
    menu_.setEnabled(true);
}

void GameStoryMap::createPopupWindow() {
    askQuestion(
        currentArea_ == Area::Home ? "自宅で待機しますか？\n※自由行動時間が終了します。" : "この場所へ入りますか？",
        [this] { PopupYes(); }, [] { playSound(sound::cancel); });
}

void GameStoryMap::PopupYes() const {
    playSound(sound::decideShort);
    if (currentArea_ == Area::Home) pGameEnv->storySituation = StorySituation::FreeTimeOver;
    pGameEnv->resumedFromBackground = false;
    requestScene(SceneId::GameStory);
}
