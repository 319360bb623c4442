/*
 * Makes the cairo patterns behind plain colours and gradients; they all pass through the private
 * constructor, which takes over the pattern and adds the stops.
 */
#include "paint/Paint.h"

namespace bake {

Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [offset, color] : stops) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
    }
}

// A plain pattern takes no colour stops, hence the empty list.
Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

Paint Paint::linear(Point from, Point to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Point center, double radius, const std::vector<Stop>& stops) {
    // The inner circle has no radius, so offset 0 is the centre and offset 1 the rim.
    return {cairo_pattern_create_radial(center.x, center.y, 0, center.x, center.y, radius), stops};
}

Paint Paint::vertical(const Box& box, Color top, Color bottom) {
    return linear({box.x, box.y}, {box.x, box.bottom()}, {{0, top}, {1, bottom}});
}

}  // namespace bake
