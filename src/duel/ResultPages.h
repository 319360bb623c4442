#pragma once

#include "duel/Spoils.h"
#include "engine/Node.h"

/// The window that shows three result lines at a time. Add it at the origin of a parent whose space is the layout's.
class ResultPages : public engine::Node {
public:
    struct Style {
        engine::Vec2 windowCenter;
        float windowScale;
        engine::Vec2 firstLine;  ///< Its top-left corner.
        engine::Vec2 endMark;
        engine::Size panel;  /// When set, a framed panel of this size stands in place of the window's picture.
    };
    /// In the middle, below the grid map's status panel and right of its side buttons.
    static constexpr Style onMap{{400, 100}, 1, {168, 158}, {628, 52}, {520, 140}};
    /// Its lines begin right of the hero's face above the window.
    static constexpr Style inDuel{{400, 150}, 0.9f, {150, 200}, {680, 100}, {}};

    /// With `endsInFragment` a fanfare greets the last line when it scrolls in.
    ResultPages(const Style& style, ResultLines lines, bool endsInFragment);

    /// Scrolls on by one line, with its sound. False when the last line was in sight already.
    bool turn();

private:
    bool onLastPage() const;
    void DrawResultText();

    Style style_;
    ResultLines lines_;
    bool endsInFragment_;
    int firstLine_ = 0;
};
