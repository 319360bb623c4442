/*
 * Turns text into outlines on a canvas's path and measures it, with Pango doing the layout. Each
 * public function builds a short-lived Layout, whose constructor does the shaping and measuring at
 * one fixed size. Its methods then scale those figures to the style, so measuring and drawing
 * agree for the same text and style.
 */
#include "paint/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

/// Text is laid out at this size and scaled, so that no rounding to pixels depends on the size or the transform.
constexpr double layoutSize = 256;

/// A block of text in its own units.
class Layout {
public:
    Layout(std::string_view text, const TextStyle& style) : scale_(style.size / layoutSize) {
        const std::string typeface(style.typeface);
        PangoFontMap* fonts = pango_cairo_font_map_get_default();
        // Without this check Pango would quietly put another typeface in place of a missing one.
        if (!pango_font_map_get_family(fonts, typeface.c_str())) {
            throw std::runtime_error("the typeface " + typeface + " is not installed");
        }
        PangoContext* context = pango_font_map_create_context(fonts);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        layout_.reset(pango_layout_new(context));
        g_object_unref(context);

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, typeface.c_str());
        pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        // Spacing is given in final pixels, so it is divided by the scale that drawing applies
        // later: at size 64 the scale is 0.25, and 2 pixels become 8 units here.
        pango_attr_list_insert(attributes,
                               pango_attr_letter_spacing_new(pango_units_from_double(style.spacing / scale_)));
        pango_layout_set_attributes(layout_.get(), attributes);
        pango_attr_list_unref(attributes);

        pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_CENTER);
        pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));
        PangoRectangle extent{};
        pango_layout_get_extents(layout_.get(), nullptr, &extent);
        size_ = {pango_units_to_double(extent.width), pango_units_to_double(extent.height)};
        PangoRectangle ink{};
        pango_layout_get_extents(layout_.get(), &ink, nullptr);
        // Not a place but a start and a width, the start being counted from the left of the block.
        ink_ = {pango_units_to_double(ink.x - extent.x), pango_units_to_double(ink.width)};

        // Only the horizontal scale gives way, so the height stays. A block 1000 units wide at
        // scale 0.25 takes 250 pixels; a limit of 200 makes `scaleX_` 0.2.
        const bool tooWide = style.maxWidth > 0 && size_.x * scale_ > style.maxWidth;
        scaleX_ = tooWide ? style.maxWidth / size_.x : scale_;
    }

    double width() const { return size_.x * scaleX_; }
    Point ink() const { return ink_ * scaleX_; }

    void trace(Canvas& canvas, Point at, Point anchor) const {
        canvas.scoped([&] {
            // The start point comes after the scaling because it is in layout units. The outlines
            // outlast the scope, as cairo does not count the path as saved state, while a later
            // stroke gets its line width in the caller's units.
            canvas.translate(at).scale(scaleX_, scale_).moveTo({-anchor.x * size_.x, -anchor.y * size_.y});
            pango_cairo_layout_path(canvas.cairo(), layout_.get());
        });
    }

private:
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_{nullptr, g_object_unref};
    Point size_;
    Point ink_;
    double scale_;
    double scaleX_ = 1;
};

}  // namespace

Canvas& textPath(Canvas& canvas, std::string_view text, Point at, const TextStyle& style) {
    Layout(text, style).trace(canvas, at, style.anchor);
    return canvas;
}

double textWidth(std::string_view text, const TextStyle& style) {
    return Layout(text, style).width();
}

Point inkSpan(std::string_view text, const TextStyle& style) {
    return Layout(text, style).ink();
}

}  // namespace bake
