/*
 * Follows the splash from launch to the title: its pace, the wait for an advertisement, the check
 * for a newer build and what it decides by random draws. The check is sent when a web server is
 * set, and the splash then waits for the answer, which a test gives by hand or relays from a
 * loopback server.
 */
#include <gmock/gmock.h>

#include <future>

#include "desktop/CurlHttp.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "state/GameEnv.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace {

constexpr std::string_view updatePrompt = "最新バージョンが存在します";

/// Carries the game's request over a real connection, and hands the game the reply.
void relayVersionCheck(TestGame& game) {
    // A failure here leaves only this helper, and the test runs on to its own check of the
    // server's requests.
    ASSERT_TRUE(game.waitUntil([&] { return !game.http.requests.empty(); }, 1));
    // Declared before http so that it outlives the client whose callback fills it; get() blocks
    // the test until the reply is in.
    std::promise<engine::HttpResponse> reply;
    desktop::CurlHttp http;
    http.post(game.http.requests.front(), [&](engine::HttpResponse response) { reply.set_value(std::move(response)); });
    game.http.answer(reply.get_future().get());
}

}  // namespace

TEST(Splash, ReachesTheTitleAndItsMusicInAboutTwoSeconds) {
    TestGame game;
    EXPECT_TRUE(game.shows("起動中です"));
    game.wait(1.4f);
    EXPECT_EQ(pGameEnv->sceneId, SceneId::Splash);
    ASSERT_TRUE(game.waitForScene(SceneId::Title, 0.9f));
    EXPECT_EQ(game.audio.music(), music::title);
    EXPECT_TRUE(game.http.requests.empty());
    EXPECT_THAT(game.shell.warnings, testing::IsEmpty());
}

TEST(Splash, WaitsTenSecondsAtMostForTheInterstitial) {
    TestGame game;
    game.ads.ready = false;
    EXPECT_FALSE(game.waitForScene(SceneId::Title, 11));
    // The title comes between 11 and 12 seconds: ten for the advertisement on top of the usual
    // two.
    EXPECT_TRUE(game.waitForScene(SceneId::Title, 1));
}

TEST(Splash, StopsOnlyWhenTheServerNamesANewerBuild) {
    struct Case {
        int status;
        const char* body;
        bool stops;
    };
    // 113 lets the game go on and 114 stops it; the number may have blanks and a sign about it,
    // and counts only with a good status.
    for (const Case& c : {Case{200, "113", false}, Case{200, "abc", false}, Case{404, "114", false},
                          Case{200, "114", true}, Case{200, " +200\r\n", true}}) {
        SCOPED_TRACE(c.body);
        LoopbackServer server({{.status = c.status, .body = c.body}});
        TestGame game({.settings = {.webServer = server.url()}});
        relayVersionCheck(game);
        ASSERT_EQ(server.requests().size(), 1U);
        EXPECT_THAT(server.requests().front().head, testing::StartsWith("POST /version/ver_android.ini "));
        EXPECT_EQ(game.waitForScene(SceneId::Title, 3), !c.stops);
        EXPECT_EQ(game.shows(updatePrompt), c.stops);
    }
}

TEST(Splash, TheUpdatePromptLeadsToTheStoreAndEndsTheGame) {
    TestGame game({.settings = {.webServer = "http://server.invalid", .storePage = "https://store.invalid"}});
    game.wait(1);
    game.http.answer({.succeeded = true, .body = "114"});
    ASSERT_TRUE(game.waitForText(updatePrompt));
    game.tapButton("pop_ok.png");
    EXPECT_THAT(game.shell.urls, testing::ElementsAre("https://store.invalid"));
    EXPECT_TRUE(game.runtime().quitRequested());
}

TEST(Splash, DrawsTheReviewPromptAndThenTheVideoOffer) {
    for (const auto& [first, second, review, video] : {std::tuple{4, 4, true, false}, {3, 3, false, true}}) {
        TestGame game;
        pGameEnv->collectionStories = {StoryId::FirstDreamAfter};
        // Fixes the next two draws, so it must be set before the splash makes them: 4, 4 brings
        // the review and 3, 3 the video.
        game.random.script = {first, second};
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        EXPECT_EQ(pGameEnv->reviewPopupPending, review);
        EXPECT_EQ(pGameEnv->offerMovieBonus, video);
    }
}

TEST(Splash, GivesTheDifficultyOptionUnlessAStoredRecordLacksIt) {
    const auto store = std::make_shared<MemoryStore>();
    for (const bool owned : {true, false}) {
        TestGame game({.store = store});
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        // erase both tests for the option and removes it, so the record saved next lacks it and
        // the second game, on the same store, must not grant it again.
        EXPECT_EQ(pGameEnv->boughtContents.erase(ContentId::DifficultyOption) == 1, owned);
        ConfigDataManager::Save(SaveKind::Common);
    }
}
