/*
 * Covers the pages reached from the title: options, the collection with its sound room, and the
 * help pages with their upload of the records. Settings and favourites are changed by taps and
 * then looked up after launch(), so they must have been stored. The upload tests hold the request
 * back in game->http until they answer it, which lets them tap or leave the page in between. One
 * of them sends that request through CurlHttp to a LoopbackServer and gives the real reply to the
 * game.
 */
#include <future>

#include "catalog/TalkContentsData.h"
#include "desktop/CurlHttp.h"
#include "engine/Label.h"
#include "menus/MenuFixture.h"
#include "menus/help/HelpPages.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "story/OptionsPanel.h"
#include "support/LoopbackServer.h"
#include "toolkit/Screen.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Options = MenuFixture;

TEST_F(Options, EverySettingSurvivesARestart) {
    // The battle speed has to be bought before its control can be set.
    env().boughtContents.insert(ContentId::BattleSpeed);
    game->goTo(SceneId::Option);
    // `across` is a share of the control's width: 0.25 sets a slider to about a quarter and picks
    // a choice in the left half of a row.
    const auto tapControl = [this](OptionsPanel::Row row, float across) {
        const engine::Rect box = game->all<OptionsPanel>().at(0)->control(row)->boxInScene();
        game->tap({box.x + box.width * across, box.center().y});
    };
    using enum OptionsPanel::Row;
    for (const auto row : {MusicVolume, EffectVolume, MessageSpeed, AutoSpeed, TapEffect}) tapControl(row, 0.25f);
    for (const auto row : {Skipping, BattleDifficulty, BattleSpeed}) tapControl(row, 0.75f);
    game->pressBack();

    launch();
    for (const float slider : {env().bgmVolume, env().seVolume, env().messageSpeed, env().autoTextSpeed}) {
        EXPECT_NEAR(slider, 0.25, 0.06);
    }
    EXPECT_EQ(env().tapEffectMode, TapEffectMode::Swipe);
    EXPECT_EQ(env().skipMode, SkipMode::ReadOnly);
    EXPECT_EQ(env().battleDifficulty, Difficulty::Normal);
    EXPECT_EQ(env().battleSpeed, 1.5f);
}

using Collection = MenuFixture;

TEST_F(Collection, TwoTapsInARowReplayAnEnding) {
    env().collectionStories = {StoryId::GoodEnding};
    game->goTo(SceneId::Collect);
    EXPECT_FALSE(game->shows(TalkContentsData::getStoryTitle(StoryId::NormalEnding)));
    // The tap on the other row starts the count afresh, so the third tap just marks the first row
    // again and asks nothing. The fourth is the second in a row there and opens the question.
    for (const float y : {475.f, 512.f, 475.f}) game->tapAt(100, y);
    EXPECT_TRUE(game->shows(TalkContentsData::getStoryDescription(StoryId::GoodEnding)));
    EXPECT_FALSE(Screen::popupOpen());
    game->tapAt(100, 475);
    answer("yes");
    ASSERT_TRUE(game->waitForScene(SceneId::GameStory));
    EXPECT_TRUE(env().replayMode);
    EXPECT_EQ(env().storyId, StoryId::GoodEnding);
}

TEST_F(Collection, TheReplayQuestionKeepsItsQuestionMarkOnItsLine) {
    env().collectionStories = {StoryId::GoodEnding};
    game->goTo(SceneId::Collect);
    for (int tap = 0; tap < 2; ++tap) game->tapAt(100, 475);
    ASSERT_TRUE(game->waitForText("再生しますか"));
    // The title, the question and the note, with a blank line between each two.
    EXPECT_EQ(game->label("再生しますか")->lineCount(), 5);
}

TEST_F(Collection, TheSoundRoomSavesItsFavouritesAndHidesThePagesButtons) {
    env().boughtContents.insert(ContentId::SoundRoom);
    game->goTo(SceneId::Collect);
    game->tapButton("sound_room.png");
    // Favourites are numbered up to 18, so 21 steps forward are enough to arrive at the end of the
    // list.
    for (int i = 0; i < 21; ++i) game->tapAt(600, 420);
    EXPECT_EQ(game->audio.music(), music::setting);
    game->tapAt(600, 250);
    // One step back lies between the two choices, which is why the favourites found after the
    // restart are 18 and 17.
    game->tapAt(200, 420);
    game->tapAt(675, 150);
    game->tapAt(712, 150);
    // Enough steps back to pass the start of the list, where no music plays.
    for (int i = 0; i < 20; ++i) game->tapAt(200, 420);
    EXPECT_EQ(game->audio.music(), "");
    // Back closes the sound room alone and leaves the collection open.
    game->pressBack();
    EXPECT_EQ(env().sceneId, SceneId::Collect);

    launch();
    EXPECT_EQ(env().favouriteAttackBgm, 18);
    EXPECT_EQ(env().favouriteDefenceBgm, 17);
}

class HowToPlay : public MenuFixture {
protected:
    // `server` is a member, so it is already built when this body asks for its address.
    HowToPlay() {
        launch({.webServer = server.url(), .webSite = "http://site.test/", .supportAddress = "help@pellucor.test"});
        game->goTo(SceneId::Help);
    }

    /// Back when negative.
    void turn(int pages) {
        for (int i = 0; i < std::abs(pages); ++i) game->tapAt(pages > 0 ? 700 : 100, 300);
    }

