/*
 * Shows one unit's status panel and opens and closes the skill list above it. The pointers to the
 * button and the list double as state: no button means touches pass through, and a list means it
 * is open.
 */
#include "battle/StatusCorner.h"

#include "battle/MapPhase.h"
#include "battle/SkillDetail.h"
#include "battle/UnitCards.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

void StatusCorner::DispCharaStatus(Character& unit) {
    hide();
    unit_ = &unit;
    Util::addAt(root_, makeStatusPanel(unit, true), {5, 595}, StatusPanelTag)->setAnchor(anchor::leftTop);
    // The button shares the panel's tag, so hide removes both in one call.
    if (unit.side == Side::Player)
        button_ = Util::addPicture(root_, "Image/UI/status_skill.png", {70, 160}, StatusPanelTag);
}

void StatusCorner::hide() {
    // Closing the list resets the button, so it has to happen before button_ is cleared.
    if (list_) DispCharaSKillDetail(false);
    root_.removeChildren(StatusPanelTag);
    unit_ = nullptr;
    button_ = nullptr;
}

bool StatusCorner::touchBegan(Vec2 scenePoint) {
    if (!button_) return false;
    if (button_->covers(scenePoint)) {
        DispCharaSKillDetail(!list_);
    } else if (!list_) {
        return false;
    } else if (const auto skill = list_->skillAt(scenePoint)) {
        list_->DispCharaSkillDescription(*skill);
    } else {
        // A touch beside the rows closes the list and still counts as taken.
        DispCharaSKillDetail(false);
    }
    return true;
}

void StatusCorner::touchEnded() {
    if (list_) list_->hideDescription();
}

// Needs a button, and opening needs unit_ as well.
void StatusCorner::DispCharaSKillDetail(bool open) {
    button_->setScale(open ? 1.1f : 1);
    button_->setColor(open ? Color{255, 255, 128} : white);
    root_.removeChild(StatusDimmerTag);
    root_.removeChild(SkillDetailTag);
    list_ = nullptr;
    if (!open) return;
    Util::SetCreateSprite(root_, blackPicture, layoutCenter, StatusDimmerTag, 1, 128);
    list_ = Util::addAt(root_, std::make_shared<SkillDetail>(*unit_), {}, SkillDetailTag);
}
