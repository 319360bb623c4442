/*
 * Turns the keys of a script line into portraits and works out where they, their icons and their
 * accessories go. portraitsOf gathers the line's values slot by slot, and the Portrait methods
 * make file paths from them and add the ornaments as tagged children of a sprite. getImagePos and
 * nearPos read tables indexed by the number of pictures less one, then by slot.
 */
#include "story/player/Portrait.h"

#include <fmt/format.h>

#include <cmath>

#include "story/script/StoryKeys.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

constexpr float footY = 50;
constexpr float offStageX = 9999;
constexpr float middle = layoutCenter.x;
constexpr float width = LayoutSize.width;

/// By the number of pictures, from one, and by slot.
constexpr Slots<float> standingX[] = {
    {middle, middle, middle, middle},
    {middle - width / 6, middle + width / 6, offStageX, offStageX},
    {middle, middle - width / 3, middle + width / 3, offStageX},
    {middle - width / 9, middle + width / 9, middle - width / 3, middle + width / 3},
};

/// The slot beside each slot, by the number of pictures; a slot at the edge is its own neighbour.
constexpr Slots<int> rightNeighbour[] = {{0, 1, 2, 3}, {1, 1, 2, 3}, {2, 0, 2, 3}, {1, 3, 0, 3}};
// With three pictures slot 0 is in the middle, 1 on the left and 2 on the right, so the row {1, 1,
// 0, 3} sends 0 to 1, keeps 1 and sends 2 to 0. A change to standingX must be carried into both
// neighbour tables.
constexpr Slots<int> leftNeighbour[] = {{0, 1, 2, 3}, {0, 0, 2, 3}, {1, 1, 0, 3}, {2, 0, 2, 1}};

/// Beside each hero's head, from the top left of the picture. The heroes' folders are the first eight keys.
constexpr Vec2 iconFromTop[] = {{446, 160}, {440, 160}, {432, 186}, {435, 198},
                                {425, 185}, {435, 240}, {435, 190}, {446, 115}};

std::string_view pictureOf(Emotion icon) {
    switch (icon) {
    case Emotion::Anger: return "Image/emotion_anger.png";
    case Emotion::Impact: return "Image/emotion_exclamation.png";
    case Emotion::Trouble: return "Image/emotion_tear.png";
    case Emotion::Hurry: return "Image/emotion_sweat.png";
    default: return {};
    }
}

}  // namespace

std::string Portrait::picture() const {
    return keyText(chara) + keyText(face);
}

std::string Portrait::talkPicture() const {
    // Nothing is put between the folder and "talk/", so the folder's text must end in its own
    // slash.
    return fmt::format("{}talk/{}", keyText(chara), keyText(face));
}

void Portrait::addIcon(Sprite& sprite, Cut cut) const {
    if (icon <= Emotion::None) return;
    const Size size = sprite.texture()->size;
    // Heights in the table count down from the top while positions count up from the bottom. For
    // the first hero a texture 1000 high gives 1000 - 160 = 840 when whole, and 500 - 160 = 340
    // for the upper half.
    const float top = cut == Cut::Whole ? size.height : std::trunc(size.height / 2);
    Vec2 position;
    if (chara >= 1 && chara <= std::ssize(iconFromTop)) {
        position = {iconFromTop[chara - 1].x, top - iconFromTop[chara - 1].y};
    } else if (cut == Cut::Whole) {
        position = {size.width * 0.51f, top - std::trunc(size.height / 4) * 0.7f};
    } else {
        position = {size.width * 0.6f, size.height * 0.8f};
    }
    Util::SetCreateSpriteLB(sprite, pictureOf(icon), position, IconTag);
}

Sprite* Portrait::addAccessory(Sprite& sprite) const {
    if (accessory < 1) return nullptr;
    return Util::SetCreateSpriteLB(sprite, fmt::format("{}accessory{}.png", keyText(chara), accessory), {},
                                   AccessoryTag);
}

Slots<Portrait> portraitsOf(const StoryData& script, int line) {
    Slots<int> charas = emptySlots;
    Slots<int> faces = emptySlots;
    Slots<int> accessories = emptySlots;
    Slots<Emotion> icons{};
    script.getDataDispChara(line, charas);
    script.getDataDispCharaFace(line, faces);
    script.getDataDispCharaFaceIcon(line, icons);
    script.getDataDispCharaAccessory(line, accessories);

    Slots<Portrait> portraits;
    for (int slot = 0; slot < slotCount; ++slot) {
        // The order must follow the fields of Portrait; chara, face and accessory are all ints, so
        // a swap among them would still compile.
        portraits[slot] = {charas[slot], faces[slot], icons[slot], accessories[slot]};
    }
    return portraits;
}

Vec2 getImagePos(int slot, int count) {
    // Unchecked: a count outside 1 to 4 would read beyond the table.
    return {std::trunc(standingX[count - 1][slot]), footY};
}

Vec2 nearPos(int slot, int count, bool right) {
    constexpr float gap = 91;
    // Of two pictures, slot 0 going right stops 91 short of slot 1. Slot 1 is its own right
    // neighbour, so it ends 91 to the left of its own place.
    const int neighbour = (right ? rightNeighbour : leftNeighbour)[count - 1][slot];
    return getImagePos(neighbour, count) + Vec2{right ? -gap : gap, 0};
}
