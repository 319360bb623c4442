/*
 * Poses an SVG by editing its text before it is parsed. The constructor embeds the style sheet
 * once; each draw then rewrites a copy of the text, hides the parts that the pose does not show
 * and renders the result.
 */
#include "monsters/Puppet.h"

#include <fmt/core.h>

#include <sstream>

#include "paint/Svg.h"

namespace bake {
namespace {

std::string posed(std::string text, const Pose& pose) {
    constexpr std::string_view mark = "data-swing=\"";
    for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
        const std::size_t length = text.find('"', at + mark.size()) - at;
        Point pivot;
        double swaying = 0;
        double striking = 0;
        std::istringstream numbers(text.substr(at + mark.size(), length - mark.size()));
        numbers >> pivot.x >> pivot.y >> swaying >> striking;
        double drawingBack = 0;
        if (!(numbers >> drawingBack)) drawingBack = striking;
        const double angle = swaying * pose.sway + (pose.strike < 0 ? drawingBack : striking) * pose.strike;
        // The old closing quote stays to end the new attribute, and the mark is gone, so the next
        // search moves on. "10 20 5 40" with a strike of -1.2 turns by -48 degrees about (10, 20).
        text.replace(at, length, fmt::format("transform=\"rotate({} {} {})", angle, pivot.x, pivot.y));
    }
    return text;
}

}  // namespace

Puppet::Puppet(const Path& file) : text_(readFile(file)), folder_(file.parent_path()) {
    // The first '>' must end the root tag, so no other tag or declaration may stand before it.
    text_.insert(text_.find('>') + 1, fmt::format("<style>{}</style>", readFile(folder_ / "cel.css")));
}

Canvas Puppet::draw(const Pose& pose, int width, int height, const Box& into) const {
    // The shading filters work in whole pixels, so they need many.
    const int fineness = into.width < 200 ? 2 : 1;
    Canvas fine(width * fineness, height * fineness);
    fine.scale(fineness, fineness);
    // A strike of 1 seen from behind hides ".resting, .front".
    std::string hidden = pose.strike >= Pose::landing ? ".resting" : ".striking";
    if (pose.fromBehind) hidden += ", .front";
    Svg::fromText(posed(text_, pose), folder_).style(hidden + " { display: none }").draw(fine, into);
    Canvas picture(width, height);
    picture.drawStretched(fine, picture.box());
    return picture;
}

}  // namespace bake
