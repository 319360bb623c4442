/*
 * Finds and draws the interface's SVG files, and turns drawing functions into jobs of the plan.
 * Each job makes its own canvas and holds copies of what it needs, so it does not depend on the
 * Pictures object that added it. Nothing parsed is kept: each use of a drawing reads its file
 * again.
 */
#include "interface/Pictures.h"

#include "interface/Palette.h"
#include "paint/Svg.h"

namespace bake::ui {

Path Drawings::fileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".svg");
}

Canvas Drawings::render(std::string_view name) const {
    return Svg::fromFile(fileOf(name)).render();
}

void Drawings::draw(Canvas& canvas, std::string_view name, const Box& into) const {
    Svg::fromFile(fileOf(name)).draw(canvas, into);
}

void Drawings::symbol(Canvas& canvas, std::string_view name, Point center, int size, Color color) const {
    // The margin gives the shadow room, since a glow cannot leave its canvas. A size of 24 makes a
    // canvas of 32, drawn 16 pixels up and left of `center`.
    constexpr int margin = 4;
    Canvas shape(size + 2 * margin, size + 2 * margin);
    draw(shape, "symbols/" + std::string(name), shape.box().inset(margin));
    // Only the drawing's transparency survives here; its own colours are replaced.
    Canvas colored = shape.silhouette(Paint::vertical(shape.box(), palette::lighter(color, 0.6), color));
    colored.glow(palette::night.withAlpha(0.8 * color.a), 1.2, {0, 1});
    canvas.draw(colored, center - shape.box().center());
}

void Pictures::add(const std::string& output, int width, int height, std::function<void(Canvas&)> draw) {
    addPicture(plan_, output, {}, [width, height, draw = std::move(draw)] {
        Canvas canvas(width, height);
        draw(canvas);
        return canvas;
    });
}

void Pictures::add(const std::string& output, int width, int height,
                   std::function<void(Canvas&, const Drawings&)> draw) {
    // The whole folder is the input, because the function may open any drawing in it.
    addPicture(plan_, output, {drawings_.folder()}, [width, height, draw = std::move(draw), drawings = drawings_] {
        Canvas canvas(width, height);
        draw(canvas, drawings);
        return canvas;
    });
}

void Pictures::addDrawing(const std::string& output, std::string_view name) {
    addPicture(plan_, output, {drawings_.folder()},
               [drawings = drawings_, name = std::string(name)] { return drawings.render(name); });
}

}  // namespace bake::ui
