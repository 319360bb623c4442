#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

class Character;

/// A line of the character sheet that explains itself when it is tapped.
struct SheetLine {
    std::string text;
    engine::Vec2 position;  ///< Of its top left corner.
    float scale = 0.75f;
    std::string help;
    float barIndent = 65;
    float barWidth = 0;
};

/// The name, the style, the stats and every skill slot, in the same order for any unit. An empty slot has no text.
std::vector<SheetLine> sheetLinesOf(const Character& unit);
