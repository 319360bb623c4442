/*
 * Parses SVG text with librsvg and draws it, whole or by layer, on a Canvas. Both factories lead
 * to the one constructor, which reads the document completely; styling and drawing then work on
 * the handle it leaves. Failures reported by librsvg pass through `checked` and become exceptions
 * that start with the drawing's name.
 */
#include "paint/Svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

/// Runs a call that reports through a GError, and throws what it reports.
template <class Call>
void checked(const std::string& subject, Call call) {
    // GLib expects this to be null before the call.
    GError* error = nullptr;
    if (call(&error)) return;
    // The message is copied here because clearing the error frees it.
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(subject + ": " + reason);
}

// The header keeps the handle as a void pointer and so needs no librsvg types. The cast holds
// because the constructor stores nothing but an RsvgHandle.
RsvgHandle* rsvg(const std::shared_ptr<void>& handle) {
    return static_cast<RsvgHandle*>(handle.get());
}

RsvgRectangle viewportOf(const Box& box) {
    return {box.x, box.y, box.width, box.height};
}

}  // namespace

Svg::Svg(std::string_view text, const Path& location) : name_(location.filename()) {
    // Relative references in the drawing are resolved against this location.
    const Object<GFile> base(g_file_new_for_path(location.c_str()), g_object_unref);
    // The stream reads `text` in place without copying it. That suffices because the load below is
    // synchronous and ends before the constructor returns.
    const Object<GInputStream> stream(g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr),
                                      g_object_unref);
    checked(name_, [&](GError** error) {
        RsvgHandle* handle =
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, error);
        if (handle) handle_.reset(handle, g_object_unref);
        return handle != nullptr;
    });
}

Svg Svg::fromFile(const Path& file) {
    return {readFile(file), file};
}

Svg Svg::fromText(std::string_view text, const Path& folder) {
    // No file of this name is needed: it places the text in `folder` and names the drawing in
    // error messages.
    return {text, folder / "(composed drawing)"};
}

// Copies of an Svg share one handle, so rules set through one of them show in the others too.
Svg& Svg::style(std::string_view css) {
    const std::string rules(css);
    checked(name_, [&](GError** error) {
        return rsvg_handle_set_stylesheet(rsvg(handle_), reinterpret_cast<const guint8*>(rules.c_str()), rules.size(),
                                          error);
    });
    return *this;
}

bool Svg::has(const std::string& id) const {
    // librsvg looks up an id with its leading "#".
    return rsvg_handle_has_sub(rsvg(handle_), ('#' + id).c_str());
}

void Svg::draw(Canvas& canvas, const Box& into) const {
    const RsvgRectangle viewport = viewportOf(into);
    checked(name_, [&](GError** error) {
        return rsvg_handle_render_document(rsvg(handle_), canvas.cairo(), &viewport, error);
    });
}

void Svg::drawLayer(Canvas& canvas, const std::string& id, const Box& into) const {
    const RsvgRectangle viewport = viewportOf(into);
    const std::string fragment = '#' + id;
    checked(name_ + fragment, [&](GError** error) {
        return rsvg_handle_render_layer(rsvg(handle_), canvas.cairo(), fragment.c_str(), &viewport, error);
    });
}

Canvas Svg::render(int width, int height) const {
    Canvas canvas(width, height);
    draw(canvas, canvas.box());
    return canvas;
}

Canvas Svg::render() const {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(rsvg(handle_), &width, &height)) {
        throw std::runtime_error(name_ + " states no width and height");
    }
    // Fractions are rounded to the nearest pixel: a stated width of 99.6 gives 100.
    return render(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

}  // namespace bake
