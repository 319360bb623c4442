#pragma once

#include <functional>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine

// What the menu screens have in common.

/// Of a screen's backdrop. The screen's own tags follow it.
inline constexpr int backdropTag = 1;

/// Gives the current scene its picture and the wide-screen frame.
void addBackdrop(std::string_view picture);
engine::Menu* addBackButton(engine::Node& parent, engine::Vec2 position, int tag, std::function<void()> onClick);
/// The blinking blue bar that marks a line of text, held by its top left corner.
engine::Sprite* addHighlight(engine::Node& parent, engine::Vec2 position, engine::Size size, int tag);
void resizeHighlight(engine::Sprite& highlight, engine::Size size);

// These three play the cancel sound.
void decline();
void leaveForTitle();
/// Goes back to the story, at the line it had reached, or to the town map. From anywhere else it goes nowhere.
void returnToPlay();
