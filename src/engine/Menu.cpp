/*
 * A menu follows one touch at a time. While it lasts, the button under it is held and shows its
 * pressed picture; sliding passes the hold on or drops it, and the release fires whichever button
 * is then beneath.
 */
#include "engine/Menu.h"

#include <cmath>

namespace engine {
namespace {

SpriteFrame frameOr(std::string_view path, const SpriteFrame& fallback) {
    const SpriteFrame frame = path.empty() ? SpriteFrame{} : frameOf(path);
    return frame.texture ? frame : fallback;
}

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::function<void()> onClick,
               std::string_view disabled)
    : Sprite(frameOf(normal)),
      normal_(frame()),
      pressed_(frameOr(pressed, normal_)),
      disabled_(frameOr(disabled, normal_)),
      onClick_(std::move(onClick)) {}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    const Size touchArea = contentSize();
    const SpriteFrame& resting = enabled_ ? normal_ : disabled_;
    setFrame(pressed ? pressed_ : resting);
    // The size from before the swap is put back, so a picture of another size does not change the
    // area that `covers` tests.
    setContentSize(touchArea);
}

Menu::Menu() {
    // Placed by its corner, the unscaled menu has its origin here, so a button at {0, 0} sits in
    // the middle of the design area.
    setPosition(contentSize().center());
    setPassesLooksToChildren();
}

void Menu::arrangeInRow(float padding) {
    arrange({1, 0}, padding);
}

void Menu::arrangeInColumn(float padding) {
    arrange({0, -1}, padding);
}

void Menu::arrange(Vec2 direction, float padding) {
    const auto extent = [direction](const Node& item) {
        const Size size = item.contentSize();
        return std::abs(size.width * item.scale().x * direction.x + size.height * item.scale().y * direction.y);
    };
    // There is one gap fewer than there are items, hence the negative start. Widths 100 and 50
    // with padding 10 give a total of 160 and centres at -30 and 55.
    float total = -padding;
    for (const auto& item : children()) total += extent(*item) + padding;
    float start = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (start + extent(*item) / 2));
        start += extent(*item) + padding;
    }
}

Button* Menu::buttonAt(Vec2 scenePoint) const {
    if (!enabled_ || !shown()) return nullptr;
    for (const auto& item : children()) {
        auto* button = dynamic_cast<Button*>(item.get());
        if (button && button->visible() && button->enabled() && button->covers(scenePoint)) return button;
    }
    return nullptr;
}

void Menu::hold(Button* button) {
    // Letting go comes first, so that holding the same button again leaves it pressed.
    if (held_) held_->setPressed(false);
    held_ = share(button);
    if (held_) held_->setPressed(true);
}

Claim Menu::touchBegan(const Touch& touch) {
    if (tracking_) return Claim::Ignore;
    hold(buttonAt(touch.position));
    tracking_ = held_ != nullptr;
    return tracking_ ? Claim::Swallow : Claim::Ignore;
}

void Menu::touchMoved(const Touch& touch) {
    // `tracking_` stays set when no button is held, so a finger can slide off and back on.
    hold(buttonAt(touch.position));
}

void Menu::touchEnded(const Touch& touch) {
    // The hold is cleared before the callback runs, so the callback finds the menu ready for a new
    // touch.
    touchCancelled(touch);
    if (const Button* button = buttonAt(touch.position); button && button->onClick_) button->onClick_();
}

void Menu::touchCancelled(const Touch&) {
    hold(nullptr);
    tracking_ = false;
}

}  // namespace engine
