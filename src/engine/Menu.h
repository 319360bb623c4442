#pragma once

#include <functional>
#include <string_view>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

/// A picture that is pressed. It works as a direct child of a Menu.
class Button : public Sprite {
public:
    /// A missing pressed or disabled picture is replaced by the normal one.
    Button(std::string_view normal, std::string_view pressed, std::function<void()> onClick,
           std::string_view disabled = {});

    /// The normal picture, whatever is shown at the moment; null when its file is missing.
    const Texture* picture() const { return normal_.texture; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    friend class Menu;

    void setPressed(bool pressed);

    SpriteFrame normal_;
    SpriteFrame pressed_;
    SpriteFrame disabled_;
    std::function<void()> onClick_;
    bool enabled_ = true;
};

/// Holds buttons, placed relative to its position, and passes its tint and opacity to them. It swallows a touch that
/// begins on a visible, enabled button, and fires the button under the release. It has the size of the design area,
/// scales about its centre, and starts at the centre of the design area.
class Menu : public Layer {
public:
    Menu();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Lays the children out left to right, or top to bottom, centred on the menu's position.
    void arrangeInRow(float padding);
    void arrangeInColumn(float padding);

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    Button* buttonAt(Vec2 scenePoint) const;
    void hold(Button* button);
    void arrange(Vec2 direction, float padding);

    std::shared_ptr<Button> held_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
