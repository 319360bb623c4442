#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/Plan.h"
#include "paint/Paint.h"

namespace bake {

/// A picture being drawn, transparent at first. Shapes add to the current path, which `fill`, `stroke` and `clip`
/// use up: `canvas.circle(center, 8).fill(white)`. Lines have round ends and joins. For the rest there is `cairo()`.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const;
    int height() const;
    Box box() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    cairo_t* cairo() { return context_.get(); }

    // Paths. Angles are in radians, clockwise from the right.

    Canvas& moveTo(Point point);
    Canvas& lineTo(Point point);
    Canvas& curveTo(Point control1, Point control2, Point end);
    Canvas& close();
    Canvas& line(Point from, Point to) { return moveTo(from).lineTo(to); }
    Canvas& polygon(const std::vector<Point>& corners);
    Canvas& rectangle(const Box& box, double cornerRadius = 0);
    Canvas& arc(Point center, double radius, double fromAngle, double toAngle);
    Canvas& circle(Point center, double radius) { return ellipse(center, radius, radius); }
    Canvas& ellipse(Point center, double radiusX, double radiusY);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double lineWidth);
    /// Fills the path over an outline that reaches `outlineWidth` beyond it.
    void fillOutlined(const Paint& paint, const Paint& outline, double outlineWidth);
    void clip();

    // Changes of state. They last until the end of the enclosing `scoped` or `inCell`.

    Canvas& translate(Point by);
    Canvas& rotate(double angle);
    Canvas& scale(double x, double y);
    Canvas& blend(cairo_operator_t mode);
    void scoped(const std::function<void()>& draw);
    /// Draws with the origin at the top left of `cell`, clipped to it.
    void inCell(const Box& cell, const std::function<void()>& draw);

    // Whole pictures

    void paint(const Paint& paint);
    void draw(const Canvas& picture, Point topLeft = {}, double alpha = 1);
    void drawStretched(const Canvas& picture, const Box& into, double alpha = 1);
    /// This picture's shape in one paint.
    Canvas silhouette(const Paint& paint) const;
    /// Close to a Gaussian blur with this standard deviation. The edge pixels count as going on for ever.
    void blur(double sigma);
    /// Puts a blurred silhouette behind what is drawn: a glow, or with an offset a shadow.
    void glow(Color color, double sigma, Point offset = {});

    /// Calls `change` with the rows of premultiplied 0xAARRGGBB pixels, top first.
    void editPixels(const std::function<void(std::span<std::uint32_t>)>& change);

    Bytes png() const;
    /// Over black, where the picture is not opaque.
    Bytes jpeg(int quality = 90) const;

private:
    std::span<std::uint32_t> pixels() const;
    void checkStatus() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

/// Adds a job that makes one picture: a JPEG when `output` ends in ".jpg", else a PNG.
void addPicture(Plan& plan, const std::string& output, std::vector<Path> inputs, std::function<Canvas()> draw);

}  // namespace bake
