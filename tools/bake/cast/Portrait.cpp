#include "cast/Portrait.h"

#include <fmt/format.h>

#include <cmath>

#include "paint/Svg.h"

namespace bake::cast {

void drawPerson(Canvas& canvas, const Path& folder, const Appearance& appearance) {
    Svg drawing = Svg::fromFile(folder / fmt::format("{}.svg", appearance.person->drawing));
    std::string rules =
        fmt::format(".mood {{ display: none !important }} .mood.{} {{ display: inline !important }}", appearance.mood);
    if (appearance.armed) rules += " .baggage { display: none }";
    drawing.style(rules);
    // The renderer refuses a mirrored canvas, so the figure is drawn upright first.
    Canvas figure(static_cast<int>(std::lround(portraitWidth * appearance.scale)),
                  static_cast<int>(std::lround(portraitHeight * appearance.scale)));
    drawing.draw(figure, figure.box());
    const Point face = appearance.person->face * appearance.scale;
    canvas.scoped([&] {
        canvas.translate(appearance.at).rotate(appearance.lean).scale(appearance.facesRight ? -1 : 1, 1);
        canvas.draw(figure, {-std::round(face.x), -std::round(face.y)});
    });
}

}  // namespace bake::cast