    void upload() {
        // Expects to start on the first page and turns to the one with index 9, where the address
        // is. No popup may be open before any of the nine taps, so eight are not enough to bring
        // the question.
        turn(9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_FALSE(Screen::popupOpen());
            game->tapAt(400, 70);
        }
        answer("yes");
    }

    const LoopbackServer server{{LoopbackServer::Reply{}}};
};

TEST_F(HowToPlay, NoRowLeavesThePageOrRunsIntoAnother) {
    // Two rows closer than a space read as one.
    constexpr float gap = 10;
    // The step also runs after the last page, so one turn goes past the end. The checks after the
    // loop expect the hidden page to be still there.
    for (int page = 0; page <= lastHelpPage; ++page, turn(1)) {
        std::vector<engine::Rect> taken;
        for (const engine::Label* label : game->all<engine::Label>()) {
            const engine::Rect text = label->boxInScene();
            const engine::Rect box{text.x, text.y, text.width + gap, text.height};
            EXPECT_LE(box.maxX(), game->inLayout({790, 0}).x) << label->text();
            for (const engine::Rect& other : taken) EXPECT_TRUE(box.intersection(other).empty()) << label->text();
            taken.push_back(box);
        }
        // Pages are counted from 0, so the one before the last has index 10 and reads 11/11.
        if (page == lastHelpPage - 1) {
            EXPECT_TRUE(game->shows("11/11"));
        }
    }
    // The hidden page is past the count.
    EXPECT_TRUE(game->shows("隠しページ"));
    EXPECT_FALSE(game->shows("12/11"));
}

TEST_F(HowToPlay, ALinkOpensItsPageAndTurnsNone) {
    game->tapLabel("プライバシーポリシー");
    EXPECT_THAT(game->shell.urls, ElementsAre(EndsWith("page=PrivacyPolicy")));
    // Taps on this page can also turn it, so the link has to take its tap for itself.
    EXPECT_TRUE(game->shows("このゲームについて"));
}

TEST_F(HowToPlay, SpeaksOnlyOfServicesThatAreThere) {
    struct Case {
        int page;
        std::string_view text;
    };
    constexpr Case offers[] = {{0, "外部広告"},
                               {0, "それでも受け取れない場合"},
                               {0, "プライバシーポリシー"},
                               {9, "お問い合わせ"},
                               {9, "公式サイト"},
                               {9, "  help@pellucor.test"},
                               {10, "サイトへ"}};
    // The same texts are looked for twice: a bare launch must show none of them, and a configured
    // one must show them all.
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "configured" : "bare");
        if (configured) {
            launch({.webSite = "http://site.test/", .supportAddress = "help@pellucor.test"}, /*offerWall=*/true);
        } else {
            launch();
        }
        game->goTo(SceneId::Help);
        int page = 0;
        for (const auto& [onPage, text] : offers) {
            // turn() takes a difference, so the cases go from page 0 to 9 to 10 without going back
            // to the start.
            turn(onPage - page);
            page = onPage;
            EXPECT_EQ(game->shows(text), configured) << text;
        }
    }
    // Every link that is shown leads somewhere.
    turn(-10);
    game->tapLabel("それでも受け取れない場合");
    EXPECT_THAT(game->shell.urls, ElementsAre(EndsWith("page=SupportTapjoy")));
}

TEST_F(HowToPlay, NineTapsOnTheAddressUploadTheRecords) {
    ConfigDataManager::Save(SaveKind::Common);
    upload();
    ASSERT_EQ(game->http.requests.size(), 1);
    // This turn must do nothing while the upload runs. Had it counted, the later turn would reach
    // the hidden page and not 11/11.
    turn(1);

    // The callback fills the promise, and get() waits for it. The promise is declared before the
    // network, so it is destroyed later and outlives a callback that still refers to it.
    std::promise<engine::HttpResponse> reply;
    desktop::CurlHttp network(std::chrono::minutes(1));
    network.post(game->http.requests[0], [&](engine::HttpResponse response) { reply.set_value(std::move(response)); });
    game->http.answer(reply.get_future().get());
    EXPECT_THAT(server.requests().at(0).head, testing::StartsWith("POST /save/savedata.php "));
    EXPECT_EQ(server.requests().at(0).body, ConfigDataManager::GetUserSharedUserDefault());
    ASSERT_TRUE(game->waitForText("データを送信しました"));
    answer("ok");
    turn(1);
    EXPECT_TRUE(game->shows("11/11"));
}

TEST_F(HowToPlay, AFailedUploadSaysSoAndFreesThePage) {
    upload();
    game->http.answer({.succeeded = false});
    ASSERT_TRUE(game->waitForText("データを送信できませんでした"));
    answer("ok");
    turn(1);
    EXPECT_FALSE(Screen::popupOpen());
    EXPECT_TRUE(game->shows("11/11"));
}

TEST_F(HowToPlay, AReplyAfterLeavingIsDropped) {
    upload();
    game->pressBack();
    // The page that asked is being left when the reply comes, so no message may open over the
    // title.
    game->http.answer({.succeeded = true});
    ASSERT_TRUE(game->waitForScene(SceneId::Title));
    EXPECT_FALSE(Screen::popupOpen());
}

}  // namespace
