/*
 * Adds pictures and tinted rectangles to a node; a rectangle is a cover that is then moved, scaled
 * and coloured.
 */
#include "story/Filters.h"

#include "toolkit/Sprites.h"

using namespace engine;

Node& addFilter(Node& parent, Vec2 position, Size size, int tag, Color color, int opacity) {
    Node& filter = addCover(parent, filterPicture, tag, opacity);
    filter.setPosition(position);
    // Dividing by the picture's side makes `size` a measure in the parent's units.
    filter.setScale(size.width / filterPictureSide, size.height / filterPictureSide);
    filter.setColor(color);
    return filter;
}

Node& addCover(Node& parent, std::string_view path, int tag, int opacity) {
    Node& cover = *Util::addAt(parent, std::make_shared<Sprite>(frameOf(path)), layoutCenter, tag);
    cover.setOpacity(opacity);
    return cover;
}
