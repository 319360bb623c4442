#include "duel/SkillBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Plate, Text, Popup };
enum ActionTag { ChipMove = 1 };

constexpr float swipeLength = 65;

// The queued names stand in two rows of three between the pause button and the running skill's name, the next to
// run nearest to it, and the rest in two rows of two on the name's other side. None covers another.
constexpr float chipScale = 0.5f;
constexpr Size chipSize{128 * chipScale, 48 * chipScale};
constexpr float chipGap = 4;
constexpr int chipsBesidePause = 3;
constexpr int chipsPerRow[] = {chipsBesidePause, chipsBesidePause, 2, 2};
constexpr float nameLeft = 287, nameRight = 513;
constexpr float upperRowY = 585, lowerRowY = 559;
constexpr float chipFade = 0.15f, chipSlide = 0.5f;
constexpr Vec2 chainWordPlace{385, 394};

Rect plateCellOf(SkillType type) {
    const auto column = [](int left) { return Rect{left, 448, 160, 70}; };
    switch (type) {
    case SkillType::Magic: return column(192);
    case SkillType::HealAlly:
    case SkillType::HealSelf: return column(384);
    case SkillType::Support: return column(576);
    case SkillType::PhysicalMagic: return column(768);
    default: return column(0);
    }
}

}  // namespace

SkillBar::SkillBar(const Character& hero) : hero_(hero) {
    for (int slot = 0; slot < skillSlots; ++slot) {
        if (hero.skillIds[slot] > 0) addButton(slot);
    }
}

Vec2 SkillBar::homeOf(int slot) const {
    const Vec2 upper{80 + 160 * (slot % slotsPerRow), 120};
    return inUpperRow(slot) ? upper : upper + Vec2{10, -70};
}

void SkillBar::addButton(int slot) {
    const int id = hero_.skillIds[slot];
    Node& group = *Util::addAt(*this, std::make_shared<Node>(), homeOf(slot), Plate);
    Util::addAt(group, SkillData::getSkillNameImage(id), {0, 10}, Text);
    buttons_.push_back({.slot = slot,
                        .group = &group,
                        .plate = addBattlePart(group, plateCellOf(SkillData::getType(id)), {}, Plate),
                        .cost = Util::SetCreateFont(group, "", {52, -23}, Text, 0.6f, {192, 192, 0}),
                        .level = Util::SetCreateFont(group, "", {-48, -23}, Text, 0.6f, {192, 160, 255})});
    writeNumbers(buttons_.back());
    for (const auto& piece : group.children()) piece->setOpacity(opacityOf(slot));
}

void SkillBar::writeNumbers(const SkillButton& button) const {
    button.cost->setText(std::to_string(costOf(button.slot)));
    button.level->setText(std::to_string(SkillData::getSkillLevel(hero_.skillExp[button.slot], true)));
}

int SkillBar::costOf(int slot) const {
    return SkillData::getNeedSp(hero_.skillIds[slot], hero_.skillExp[slot]);
}

std::optional<int> SkillBar::slotAt(Vec2 scenePoint) const {
    for (const SkillButton& button : buttons_) {
        if (button.plate->covers(scenePoint)) return button.slot;
    }
    return std::nullopt;
}

void SkillBar::press(Vec2 scenePoint) {
    trail_.clear();
    swipeLeft_ = swipeLength;
    swiped_ = false;
    pressed_ = slotAt(scenePoint);
    if (pressed_ && !inUpperRow(*pressed_)) pressed_.reset();
    for (const SkillButton& button : buttons_) button.plate->setScale(button.slot == pressed_ ? 1.1f : 1);
}

void SkillBar::drag(Touches touches) {
    const auto moved = touches.size() == 1 ? trail_.stepOf(touches.front()) : std::nullopt;
    trail_.record(touches);
    if (touches.size() > 1) swipeLeft_ = swipeLength;
    if (!moved) return;
    // A move that turns back, or goes only sideways, starts the count again, and counts only from the next one.
    const float rise = moved.value_or(Vec2{}).y;
    const bool up = rise > 0;
    const bool onwards = rise != 0 && up == swipingUp_;
    swipeLeft_ = onwards ? swipeLeft_ - std::abs(rise) : swipeLength;
    swipingUp_ = up;
    if (swipeLeft_ >= 0 || std::exchange(swiped_, true)) return;
    swipeLeft_ = swipeLength;
    if (hasSecondRow()) swapRows();
}

std::optional<int> SkillBar::release(Vec2 scenePoint) {
    for (const SkillButton& button : buttons_) button.plate->setScale(1);
    const auto pressed = std::exchange(pressed_, std::nullopt);
    return pressed == slotAt(scenePoint) ? pressed : std::nullopt;
}

