#include "platform/NativeBridge.h"

#include <gmock/gmock.h>

#include "support/TestGame.h"

using testing::ElementsAre;

TEST(NativeBridge, OpensOnlyAddressesThatAreSet) {
    TestGame game({.settings = {.webSite = "https://example.org/"}});
    NativeBridge::OpenSite("");
    NativeBridge::OpenSite("PrivacyPolicy");
    NativeBridge::openTweeterAccount();
    EXPECT_THAT(game.shell.urls,
                ElementsAre("https://example.org/", "https://example.org/index.php?page=PrivacyPolicy"));
    EXPECT_EQ(NativeBridge::serverUrl("/save/loaddata.php"), "");
}

TEST(NativeBridge, EveryCallFindsItsMethodInTheActivity) {
    TestGame game;
    NativeBridge::openTweetDialog("夢");
    NativeBridge::ConnectGooglePlay();
    NativeBridge::TapJoyAll();
    NativeBridge::TapJoyMovie();
    EXPECT_THAT(game.activity.calls, ElementsAre("tapjoyConnect", "tweetDialogJNI", "GooglePlayConnect",
                                                 "tapjoyBridgeOffers", "tapjoyBridgeMovie"));
    EXPECT_EQ(game.activity.clipboard, "夢");
}

TEST(NativeBridge, AnAdvertThatIsNotLoadedIsNotShown) {
    TestGame game;
    game.ads.calls.clear();
    game.ads.ready = false;
    EXPECT_FALSE(NativeBridge::AdMobShow(NativeBridge::banner));
    NativeBridge::SetIntertitial(false);
    EXPECT_THAT(game.ads.calls, ElementsAre("cache full_ad"));
}
