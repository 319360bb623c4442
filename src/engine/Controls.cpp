/*
 * Two touch controls that turn a position in their own box into a value and report it through a
 * callback. The slider maps the touch's x along its track to 0 to 1 and reports during the drag.
 * The stepper only highlights a half while the finger is down, and changes its value on release.
 * Both clamp and store the value before the callback runs, so a callback that reads it back sees
 * the new one.
 */
#include "engine/Controls.h"

#include <algorithm>

#include "engine/Painter.h"

namespace engine {
namespace {

Rect centeredAt(Vec2 center, Size size) {
    return {center - size.center(), size};
}

}  // namespace

Slider::Slider(std::string_view track, std::string_view filled, std::string_view thumb, float value,
               std::function<void(float)> onChange)
    : track_(frameOf(track)),
      filled_(frameOf(filled)),
      thumb_(frameOf(thumb)),
      value_(std::clamp(value, 0.f, 1.f)),
      onChange_(std::move(onChange)) {
    setAnchor(anchor::center);
    setContentSize({track_.rect.width, std::max(track_.rect.height, thumb_.rect.height)});
}

Claim Slider::touchBegan(const Touch& touch) {
    // At either end half of the thumb sticks out.
    const Size reach{contentSize().width + thumb_.rect.width, contentSize().height};
    // With a track 200 wide and a thumb 40 wide, x from -20 to 220 is accepted, and `touchMoved`
    // clamps the overhang to 0 or 1. Refusing an empty track here also keeps `touchMoved` from
    // dividing by a zero width.
    if (track_.rect.empty() || !centeredAt(contentSize().center(), reach).contains(toLocal(touch.position))) {
        return Claim::Ignore;
    }
    touchMoved(touch);
    return Claim::Swallow;
}

void Slider::touchMoved(const Touch& touch) {
    value_ = std::clamp(toLocal(touch.position).x / contentSize().width, 0.f, 1.f);
    onChange_(value_);
}

void Slider::draw(Painter& painter) const {
    const Vec2 center = contentSize().center();
    painter.picture(track_, centeredAt(center, track_.rect.size()));
    // Source and target are narrowed alike, so the filled picture is cropped on its right and not
    // squeezed. Its left edge stays where the full picture would have it.
    SpriteFrame part = filled_;
    part.rect.width *= value_;
    painter.picture(part, {centeredAt(center, filled_.rect.size()).origin(), part.rect.size()});
    painter.picture(thumb_, centeredAt({contentSize().width * value_, center.y}, thumb_.rect.size()));
}

Stepper::Stepper(std::string_view buttonPicture, Range range, float value, std::function<void(float)> onPress)
    : button_(frameOf(buttonPicture)), range_(range), onPress_(std::move(onPress)) {
    setAnchor(anchor::center);
    setContentSize({2 * button_.rect.width, button_.rect.height});
    setValue(value);
}

void Stepper::setValue(float value) {
    value_ = std::clamp(value, range_.minimum, range_.maximum);
}

Stepper::Side Stepper::sideAt(Vec2 scenePoint) const {
    if (!shown() || !covers(scenePoint)) return Side::None;
    return toLocal(scenePoint).x < button_.rect.width ? Side::Minus : Side::Plus;
}

Claim Stepper::touchBegan(const Touch& touch) {
    touchMoved(touch);
    return held_ == Side::None ? Claim::Ignore : Claim::Swallow;
}

void Stepper::touchMoved(const Touch& touch) {
    held_ = sideAt(touch.position);
}

// The side is taken afresh from the point of release: a touch that began on minus and ends on plus
// counts as plus, and one that ends outside changes nothing.
void Stepper::touchEnded(const Touch& touch) {
    held_ = Side::None;
    const Side side = sideAt(touch.position);
    if (side == Side::None) return;
    // The enum's values serve as the sign: at 3 with a step of 0.5, Minus (-1) gives 2.5.
    // `setValue` then holds the result within the range.
    setValue(value_ + static_cast<float>(side) * range_.step);
    onPress_(value_);
}

void Stepper::touchCancelled(const Touch&) {
    held_ = Side::None;
}

void Stepper::draw(Painter& painter) const {
    drawSide(painter, Side::Minus);
    drawSide(painter, Side::Plus);
}

void Stepper::drawSide(Painter& painter, Side side) const {
    constexpr Color heldTint{150, 150, 150};
    constexpr Rgba signAtBound{130, 130, 150};
    constexpr Size stroke{16, 3};

    const Rect box{{side == Side::Plus ? button_.rect.width : 0, 0}, button_.rect.size()};
    painter.picture(button_, box, {.color = side == held_ ? heldTint : white});
    // Exact comparison is enough, because clamping yields the bound itself.
    const Rgba sign = value_ == (side == Side::Plus ? range_.maximum : range_.minimum) ? signAtBound : Rgba{};
    painter.fill(centeredAt(box.center(), stroke), sign);
    // The same bar with its sides swapped turns the minus into a plus.
    if (side == Side::Plus) painter.fill(centeredAt(box.center(), {stroke.height, stroke.width}), sign);
}

}  // namespace engine
