#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "state/GameEnv.h"
#include "support/TestGame.h"

/// The real game at its title, with a new game's party of which the first four have joined.
class MenuFixture : public testing::Test {
protected:
    MenuFixture() { launch(); }

    /// Starts the game anew, on the same store, with the activity of a phone if asked.
    void launch(engine::LaunchSettings settings = {}, bool offerWall = false);
    /// Opens a screen as the story's or the town's menu does, without running that scene.
    void openFrom(SceneId previous, SceneId screen);
    /// Waits for the popup to open, and presses "yes", "no" or "ok".
    void answer(std::string_view choice);
    static GameEnv_t& env() { return *pGameEnv; }
    /// Expects the blinking bar to be drawn after the row's label, and to cover it from top to bottom.
    void expectBarOver(std::string_view row) const;

    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    std::optional<TestGame> game;
};
