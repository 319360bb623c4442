#pragma once

#include "engine/Runtime.h"
#include "state/GameEnv.h"

/// The one application object. It owns the game record, keeps the clocks, and builds whichever screen is requested.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onReward(int amount) override { acceptOfferWallReward(amount); }
    void onCloseRequested() override;

    /// Queues dream fragments earned outside the game. The title and the shop pay them.
    static void acceptOfferWallReward(int amount);

private:
    void onFrame(float dt);
    float timeScale() const;
    void switchScene();

    GameEnv_t env_;
    SceneId shownSceneId_ = SceneId::Splash;
};
