#pragma once

namespace engine {

class Node;
class Painter;

/// How one scene gives way to the next.
struct Transition {
    enum class Style {
        FadeThroughBlack,
        CrossFade,
        MoveInFromTop,
        MoveInFromLeft,
        SlideInFromTop,
        SlideInFromLeft,
        RadialWipe,
        FlipHorizontal,
        FlipVertical,
        TilesVanish,
        PageCurl,
        SplitColumns,
        SplitRows,
        ShrinkAndGrow,
    };

    Style style = Style::FadeThroughBlack;
    float seconds = 0;
};

/// Draws both scenes as they stand at `progress`, from 0 to 1.
void drawTransition(Painter& painter, Transition::Style style, float progress, const Node& from, const Node& to);

}  // namespace engine
