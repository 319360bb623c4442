#pragma once

// The story screen from back to front. A tag is its node's z-order too.

/// Children of the stage, a group in the layout's space.
namespace StageTag {
enum : int {
    OldBackground = 2,
    Background = 3,
    FirstPortrait = 10,
    Filter = 25,
    TalkLayer = 30,
    SceneCard = 196,
    Curtain = 197,  ///< Of a scene card or a full-screen text.
    FullScreenText = 199,
    SpotFlash = 200,
};
}

/// Children of the talk layer, which a script can hide as a whole.
namespace TalkTag {
enum : int {
    FirstItem = 20,
    Window = 40,
    Symbol,
    SymbolRing,
    Face,
    Choices = 50,
    Text = 60,
    Name,
    EndMark,
    Exploration,
    MenuBar = 65,
    ModeLabel,
    Clock = 71,
    Options = 80,
    Backlog = 120,
};
}
