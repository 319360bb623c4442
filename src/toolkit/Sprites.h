#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "toolkit/Layout.h"

/// Black, and of the layout's size: for dimming and fading.
inline constexpr std::string_view blackPicture = "BG/0.jpg";
/// How far the black dims what lies behind a popup or a window.
inline constexpr int dimmedOpacity = 128;
/// A small square that is tinted and stretched into bars and veils.
inline constexpr std::string_view filterPicture = "Image/filter.png";
inline constexpr float filterPictureSide = 10;
inline constexpr std::string_view windowPicture = "Image/window.png";
inline constexpr std::string_view closePicture = "Image/UI/close_button.png";
/// The framed body of a window, stretched to its size by `addPanel`.
inline constexpr std::string_view panelPicture = "Image/UI/panel.png";
inline constexpr std::string_view dogPicture = "Item/dog.png";

namespace Util {

/// Adds a picture as `addAt` does. Null, adding nothing, when the file is missing.
engine::Sprite* SetCreateSprite(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag,
                                float scale = 1, int opacity = engine::opaque,
                                engine::Vec2 anchor = engine::anchor::center);
/// Like SetCreateSprite, but never null: a missing file gives a sprite that shows nothing.
engine::Sprite* addPicture(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag);
// SetCreateSprite, held by the right or left, top or bottom corner.
engine::Sprite* SetCreateSpriteRT(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag,
                                  float scale = 1, int opacity = engine::opaque);
engine::Sprite* SetCreateSpriteRB(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag,
                                  float scale = 1, int opacity = engine::opaque);
engine::Sprite* SetCreateSpriteLT(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag,
                                  float scale = 1, int opacity = engine::opaque);
engine::Sprite* SetCreateSpriteLB(engine::Node& parent, std::string_view path, engine::Vec2 position, int tag,
                                  float scale = 1, int opacity = engine::opaque);

/// Removes one child with the tag, or all of them.
void deleteSprite(engine::Node& parent, int tag);
void truncateSprite(engine::Node* parent, int tag);
/// Fades a node and its direct children, then removes it.
void removeFadeSprite(engine::Node& sprite, float seconds);
void removeDelaySprite(engine::Node& sprite, float seconds);
/// Gives a sprite a marker that swells and fades for ever. Nothing happens without the sprite or the picture.
void attachMakerEffect(engine::Node* sprite, std::string_view path, float speed, float size);

/// `count` cells of a sheet from number `first` on, read in rows from the top left.
std::vector<engine::SpriteFrame> sheetCells(std::string_view path, engine::Size cell, int perRow, int first, int count);

/// The bobbing mark that says a text is complete and waits for a tap.
void addEndMark(engine::Node& parent, engine::Vec2 position, int tag);

/// The talking dog, looping through its poses.
std::shared_ptr<engine::Sprite> makeDog();

/// A button of "<stem>.png" that shows "<stem>_gray.png", if there is one, while it is pressed or disabled.
std::shared_ptr<engine::Button> makeButton(std::string_view stem, std::function<void()> onClick);
/// Adds a menu holding that one button, as `addAt` does.
engine::Menu* addButton(engine::Node& parent, std::string_view stem, engine::Vec2 position, int tag,
                        std::function<void()> onClick);

/// The first of `tags` whose child's box holds `point`, visible or not; `engine::noTag` when there is none.
int CheckTapButton(const engine::Node& parent, engine::Vec2 point, std::span<const int> tags);
int CheckTapText(const engine::Node& parent, engine::Vec2 point, std::span<const int> tags);

/// An opaque framed window that fills the box, which is not shifted by the layout's offset. Nothing behind it shows
/// through. Its frame takes `panelBorder` of each edge.
inline constexpr float panelBorder = 10;
engine::NineSlice* addPanel(engine::Node& parent, const engine::Rect& box, int tag);
/// A thin gilt line across a panel, between its parts.
engine::Sprite* addPanelRule(engine::Node& parent, engine::Vec2 center, float width, int tag);

/// A solid dark framed box around the given area, which is not shifted by the layout's offset. Frame kinds go from 0
/// to 4.
void DrawBox(engine::Node& parent, float x, float y, float width, float height, int tag, int frameKind = 0,
             bool noMargin = false);

}  // namespace Util
