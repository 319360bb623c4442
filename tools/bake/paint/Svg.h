#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "paint/Canvas.h"

namespace bake {

/// An SVG drawing, for use on one thread. It may refer to files in its own folder and below, as with
/// `<use href="parts.svg#tree"/>`, `<xi:include>` or `@import`; its job then names that folder as an input.
class Svg {
public:
    static Svg fromFile(const Path& file);
    /// `folder` is where the files that the text refers to lie.
    static Svg fromText(std::string_view text, const Path& folder = {});

    /// Adds rules that switch layers and colours, such as ".night { display: inline !important }". They win over
    /// presentation attributes, and with "!important" over the drawing's own rules. They replace those of an earlier
    /// call, and do not reach into files that are referred to by `<use>`.
    Svg& style(std::string_view css);
    bool has(const std::string& id) const;

    /// Fits the drawing's view box into `into`, under the canvas's present transform.
    void draw(Canvas& canvas, const Box& into) const;
    /// The same, but shows only the element with this id, at its place in the drawing.
    void drawLayer(Canvas& canvas, const std::string& id, const Box& into) const;

    Canvas render(int width, int height) const;
    /// At the size that the drawing states.
    Canvas render() const;

private:
    Svg(std::string_view text, const Path& location);

    std::shared_ptr<void> handle_;
    std::string name_;
};

}  // namespace bake
