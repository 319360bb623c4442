#pragma once

#include <optional>
#include <vector>

#include "engine/Label.h"

class Character;

inline constexpr int firstAidCost = 15;
inline constexpr int secondsBeforeRetreat = 8;

enum class Control { Retreat, FirstAid, Stop, Speed };

// The duel's controls other than the skills. The space of each is the layout's.

class DuelControls : public engine::Node {
public:
    DuelControls();

    /// Retreat and first aid are there only from the first strike to the decision.
    void showFightingControls(bool shown) const { fighting_->setVisible(shown); }
    void refresh(float secondsFought, int sp, bool canStop) const;

    std::optional<Control> controlAt(engine::Vec2 scenePoint) const;
    void press(engine::Vec2 scenePoint);
    /// The control that is tapped. Retreat and first aid count only when the touch began on them.
    std::optional<Control> release(engine::Vec2 scenePoint);

private:
    engine::Node& plateOf(Control control) const { return *plates_[static_cast<int>(control)]; }

    engine::Node* fighting_;
    std::vector<engine::Node*> plates_;  ///< By control. The speed button has to be bought.
    engine::Label* retreatText_ = nullptr;
    engine::Label* speedText_ = nullptr;
    std::optional<Control> pressed_;
};

/// Shows both units' postures: an icon by the portrait, and between skills an arrow on the ground.
class PostureMarks : public engine::Node {
public:
    PostureMarks();

    void showGround(bool shown) const { ground_->setVisible(shown); }
    void redraw(const Character& unit);

private:
    engine::Node* ground_;
};

/// What covers a paused duel. Owners of the sound room can change the music here.
class PausePanel : public engine::Node {
public:
    /// `track` is the sound room's number of the music that plays. The panel keeps it up to date.
    explicit PausePanel(int& track);

    void tap(engine::Vec2 scenePoint);

private:
    void showTrackName();

    int& track_;
    engine::Label* trackName_ = nullptr;
};
