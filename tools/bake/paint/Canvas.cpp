/*
 * Wraps a Cairo image surface and its context. Path methods add to the current path and return the
 * canvas for chaining; fill, stroke and clip consume the path. The transformation, clip and
 * operator last until the enclosing scoped() ends, while blur and editPixels work on the raw
 * pixels and ignore them. A Cairo error stays in the context and silences later drawing, so it is
 * checked at construction, when the picture is drawn onto another and when it is encoded.
 */
#include "paint/Canvas.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "paint/Blur.h"
#include "paint/Jpeg.h"

namespace bake {

using std::numbers::pi;

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // cairo_create takes over an error of its surface, so one check covers both.
    checkStatus();
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface_.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface_.get());
}

Canvas& Canvas::moveTo(Point point) {
    cairo_move_to(cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::lineTo(Point point) {
    cairo_line_to(cairo(), point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo(Point control1, Point control2, Point end) {
    cairo_curve_to(cairo(), control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(cairo());
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
    cairo_new_sub_path(cairo());
    for (const Point corner : corners) lineTo(corner);
    return close();
}

Canvas& Canvas::rectangle(const Box& box, double cornerRadius) {
    // The radius may not pass half the shorter side: a 40 by 20 box asked for 15 gets 10.
    const double radius = std::max(0.0, std::min({cornerRadius, box.width / 2, box.height / 2}));
    const Box centers = box.inset(radius);
    // Only the first corner starts a new subpath; the plain cairo_arc calls join on with straight
    // edges.
    arc({centers.x, centers.y}, radius, pi, 1.5 * pi);
    cairo_arc(cairo(), centers.right(), centers.y, radius, -pi / 2, 0);
    cairo_arc(cairo(), centers.right(), centers.bottom(), radius, 0, pi / 2);
    cairo_arc(cairo(), centers.x, centers.bottom(), radius, pi / 2, pi);
    return close();
}

Canvas& Canvas::arc(Point center, double radius, double fromAngle, double toAngle) {
    cairo_new_sub_path(cairo());
    cairo_arc(cairo(), center.x, center.y, radius, fromAngle, toAngle);
    return *this;
}

Canvas& Canvas::ellipse(Point center, double radiusX, double radiusY) {
    // A scale of zero would put the context into a lasting error state.
    constexpr double smallest = 1e-3;
    if (radiusX < smallest || radiusY < smallest) return *this;
    // The path is not part of the saved state, so the ellipse stays when the scale is undone, and
    // a later stroke keeps an even width.
    scoped([&] { translate(center).scale(radiusX, radiusY).arc({}, 1, 0, 2 * pi).close(); });
    return *this;
}

void Canvas::fill(const Paint& paint) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_fill(cairo());
}

void Canvas::stroke(const Paint& paint, double lineWidth) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_set_line_width(cairo(), lineWidth);
    cairo_stroke(cairo());
}

void Canvas::fillOutlined(const Paint& paint, const Paint& outline, double outlineWidth) {
    cairo_set_source(cairo(), outline.pattern());
    // Half of the doubled stroke lies inside the shape, where the fill covers it, which leaves
    // `outlineWidth` outside. A translucent fill lets the inner half show through.
    cairo_set_line_width(cairo(), 2 * outlineWidth);
    cairo_stroke_preserve(cairo());
    fill(paint);
}

// A clip can only shrink until its scope ends, so this belongs inside scoped().
void Canvas::clip() {
    cairo_clip(cairo());
}

Canvas& Canvas::translate(Point by) {
    cairo_translate(cairo(), by.x, by.y);
    return *this;
}

Canvas& Canvas::rotate(double angle) {
    cairo_rotate(cairo(), angle);
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    cairo_scale(cairo(), x, y);
    return *this;
}

Canvas& Canvas::blend(cairo_operator_t mode) {
    cairo_set_operator(cairo(), mode);
    return *this;
}

void Canvas::scoped(const std::function<void()>& draw) {
    cairo_save(cairo());
    draw();
    cairo_restore(cairo());
}

void Canvas::inCell(const Box& cell, const std::function<void()>& draw) {
    scoped([&] {
        // The clip comes before the move, as `cell` is given in the outer coordinates.
        rectangle(cell).clip();
        translate({cell.x, cell.y});
        draw();
    });
}

void Canvas::paint(const Paint& paint) {
    cairo_set_source(cairo(), paint.pattern());
    cairo_paint(cairo());
}

void Canvas::draw(const Canvas& picture, Point topLeft, double alpha) {
    picture.checkStatus();
    scoped([&] {
        cairo_set_source_surface(cairo(), picture.surface_.get(), topLeft.x, topLeft.y);
        cairo_paint_with_alpha(cairo(), alpha);
    });
}

void Canvas::drawStretched(const Canvas& picture, const Box& into, double alpha) {
    picture.checkStatus();
    inCell(into, [&] {
        scale(into.width / picture.width(), into.height / picture.height());
        cairo_set_source_surface(cairo(), picture.surface_.get(), 0, 0);
        // Smooth scaling also samples beyond the edge; padding keeps the border from fading into
        // transparency. It changes the current source, so it must follow the call that sets it.
        cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cairo(), alpha);
    });
}

Canvas Canvas::silhouette(const Paint& paint) const {
    Canvas shape(width(), height());
    cairo_set_source(shape.cairo(), paint.pattern());
    cairo_mask_surface(shape.cairo(), surface_.get(), 0, 0);
    return shape;
}

void Canvas::blur(double sigma) {
    editPixels([&](std::span<std::uint32_t> pixels) { blurPixels(pixels, width(), sigma); });
}

void Canvas::glow(Color color, double sigma, Point offset) {
    Canvas halo = silhouette(color);
    halo.blur(sigma);
    // The halo matches the canvas pixel for pixel, so the transformation is dropped, and `offset`
    // counts pixels too. DEST_OVER puts it behind what is there, so a second glow lies behind the
    // first.
    scoped([&] {
        cairo_identity_matrix(cairo());
        blend(CAIRO_OPERATOR_DEST_OVER).draw(halo, offset);
    });
}

void Canvas::editPixels(const std::function<void(std::span<std::uint32_t>)>& change) {
    change(pixels());
    // Cairo must be told of direct writes, or it may go on using stale copies.
    cairo_surface_mark_dirty(surface_.get());
}

Bytes Canvas::png() const {
    checkStatus();
    Bytes bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<Bytes*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

Bytes Canvas::jpeg(int quality) const {
    checkStatus();
    return encodeJpeg(pixels(), width(), quality);
}

std::span<std::uint32_t> Canvas::pixels() const {
    // Pending drawing must reach memory before the pixels are touched. Rows of ARGB32 have no
    // padding, so width times height covers the picture exactly.
    cairo_surface_flush(surface_.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width()) * height()};
}

void Canvas::checkStatus() const {
    const cairo_status_t status = cairo_status(context_.get());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

void addPicture(Plan& plan, const std::string& output, std::vector<Path> inputs, std::function<Canvas()> draw) {
    // Drawing waits until the stored function is called. The output's ending picks the format:
    // "BG/0.jpg" becomes a JPEG, anything not ending in ".jpg" a PNG.
    plan.add(output, std::move(inputs), [draw = std::move(draw), asJpeg = output.ends_with(".jpg")] {
        return asJpeg ? draw().jpeg() : draw().png();
    });
}

}  // namespace bake
