/*
 * Calls the functions of NativeBridge and checks what reaches the recording shell, activity and
 * adverts of a TestGame. The settings given to the game decide which services exist, so each test
 * sets just those it needs and expects the others to do nothing or to be reported as absent.
 */
#include "platform/NativeBridge.h"

#include <gmock/gmock.h>

#include "support/TestGame.h"

using testing::ElementsAre;

// An empty page name opens the site itself, and any other is added as index.php?page=. The account
// page has no address here, so its call leaves no entry, and without a server address serverUrl
// gives an empty text.
TEST(NativeBridge, OpensOnlyAddressesThatAreSet) {
    TestGame game({.settings = {.webSite = "https://example.org/"}});
    NativeBridge::OpenSite("");
    NativeBridge::OpenSite("PrivacyPolicy");
    NativeBridge::openAccountPage();
    EXPECT_THAT(game.shell.urls,
                ElementsAre("https://example.org/", "https://example.org/index.php?page=PrivacyPolicy"));
    EXPECT_EQ(NativeBridge::serverUrl("/save/loaddata.php"), "");
}

TEST(NativeBridge, EveryCallFindsItsMethodInTheActivity) {
    TestGame game({.settings = {.storePage = "https://store.example/"}, .offerWall = true});
    NativeBridge::share("夢");
    NativeBridge::openStorePage();
    NativeBridge::showOfferWall();
    NativeBridge::playRewardedVideo();
    // The order counts. ConnectOfferWall comes first although the test does not ask for it: the
    // game connects by itself when it has an offer wall.
    EXPECT_THAT(game.activity.calls,
                ElementsAre(engine::Activity::Call::ConnectOfferWall, engine::Activity::Call::Share,
                            engine::Activity::Call::OpenStorePage, engine::Activity::Call::ShowOfferWall,
                            engine::Activity::Call::PlayRewardedVideo));
    EXPECT_EQ(game.activity.clipboard, "夢");
}

TEST(NativeBridge, AnAdvertThatIsNotLoadedIsNotShown) {
    TestGame game;
    // Drops what the game asked of the adverts while starting, so that the list below holds this
    // test's calls alone.
    game.ads.calls.clear();
    game.ads.ready = false;
    EXPECT_FALSE(NativeBridge::showAdvert(NativeBridge::banner));
    NativeBridge::queueInterstitial(false);
    // With nothing loaded, the one call is a request to cache the advert; none is made to show it.
    EXPECT_THAT(game.ads.calls, ElementsAre("cache full_ad"));
}

TEST(NativeBridge, TellsWhichServicesAreThere) {
    using enum NativeBridge::Service;
    // The order matters: the expected lists below are compared place by place.
    constexpr NativeBridge::Service everyService[] = {OfferWall, Video, StorePage, Account, Site, SupportMail};
    const auto present = [&] {
        std::vector<bool> found;
        for (const NativeBridge::Service service : everyService) found.push_back(NativeBridge::has(service));
        return found;
    };
    {
        TestGame bare;
        EXPECT_THAT(present(), ElementsAre(false, false, false, false, false, false));
    }
    {
        // An account is shown by its name and followed at its page: one without the other is no account.
        TestGame halfAnAccount({.settings = {.accountHandle = "@pellucor"}});
        EXPECT_FALSE(NativeBridge::has(Account));
    }
    TestGame phone({.settings = {.webSite = "https://example.org/",
                                 .storePage = "https://store.example/",
                                 .accountPage = "https://example.org/account",
                                 .accountHandle = "@pellucor",
                                 .supportAddress = "help@example.org"},
                    .offerWall = true});
    EXPECT_THAT(present(), ElementsAre(true, true, true, true, true, true));
}
