/*
 * Draws HP and SP bars that move towards the real values instead of jumping. Each gauge keeps
 * pointers to a unit's live value and maximum plus the number now shown, so the units must outlive
 * this node. BattlingStatus moves the shown numbers one step per call, settle skips the run, and
 * showChainPool lays a pale strip over the hero's SP bar.
 */
#include "duel/DuelGauges.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Action.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Back, Fill, Frame, Reserved, Text };

constexpr int barWidth = 256;
constexpr Rect backCell{256, 96, barWidth, 32};
constexpr Rect hpFrameCell{0, 0, barWidth, 32};
constexpr Rect hpFillCell{0, 32, barWidth, 32};
constexpr Rect spFrameCell{0, 64, barWidth, 32};
constexpr Rect spFillCell{0, 96, barWidth, 32};
constexpr float heroBarLeft = 122;
constexpr float enemyBarRight = 677;
/// The coloured part of a fill's cell.
constexpr float fillHeight = 20;
/// The reserved SP is the bar's own colour made paler, pulsing between these opacities of white over it: the bar
/// stays as full as its number says.
constexpr int reservedPale = 100, reservedPaler = 170;

// A maximum of 0 counts as 1 to avoid dividing by zero. For example, 30 of 120 gives 64 of the 256
// pixels.
int widthOf(int value, int maximum) {
    const float share = static_cast<float>(value) / static_cast<float>(std::max(maximum, 1));
    return std::clamp(static_cast<int>(barWidth * share), 0, barWidth);
}

void cutTo(Sprite& bar, int width) {
    const Rect cell = bar.textureRect();
    bar.setTextureRect({cell.x, cell.y, width, cell.height});
}

// Larger gaps close faster: 120 gives 120 / 50 = 2, times 7 / 2 = 7, plus 3 = 10, in whole
// numbers. The step never exceeds a positive gap, so bars land exactly; a gap of 0 would still
// give 1 and must be skipped by the caller.
int stepFor(int gap) {
    return gap >= 50 ? gap / 50 * 7 / 2 + 3 : gap > 20 ? 2 : 1;
}

}  // namespace

DuelGauges::DuelGauges(bool withNumbers)
    : reserved_(Util::addAt(*this, std::make_shared<Sprite>(frameOf(filterPicture)), {heroBarLeft, 490}, Reserved)),
      // Beside the first-aid button, which also spends SP: on the bar it would cover the bar's numbers, and under
      // it the hero's shout.
      poolText_(Util::SetCreateFont(*this, "", {243, 394}, Text, 0.6f, white, 0, anchor::left)) {
    // Enemy before hero and HP before SP, because showChainPool finds the hero's SP with
    // gauges_.back().
    for (const Character* unit : {engagedEnemy(), engagedPlayer()}) {
        for (const bool hp : {true, false}) addGauge(*unit, hp, withNumbers);
    }
    reserved_->setAnchor(anchor::left);
    reserved_->setOpacity(reservedPale);
    reserved_->run(
        repeatForever(sequence(sineInOut(fadeTo(0.5f, reservedPaler)), sineInOut(fadeTo(0.5f, reservedPale)))));
    hideChainPool();
}

void DuelGauges::addGauge(const Character& unit, bool hp, bool withNumbers) {
    const bool hero = unit.side == Side::Player;
    const Vec2 center{hero ? 250 : 550, hp ? 520 : 490};
    addBattlePart(*this, backCell, center, Back);
    addBattlePart(*this, hp ? hpFrameCell : spFrameCell, center, Frame);
    Sprite* fill =
        addBattlePart(*this, hp ? hpFillCell : spFillCell, {hero ? heroBarLeft : enemyBarRight, center.y}, Fill);
    fill->setAnchor(hero ? anchor::left : anchor::right);
    Label* text = Util::SetCreateFont(*this, "", center, Text, 0.75f);
    text->setVisible(withNumbers);

    // Has to be a reference: the gauge stores its address, and a copy would leave a dangling
    // pointer.
    const int& value = hp ? unit.Hp : unit.Sp;
    gauges_.push_back({&value, hp ? &unit.HpMax : &unit.SpMax, value, fill, text});
    redraw(gauges_.back());
}

void DuelGauges::redraw(const Gauge& gauge) {
    cutTo(*gauge.fill, widthOf(gauge.shown, *gauge.maximum));
    gauge.text->setText(fmt::format("{}/{}", gauge.shown, *gauge.maximum));
}

void DuelGauges::BattlingStatus() {
    for (Gauge& gauge : gauges_) {
        const int gap = *gauge.value - gauge.shown;
        if (gap == 0) continue;
        gauge.shown += gap > 0 ? stepFor(gap) : -stepFor(-gap);
        redraw(gauge);
    }
}

void DuelGauges::settle() {
    for (Gauge& gauge : gauges_) {
        gauge.shown = *gauge.value;
        redraw(gauge);
    }
}

// Covers the bar from the SP left over to the SP shown. With a maximum of 100, 80 shown and 50
// left, the strip starts 128 pixels in and is 204 - 128 = 76 wide.
void DuelGauges::showChainPool(int spLeft) {
    const Gauge& sp = gauges_.back();
    const int left = widthOf(spLeft, *sp.maximum);
    reserved_->setVisible(true);
    reserved_->setX(heroBarLeft + static_cast<float>(left));
    // Measured to the shown value, not the real one, so the strip ends where the moving bar ends.
    // While the bar is still below spLeft the width is held at 0.
    const auto width = static_cast<float>(std::max(widthOf(sp.shown, *sp.maximum) - left, 0));
    reserved_->setScale(width / filterPictureSide, fillHeight / filterPictureSide);
    poolText_->setText(fmt::format("（残 {}）", spLeft));
}

void DuelGauges::hideChainPool() {
    reserved_->setVisible(false);
    poolText_->setText("");
}
