#include "story/player/ItemShelf.h"

#include <algorithm>

#include "story/player/Portrait.h"
#include "story/player/StoryTags.h"
#include "story/player/TextWindow.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

/// The host's paws are this far above the foot of its frames.
constexpr float dogFeetInFrame = 5;
constexpr float groundAboveWindow = 6;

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
    const float x = getImagePos(slot, count).x;
    if (path != dogPicture) {
        Util::addAt(talkLayer_, Sprite::fromFile(path), {x, layoutCenter.y + 50}, TalkTag::FirstItem + slot);
        return;
    }
    // The host stands on the ground of the backdrop, which every place shows just above the window.
    const std::shared_ptr<Sprite> dog = Util::makeDog();
    const float feet = TextWindow::height + groundAboveWindow;
    Util::addAt(talkLayer_, dog, {x, feet - dogFeetInFrame + dog->contentSize().height / 2}, TalkTag::FirstItem + slot);
}
