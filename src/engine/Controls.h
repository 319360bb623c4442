#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A thumb on a track, for a value from 0 to 1. Anchored at its centre; swallows its touches.
class Slider : public Node {
public:
    /// `onChange` hears every value the player drags to, but not the first one.
    Slider(std::string_view track, std::string_view filled, std::string_view thumb, float value,
           std::function<void(float)> onChange);

    float value() const { return value_; }

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void draw(Painter& painter) const override;

private:
    SpriteFrame track_;
    SpriteFrame filled_;
    SpriteFrame thumb_;
    float value_;
    std::function<void(float)> onChange_;
};

/// A minus button and a plus button side by side, which draw their own signs. Anchored at its centre; swallows its
/// touches.
class Stepper : public Node {
public:
    struct Range {
        float minimum = 0;
        float maximum = 1;
        float step = 1;
    };

    /// `onPress` hears the value after every press, at a bound too.
    Stepper(std::string_view buttonPicture, Range range, float value, std::function<void(float)> onPress);

    float value() const { return value_; }
    /// Reports nothing.
    void setValue(float value);

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void draw(Painter& painter) const override;

private:
    enum class Side { Minus = -1, None, Plus };

    Side sideAt(Vec2 scenePoint) const;
    void drawSide(Painter& painter, Side side) const;

    SpriteFrame button_;
    Range range_;
    float value_ = 0;
    std::function<void(float)> onPress_;
    Side held_ = Side::None;
};

}  // namespace engine
