#pragma once

#include <optional>

#include "story/town/TownPins.h"
#include "toolkit/Screen.h"

namespace engine {
class Menu;
}
class ClockWidget;
class ExplorationPanel;
class TownFigure;

enum class MapMoveState { Idle, Walking, TimeOver };

/// The town map, on which free time is spent. One tap selects a pin, a second walks there, and one more asks whether
/// to go in. Only walking takes time.
class GameStoryMap : public Screen {
public:
    GameStoryMap();

    /// In `TimeOver` any tap leads back to the story.
    MapMoveState moveState() const { return moveState_; }
    std::optional<Area> selectedArea() const { return selectedArea_; }
    std::span<const TownPin> pins() const { return pins_.pins(); }

private:
    void initShow() override;
    void InitTransitionFinish() override;
    void entryTransitionFinished() override;
    void FrameMove() override;
    bool acceptsTouches() const override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    void addMenu();
    void tapPin(Area area);
    void walkTo(Area area);
    void spendWalkingTime();
    void ScheduleMoveEndExe();
    void setMapHourEffect();
    void announceCurfew();
    void createPopupWindow();
    void PopupYes() const;

    Area currentArea_;  ///< Where the figure stands, or is walking to.
    std::optional<Area> selectedArea_;
    MapMoveState moveState_ = MapMoveState::Idle;
    float travelTimer_ = 0;  ///< Seconds of walking that have not been turned into minutes yet.

    engine::Node& map_;
    engine::Node& tint_;
    TownFigure& figure_;
    TownPins pins_;
    engine::Menu& menu_;
    engine::Label& placeName_;
    ExplorationPanel& exploration_;
    ClockWidget& clock_;
};
