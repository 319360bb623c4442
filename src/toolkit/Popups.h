#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"

// Message windows. They block nothing but their own buttons and never close by themselves; a Screen's showMessage and
// askQuestion see to both.

namespace Util {

/// `position` is the window's centre in the layout; the buttons stay where they are.
void createPopupWindow(engine::Node& parent, engine::Vec2 position, std::string_view text, std::function<void()> onOk);
void createChoicePopupWindow(engine::Node& parent, engine::Vec2 position, std::string_view text,
                             std::function<void()> onYes, std::function<void()> onNo);
/// Removes the topmost popup.
void deletePopupWindow(engine::Node& parent);

}  // namespace Util
