#include "story/Filters.h"

#include "toolkit/Sprites.h"

using namespace engine;

Node& addFilter(Node& parent, Vec2 position, Size size, int tag, Color color, int opacity) {
    constexpr float pictureSide = 10;
    Node& filter = addCover(parent, "Image/filter.png", tag, opacity);
    filter.setPosition(position);
    filter.setScale(size.width / pictureSide, size.height / pictureSide);
    filter.setColor(color);
    return filter;
}

Node& addCover(Node& parent, std::string_view path, int tag, int opacity) {
    Node& cover = *Util::addAt(parent, std::make_shared<Sprite>(frameOf(path)), layoutCenter, tag);
    cover.setOpacity(opacity);
    return cover;
}
