#pragma once

#include "engine/Label.h"
#include "engine/Runtime.h"
#include "toolkit/Screen.h"

/// The first screen. It checks the build number, waits briefly for the interstitial, loads the records and hands over
/// to the title.
class Splash : public Screen {
protected:
    void initShow() override;
    void FrameMove() override;
    bool acceptsTouches() const override { return false; }

private:
    void GameVersionCheck();
    void VersionCheckResponseHandler(const engine::HttpResponse& response);
    void VersionFailed();

    engine::Label* progress_ = nullptr;
    engine::HttpCall versionCheck_;
    float timer_ = 0;
    float adTimer_ = 0;
    bool adReady_ = false;
    bool versionOk_ = false;
};
