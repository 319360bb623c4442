/*
 * Draws one person from an SVG file into a picture and plans the jobs that do so. drawPerson
 * checks that the drawing's face lies where the person's data puts it, picks the layers of one
 * mood with a style sheet, renders the figure on its own canvas and places it by the face.
 * addCastPicture wraps a drawing function in a job, which calls it and encodes the result.
 */
#include "cast/Portrait.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>
#include <stdexcept>

#include "paint/Svg.h"

namespace bake::cast {
namespace {

// addCastPicture writes these faces into each recipe, so moving one changes the recipe of every
// cast picture. Somebody left out here could move without changing a recipe.
constexpr Person const* everybody[]{&sota, &kakeru, &yona, &kanae, &kokone, &ren, &yoriko, &yuki, &maskedMan, &aoi};

/// Where the drawing's group "person" puts the origin, which is the middle of the face.
Point originOf(const std::string& drawing, const Path& file) {
    static const std::regex placing(R"re(<g id="person" transform="translate\(([-0-9.]+)[ ,]+([-0-9.]+)\))re");
    std::smatch found;
    if (!std::regex_search(drawing, found, placing)) {
        throw std::runtime_error(file.string() + ": no group \"person\" placed by translate(x y)");
    }
    return {std::stod(found[1]), std::stod(found[2])};
}

}  // namespace

void drawPerson(Canvas& canvas, const Path& folder, const Appearance& appearance) {
    const Person& person = *appearance.person;
    const Path file = folder / fmt::format("{}.svg", person.drawing);
    const std::string text = readFile(file);
    if (const Point origin = originOf(text, file); origin.x != person.face.x || origin.y != person.face.y) {
        throw std::runtime_error(fmt::format("{}: the face is drawn at ({}, {}) but belongs at ({}, {})", file.string(),
                                             origin.x, origin.y, person.face.x, person.face.y));
    }
    Svg drawing = Svg::fromFile(file);
    // The rule with two classes is the more specific, so it wins over the one that hides the
    // moods.
    std::string rules =
        fmt::format(".mood {{ display: none !important }} .mood.{} {{ display: inline !important }}", appearance.mood);
    if (appearance.armed) rules += " .baggage, .gesture { display: none }";
    drawing.style(rules);
    // The renderer refuses a mirrored canvas, so the figure is drawn upright first.
    Canvas figure(static_cast<int>(std::lround(portraitWidth * appearance.scale)),
                  static_cast<int>(std::lround(portraitHeight * appearance.scale)));
    drawing.draw(figure, figure.box());
    const Point face = person.face * appearance.scale;
    canvas.scoped([&] {
        canvas.translate(appearance.at).rotate(appearance.lean).scale(appearance.facesRight ? -1 : 1, 1);
        // The face lands on the origin, so lean and mirroring turn about it. At scale 0.5 a face
        // at (392, 205) gives the offset (-196, -103).
        canvas.draw(figure, {-std::round(face.x), -std::round(face.y)});
    });
}

void addCastPicture(Plan& plan, const std::string& output, std::vector<Path> inputs, std::function<Canvas()> draw) {
    std::string faces;
    for (const Person* person : everybody)
        faces += fmt::format("{} {} {}\n", person->drawing, person->face.x, person->face.y);
    plan.add(
        {.outputs = {output},
         .inputs = std::move(inputs),
         .make = [draw = std::move(draw),
                  asJpeg = output.ends_with(".jpg")] { return std::vector{asJpeg ? draw().jpeg() : draw().png()}; },
         .recipe = faces});
}

}  // namespace bake::cast
