#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "state/Ids.h"

// The paged window that explains a screen. It takes no touches itself: while it is open, the screen passes every tap
// to TutorialControl and does nothing else with it.

namespace Util {

/// True when the window closed at once, having no page.
bool createTutorialWindow(Tutorial kind);
/// Opens the window unless the player has seen it, and notes that they have. True when it is now open.
bool showTutorialOnce(Tutorial kind);
bool isTutorialOpen();
/// A tap on the left half turns back, one on the right half turns on. True when no window is open afterwards.
bool TutorialControl(engine::Vec2 scenePoint);
/// The text of every page, of every kind.
std::vector<std::string_view> tutorialTexts();

}  // namespace Util
