#include "story/player/ItemShelf.h"

#include <algorithm>

#include "story/player/Portrait.h"
#include "story/player/StoryTags.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

int countOf(const Slots<int>& items) {
    return static_cast<int>(std::ranges::count_if(items, [](int item) { return item > 0; }));
}

}  // namespace

void ItemShelf::show(const StoryData& script, int line) {
    Slots<int> items = emptySlots;
    script.getDataItemImg(line, items);
    if (items.front() < 1) items = emptySlots;

    const int count = countOf(items);
    const bool samePlaces = count == countOf(shownItems_);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (samePlaces && items[slot] == shownItems_[slot]) continue;
        talkLayer_.removeChildren(TalkTag::FirstItem + slot);
        if (items[slot] > 0) add(items[slot], slot, count);
    }
    shownItems_ = items;
}

void ItemShelf::add(int item, int slot, int count) {
    const std::string path = keyText(item);
    const Vec2 position{getImagePos(slot, count).x, layoutCenter.y + 50};
    Util::addAt(talkLayer_, path == dogPicture ? Util::makeDog() : Sprite::fromFile(path), position,
                TalkTag::FirstItem + slot);
}