void SkillBar::swapRows() {
    upperRow_ = 1 - upperRow_;
    pressed_.reset();
    for (const SkillButton& button : buttons_) {
        button.plate->setScale(1);
        button.group->stopAllActions();
        button.group->run(sineInOut(moveTo(0.08f, homeOf(button.slot))));
        for (const auto& piece : button.group->children()) piece->run(fadeTo(0.04f, opacityOf(button.slot)));
    }
}

void SkillBar::showAffordable(int sp) const {
    for (const SkillButton& button : buttons_)
        button.plate->setColor(sp < costOf(button.slot) ? Color{64, 64, 64} : white);
}

void SkillBar::celebrateLevelUp(int slot) {
    writeNumbers(*std::ranges::find(buttons_, slot, &SkillButton::slot));
    const Vec2 place{80 + 160 * (slot % slotsPerRow), inUpperRow(slot) ? 175 : 105};
    addBattlePart(*this, {128, 384, 160, 32}, place, Popup)
        ->run(sequence(sineOut(jumpBy(0.6f, {}, 15, 2)), sineOut(fadeOut(0.25f)), removeSelf()));
    playSound(sound::correct);
}

void ChainChips::push(int skillId) {
    Sprite& chip = *addBattlePart(*this, {256, 0, 128, 48}, placeOf(chips_.size()), Plate);
    chip.setColor({240, 255, 160});
    chip.setOpacity(0);
    // It grows into its place: at full size it would cover its neighbours while it comes in.
    // It waits while the others make room, or while the last one fades.
    chip.setScale(chipScale / 2);
    const float wait = settled() ? 0 : chipFade + chipSlide;
    chip.run(sequence(delay(wait), sineInOut(together(scaleTo(0.1f, chipScale), fadeIn(0.1f)))));
    if (Sprite* name = Util::addAt(chip, SkillData::getSkillNameImage(skillId), {64, 24}, Text)) name->setScale(0.9f);
    chips_.push_back(&chip);

    // Beside the SP the chain has left, where it covers none of the names.
    removeChildren(Popup);
    Sprite& word = *addBattlePart(*this, {832, 32, 96, 32}, chainWordPlace, Popup);
    word.setRotation(15);
    word.run(sequence(sineOut(fadeOut(0.85f)), removeSelf()));
}

void ChainChips::advance() {
    Util::removeFadeSprite(*chips_.front(), chipFade);
    chips_.pop_front();
    lineUp();
}

void ChainChips::clear() {
    chips_.clear();
    removeAllChildren();
}

Vec2 ChainChips::placeOf(std::size_t index) {
    int row = 0;
    auto column = static_cast<int>(index);
    while (row < std::ssize(chipsPerRow) - 1 && column >= chipsPerRow[row]) column -= chipsPerRow[row++];
    const float step = (chipSize.width + chipGap) * static_cast<float>(column);
    const float y = row % 2 == 0 ? upperRowY : lowerRowY;
    if (row < 2) return {nameLeft - chipGap - chipSize.width / 2 - step, y};
    return {nameRight + chipGap + chipSize.width / 2 + step, y};
}

bool ChainChips::settled() const {
    const auto plates = std::ranges::count_if(children(), [](const auto& child) { return child->tag() == Plate; });
    if (plates != std::ssize(chips_)) return false;
    for (std::size_t index = 0; index < chips_.size(); ++index) {
        const Node& chip = *chips_[index];
        if (chip.position() != placeOf(index) || chip.opacity() < opaque) return false;
    }
    return true;
}

void ChainChips::lineUp() const {
    // The others wait until the first has gone. Along a row they slide on together; one that changes rows would
    // cross the others, so it fades out, and in again at its new place once they have made room.
    for (std::size_t index = 0; index < chips_.size(); ++index) {
        Node& chip = *chips_[index];
        const Vec2 from = chip.position(), to = placeOf(index);
        const bool sameRow = from.y == to.y && (from.x < nameLeft) == (to.x < nameLeft);
        const auto fade = [&](Node& node, Action move) {
            node.stopAction(ChipMove);
            const Action show = fadeIn(chipFade);
            node.run(sameRow ? sequence(delay(chipFade), together(std::move(move), show))
                             : sequence(fadeOut(chipFade), std::move(move), delay(chipSlide), show),
                     ChipMove);
        };
        fade(chip, sameRow ? sineInOut(moveTo(chipSlide, to)) : place(to));
        for (const auto& name : chip.children()) fade(*name, delay(0));
    }
}
