#pragma once

#include "state/Ids.h"
#include "support/TestHost.h"

/// The real game without a window, just launched: the splash is up and the catalogues are filled.
class TestGame : public TestHost {
public:
    explicit TestGame(TestSetup setup = {});

    /// Steps until the game has asked for this screen, built it and finished the transition to it. False when that has
    /// not happened after `seconds`.
    [[nodiscard]] bool waitForScene(SceneId id, float seconds = 30);
    /// Asks for a screen, as the game itself does, and waits for it. Set up the game record first.
    void goTo(SceneId id);
};
