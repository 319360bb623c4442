#include "story/player/ItemShelf.h"

#include <algorithm>
#include <cmath>

#include "story/player/ChoiceMenu.h"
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

/// How far the host keeps from the buttons of a question.
constexpr float clearOfChoices = 12;

bool showsHost(const StoryData& script, int line) {
    Slots<int> items;
    script.getDataItemImg(line, items);
    return std::ranges::any_of(items, [](int item) { return item > 0 && keyText(item) == dogPicture; });
}

/// Whether a question comes while the host stays in sight, from this line on.
bool hostIsAsked(const StoryData& script, int line) {
    Slots<std::string> labels;
    for (int index = line; index < script.lineCount() && showsHost(script, index); ++index) {
        script.getChoiceText(index, labels);
        if (std::ranges::any_of(labels, [](const std::string& label) { return !label.empty(); })) return true;
    }
    return false;
}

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
        if (items[slot] > 0) add(items[slot], slot, count, hostIsAsked(script, line));
    }
    shownItems_ = items;
}

void ItemShelf::add(int item, int slot, int count, bool asked) {
    const std::string path = keyText(item);
    float x = getImagePos(slot, count).x;
    if (path != dogPicture) {
        Util::addAt(talkLayer_, Sprite::fromFile(path), {x, layoutCenter.y + 50}, TalkTag::FirstItem + slot);
        return;
    }
    // The host stands on the ground of the backdrop, which every place shows just above the window.
    const std::shared_ptr<Sprite> dog = Util::makeDog();
    // While it asks questions it stands beside their buttons, where they leave it in sight.
    const float aside = ChoiceMenu::columnHalfWidth + clearOfChoices + dog->contentSize().width / 2;
    if (asked && std::abs(x - layoutCenter.x) < aside) x = layoutCenter.x + (x < layoutCenter.x ? -aside : aside);
    const float feet = TextWindow::height + groundAboveWindow;
    Util::addAt(talkLayer_, dog, {x, feet - dogFeetInFrame + dog->contentSize().height / 2}, TalkTag::FirstItem + slot);
}
