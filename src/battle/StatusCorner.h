#pragma once

#include "engine/Node.h"

class Character;
class SkillDetail;

/// The grid map's status panel, with the button that lists a hero's duel skills. While that list is open it takes
/// every touch.
class StatusCorner {
public:
    /// `root` has the layout's space.
    explicit StatusCorner(engine::Node& root) : root_(root) {}

    /// Where the panel and its button stand, in the layout: whatever lies under them cannot be tapped.
    static constexpr engine::Rect area{0, 135, 140, 465};

    void DispCharaStatus(Character& unit);
    /// Closes the list too.
    void hide();
    bool skillDetailShown() const { return list_ != nullptr; }
    /// Null while the panel is hidden.
    const Character* shownUnit() const { return unit_; }

    /// True when the touch was meant for the button or the list.
    bool touchBegan(engine::Vec2 scenePoint);
    /// A skill's description stays only as long as the finger does.
    void touchEnded();

private:
    void DispCharaSKillDetail(bool open);

    engine::Node& root_;
    const Character* unit_ = nullptr;
    engine::Node* button_ = nullptr;
    SkillDetail* list_ = nullptr;
};
