#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"

// Message windows. They block nothing but their own buttons and never close by themselves; a Screen's showMessage and
// askQuestion see to both.

namespace Util {

/// How wide a message's rows may be, before the label's scale: fourteen full-width letters. A longer row breaks at
/// any letter.
inline constexpr int popupTextWidth = 450;
/// The rows that fit between the top of the window and its buttons.
inline constexpr int popupRows = 7;

/// `position` is the window's centre in the layout; the buttons stay where they are.
void createPopupWindow(engine::Node& parent, engine::Vec2 position, std::string_view text, std::function<void()> onOk);
void createChoicePopupWindow(engine::Node& parent, engine::Vec2 position, std::string_view text,
                             std::function<void()> onYes, std::function<void()> onNo);
/// Removes the topmost popup.
void deletePopupWindow(engine::Node& parent);

}  // namespace Util
