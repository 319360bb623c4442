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

enum Tag { Plate, Text, Popup, More };
enum ActionTag { ChipMove = 1 };

constexpr float swipeLength = 65;
/// Of the buttons' middles.
constexpr float upperRowY = 120, lowerRowY = 48;

// The queued names stand in two rows of two between the pause button and the running skill's name, at a size
// that reads at 800 x 600: a chip is 80 x 30, and its name as large as a button's is at half its size.
constexpr float chipScale = 0.625f;
constexpr Size chipSize{128 * chipScale, 48 * chipScale};
/// Of the name within its chip, so that the widest stays inside the plate's frame.
constexpr float chipNameScale = 0.82f;
constexpr float chipGap = 4;
constexpr int chipsPerRow = 2;
constexpr float nameLeft = 287;
constexpr float chipUpperY = 584, chipLowerY = 553;
/// Where the count of the skills queued beyond the chips stands, beside the pause button.
constexpr Vec2 moreCountPlace{100, 567};
constexpr float chipFade = 0.15f, chipSlide = 0.5f;
/// Right of the SP that the chain leaves, whose three figures in full-width brackets reach x 350.
constexpr Vec2 chainWordPlace{405, 394};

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

SkillBar::SkillBar(const Character& hero)
    : hero_(hero), twoRows_(std::ranges::count_if(hero.skillIds, [](int id) { return id > 0; }) > slotsPerRow) {
    for (int slot = 0; slot < skillSlots; ++slot) {
        if (hero.skillIds[slot] > 0) addButton(slot);
    }
}

Vec2 SkillBar::homeOf(int slot) const {
    // The lower row stands right under the upper one, not shifted aside, so that its last button ends inside the
    // screen; a single row stands there too, on the bottom edge, and leaves no empty band below it.
    const float x = 80 + 160 * static_cast<float>(slot % slotsPerRow);
    return {x, twoRows_ && inUpperRow(slot) ? upperRowY : lowerRowY};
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
    const Vec2 place = homeOf(slot) + Vec2{0, 55};
    addBattlePart(*this, {128, 384, 160, 32}, place, Popup)
        ->run(sequence(sineOut(jumpBy(0.6f, {}, 15, 2)), sineOut(fadeOut(0.25f)), removeSelf()));
    playSound(sound::correct);
}

namespace {

/// A chip's plate and name come and go together: the same fade runs on both.
void runOnChip(Node& chip, Action move, const Action& fade) {
    chip.stopAction(ChipMove);
    chip.run(std::move(move), ChipMove);
    for (const auto& piece : chip.children()) {
        piece->stopAction(ChipMove);
        piece->run(fade, ChipMove);
    }
}

}  // namespace

void ChainChips::push(int skillId) {
    queue_.push_back(skillId);
    if (chips_.size() < chipsInSight) addChip(skillId, settled() ? 0 : chipFade + chipSlide);
    count();

    // Beside the SP the chain has left, where it covers none of the names.
    removeChildren(Popup);
    Sprite& word = *addBattlePart(*this, {832, 32, 96, 32}, chainWordPlace, Popup);
    word.setRotation(15);
    word.run(sequence(sineOut(fadeOut(0.85f)), removeSelf()));
}

void ChainChips::addChip(int skillId, float wait) {
    Node& chip = *Util::addAt(*this, std::make_shared<Node>(), placeOf(chips_.size()), Plate);
    Sprite& plate = *addBattlePart(chip, {256, 0, 128, 48}, {}, Plate);
    plate.setColor({240, 255, 160});
    if (Sprite* name = Util::addAt(chip, SkillData::getSkillNameImage(skillId), {}, Text))
        name->setScale(chipNameScale);
    for (const auto& piece : chip.children()) piece->setOpacity(0);
    // It grows into its place: at full size it would cover its neighbours while it comes in. It waits while the
    // others make room, or while the last one fades.
    chip.setScale(chipScale / 2);
    runOnChip(chip, sequence(delay(wait), sineInOut(scaleTo(0.1f, chipScale))),
              sequence(delay(wait), sineInOut(fadeIn(0.1f))));
    chips_.push_back(&chip);
}

void ChainChips::count() {
    removeChildren(More);
    const auto beyond = static_cast<int>(queue_.size()) - static_cast<int>(chips_.size());
    if (beyond > 0) Util::SetCreateFont(*this, "+" + std::to_string(beyond), moreCountPlace, More, 0.6f);
}

void ChainChips::advance() {
    if (chips_.empty()) return;
    Node& first = *chips_.front();
    runOnChip(first, delay(chipFade), sineInOut(fadeOut(chipFade)));
    first.run(sequence(delay(chipFade), removeSelf()));
    chips_.pop_front();
    queue_.pop_front();
    lineUp();
    if (queue_.size() > chips_.size()) addChip(queue_[chips_.size()], chipFade + chipSlide);
    count();
}

void ChainChips::clear() {
    queue_.clear();
    chips_.clear();
    removeAllChildren();
}

Vec2 ChainChips::placeOf(std::size_t index) {
    const auto column = static_cast<float>(index % chipsPerRow);
    const float x = nameLeft - chipGap - chipSize.width / 2 - (chipSize.width + chipGap) * column;
    return {x, index / chipsPerRow == 0 ? chipUpperY : chipLowerY};
}

bool ChainChips::settled() const {
    const auto plates = std::ranges::count_if(children(), [](const auto& child) { return child->tag() == Plate; });
    if (plates != std::ssize(chips_)) return false;
    for (std::size_t index = 0; index < chips_.size(); ++index) {
        const Node& chip = *chips_[index];
        if (chip.position() != placeOf(index) || chip.children().front()->opacity() < opaque) return false;
    }
    return true;
}

void ChainChips::lineUp() const {
    // The others wait until the first has gone. Along a row they slide on together; one that changes rows would
    // cross the others, so it fades out, and in again at its new place once they have made room.
    for (std::size_t index = 0; index < chips_.size(); ++index) {
        Node& chip = *chips_[index];
        const Vec2 from = chip.position(), to = placeOf(index);
        if (from.y == to.y) {
            runOnChip(chip, sequence(delay(chipFade), sineInOut(moveTo(chipSlide, to))),
                      sequence(delay(chipFade), fadeIn(chipFade)));
        } else {
            runOnChip(chip, sequence(delay(chipFade), place(to)),
                      sequence(fadeOut(chipFade), delay(chipSlide), fadeIn(chipFade)));
        }
    }
}
