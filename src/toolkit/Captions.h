#pragma once

#include <string_view>

#include "engine/Node.h"
#include "toolkit/CaptionWords.h"

namespace Util {

/// A fixed word in its lettering, and after it a value in the font, as one line anchored like a label: "Lv 12".
/// Both take the ink. The value may be empty.
engine::Node* SetCreateCaption(engine::Node& parent, Caption word, std::string_view value, engine::Vec2 position,
                               int tag, float scale = 1, engine::Color ink = engine::white,
                               engine::Vec2 anchor = engine::anchor::center);

}  // namespace Util
