#pragma once

#include <string>

#include "engine/Sprite.h"
#include "story/script/StoryData.h"

/// A character as a line shows them, on the stage or in the text window.
struct Portrait {
    int chara = noKey;  ///< The key of a folder,
    int face = noKey;   ///< and of a file in it.
    Emotion icon = Emotion::Unset;
    int accessory = -1;

    /// The children of a portrait's sprite.
    enum Tag { AccessoryTag = 18, IconTag = 19 };
    enum class Cut { Whole, UpperHalf };

    bool drawable() const { return chara > 0 && face > 0; }
    std::string picture() const;
    /// A picture drawn for the text window, which few characters have.
    std::string talkPicture() const;
    /// These add nothing where the line asks for nothing. `sprite` must have its whole picture's texture.
    void addIcon(engine::Sprite& sprite, Cut cut) const;
    engine::Sprite* addAccessory(engine::Sprite& sprite) const;

    friend bool operator==(const Portrait&, const Portrait&) = default;
};

Slots<Portrait> portraitsOf(const StoryData& script, int line);

/// Where picture `slot` stands when `count`, 1 to 4, are shown; off the screen when the row has no such place.
engine::Vec2 getImagePos(int slot, int count);
/// The place just short of the neighbour on that side.
engine::Vec2 nearPos(int slot, int count, bool right);
