#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Blend {
    Alpha,
    Screen,  ///< Lightens what lies below: (one minus destination colour, one).
};

/// A rectangle of a picture, one pixel to the design unit, anchored at its centre.
/// A new rectangle, frame or texture keeps the flips, tint, opacity, scale and blend.
class Sprite : public Node {
public:
    /// Empty until it is given a frame.
    Sprite();
    explicit Sprite(const SpriteFrame& frame);
    /// Null when the file is missing.
    static std::shared_ptr<Sprite> fromFile(std::string_view path);

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(const SpriteFrame& frame);
    Texture* texture() const { return frame_.texture; }
    /// Keeps the rectangle.
    void setTexture(Texture* texture) { frame_.texture = texture; }
    const Rect& textureRect() const { return frame_.rect; }
    /// Measured from the picture's top left. Sets the content size too; a later `setContentSize` changes only the box.
    void setTextureRect(const Rect& rect);

    bool flippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool flippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Painter& painter) const override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    Blend blend_ = Blend::Alpha;
};

/// A picture that fills its content size by stretching its centre and edges while the corners keep their size.
class NineSlice : public Node {
public:
    /// `center` is measured from the top left of the frame and clamped to it.
    NineSlice(const SpriteFrame& frame, const Rect& center);

protected:
    void draw(Painter& painter) const override;

private:
    SpriteFrame frame_;
    Rect center_;
};

}  // namespace engine
