#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/CreateApplication.h"
#include "state/GameEnv.h"

TestGame::TestGame(TestSetup setup) : TestHost(createApplication(), std::move(setup)) {
    // The switcher takes the id that it sees in its first frame for that of the running screen.
    step();
}

bool TestGame::waitForScene(SceneId id, float seconds) {
    // A request is only acted on in the frame after it, so it must have stood for one.
    bool requested = false;
    return waitUntil(
        [&] {
            const bool requestedBefore = std::exchange(requested, pGameEnv->sceneId == id);
            return requested && requestedBefore && !runtime().inTransition();
        },
        seconds);
}

void TestGame::goTo(SceneId id) {
    pGameEnv->sceneId = id;
    ASSERT_TRUE(waitForScene(id)) << "The game went on to scene " << static_cast<int>(pGameEnv->sceneId);
}
