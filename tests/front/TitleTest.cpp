/*
 * Plays the title screen in a whole game: its menu, popups, rewards, offers, developer buttons and
 * the start of a new game. TitleGame loads the common records, lets the test alter the
 * environment, and only then opens the title, so popups and offers are already decided when the
 * test body begins. Tests about restarts build several games in turn from one setup, whose shared
 * store is all that carries over between them.
 */
#include "front/Title.h"

#include <gmock/gmock.h>

#include "front/Rewards.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "support/TestGame.h"
#include "toolkit/Overlays.h"
#include "units/Character.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A game whose title has settled. `prepare` runs between the loading of the records and the building of the title.
class TitleGame : public TestGame {
public:
    explicit TitleGame(const std::function<void(GameEnv_t&)>& prepare = {}, TestSetup setup = {})
        : TestGame(std::move(setup)) {
        // Loaded first, since loading afterwards could overwrite what prepare sets; the title is
        // built last and finds both.
        ConfigDataManager::Load(LoadKind::Common);
        if (prepare) prepare(*pGameEnv);
        goTo(SceneId::Title);
        wait(1.5f);
    }

    void answer(std::string_view picture) {
        wait(0.3f);
        tapButton(picture);
    }
};

void unlockOffers(GameEnv_t& env) {
    env.collectionStories = {StoryId::FirstDreamAfter, StoryId::FifthDreamAfter};
    env.movieBonusEnabled = env.offerMovieBonus = true;
}

/// A phone's services, with every address set.
TestSetup onAPhone(std::shared_ptr<engine::SettingsStore> store = {}) {
    return {.store = std::move(store),
            .settings = {.storePage = "https://store.test/",
                         .accountPage = "https://account.test/",
                         .accountHandle = "@pellucor"},
            .offerWall = true};
}

}  // namespace

TEST(Title, EachEntryRequestsItsScene) {
    using enum SceneId;
    for (const auto& [entry, scene] : {std::pair{"start", GameStory},
                                       {"continue", Load},
                                       {"info", Collect},
                                       {"option", Option},
                                       {"help", Help},
                                       {"shop", PaymentShop}}) {
        SCOPED_TRACE(entry);
        TitleGame game;
        game.tapButton("title_menu_" + std::string(entry) + ".png");
        EXPECT_EQ(pGameEnv->sceneId, scene);
        EXPECT_THAT(game.audio.takeEffects(), Contains(sound::decide));
        EXPECT_EQ(game.ads.calls.back(), "hide smart_ad");
    }
}

TEST(Title, BackQuitsButNeverAGameThatIsStartedAfterIt) {
    {
        TitleGame game;
        game.pressBack();
        EXPECT_TRUE(game.runtime().quitRequested());
    }
    TitleGame game;
    // Without a ready advertisement the quit stays pending. It must not outlive the change of
    // scene, or the return to the foreground would end a running game.
    game.ads.ready = false;
    game.pressBack();
    game.goTo(SceneId::GameOver);
    game.runtime().enterBackground();
    game.runtime().enterForeground();
    EXPECT_FALSE(game.runtime().quitRequested());
}

TEST(Title, NothingBeneathAnswersUntilTheLastPopupIsClosed) {
    TitleGame game(
        [](GameEnv_t& env) {
            unlockOffers(env);
            // Amounts of 1, 10 and 100 add up to 111 only if each is paid exactly once; the last
            // kind is made from a bare number and still pays.
            env.pendingRewards = {{RewardKind::OfferWall, 1}, {RewardKind::Review, 10}, {RewardKind{9}, 100}};
        },
        onAPhone());
    // Everything is paid, with a single fanfare, before the first popup is closed; the popups then
    // come in reverse order, 100 first.
    EXPECT_EQ(pGameEnv->paymentMoney, 111);
    EXPECT_THAT(game.audio.takeEffects(), ElementsAre(sound::fanfare));
    for (const char* message : {"夢の欠片を100個GET", "10個プレゼント", "ボーナスで\n夢の欠片を1個"}) {
        for (const char* button : {"title_menu_start.png", "map_tip.png", "offer_wall.png"}) game.tapButton(button);
        game.tap(*game.sprite("title_follow.png"));
        EXPECT_TRUE(game.shows(message));
        game.answer("pop_ok.png");
        EXPECT_FALSE(game.shows(message));
    }
    EXPECT_EQ(pGameEnv->sceneId, SceneId::Title);
    EXPECT_FALSE(Screen::popupOpen());
    // Connecting is the title's own call; a tap that got through to the offer wall's button would
    // add another.
    EXPECT_THAT(game.activity.calls, ElementsAre(engine::Activity::Call::ConnectOfferWall));
    EXPECT_TRUE(game.shows("夢の欠片×111"));
}

TEST(Title, ShowsMessagesOneAtATimeNewestFirst) {
    TitleGame game([](GameEnv_t& env) { env.pendingMessages = {"older", "newer"}; });
    EXPECT_TRUE(game.shows("newer"));
    // The list is worked off from its end, and the next message opens only when the one before is
    // closed.
    EXPECT_FALSE(game.shows("older"));
    game.answer("pop_ok.png");
    EXPECT_TRUE(game.waitForText("older", 1));
}

TEST(Title, TheLogoComesInBehindAMessage) {
    TitleGame game([](GameEnv_t& env) { env.pendingMessages = {"a message"}; });
    ASSERT_TRUE(Screen::popupOpen());
    // It gains 75 of its 255 a second, and so is whole within four seconds.
    game.wait(4);
    const engine::Sprite* logo = game.sprite("title_logo.png");
    ASSERT_TRUE(logo);
    // The fade is read from the logo's parent, and it has to finish although the popup is never
    // closed.
    EXPECT_EQ(logo->parent()->opacity(), engine::opaque);
}

TEST(Title, TheFollowRewardIsPaidOnceAcrossRestarts) {
    const TestSetup setup = onAPhone(std::make_shared<MemoryStore>());
    {
        TitleGame game(unlockOffers, setup);
        game.tap(*game.sprite("title_follow.png"));
        game.answer("pop_yes.png");
        // The follow is already on record though nothing is paid, so the next start has to pay it.
        ASSERT_EQ(pGameEnv->paymentMoney, 0) << "The game is closed before the reward is paid";
    }
    // The first restart pays and announces the 5; the second finds it paid and stays quiet.
    // Following again still fills the clipboard but pays nothing, and the three seconds give a
    // second payment time to show.
    for (const bool announced : {true, false}) {
        TitleGame game(unlockOffers, setup);
        EXPECT_EQ(pGameEnv->paymentMoney, 5);
        ASSERT_EQ(Screen::popupOpen(), announced);
        if (announced) game.answer("pop_ok.png");
        game.tap(*game.sprite("title_follow_none.png"));
        game.answer("pop_yes.png");
        game.wait(3);
        EXPECT_THAT(game.activity.clipboard, testing::EndsWith("#Pellucor"));
        EXPECT_EQ(pGameEnv->paymentMoney, 5);
    }
}

TEST(Title, AsksForAReviewOnlyMidGameAndOnlyUntilOneIsGiven) {
    const TestSetup setup = onAPhone(std::make_shared<MemoryStore>());
    const std::set<int> midGame{StoryId::FifthDreamAfter};
    const std::set<int> finished{StoryId::FifthDreamAfter, StoryId::NormalEnding};
    // The order matters: the third case gives the review, which the store remembers, so the
    // fourth, with the same stories, is not asked.
    for (const auto& [stories, asked] :
         {std::pair{std::set<int>{}, false}, {finished, false}, {midGame, true}, {midGame, false}}) {
        TitleGame game(
            [&stories = stories](GameEnv_t& env) {
                env.collectionStories = stories;
                env.reviewPopupPending = true;
            },
            setup);
        ASSERT_EQ(game.shows("評価してください"), asked);
        if (!asked) continue;
        game.answer("pop_yes.png");
        EXPECT_TRUE(game.waitForText("レビュー\nありがとう", 3));
        EXPECT_EQ(pGameEnv->paymentMoney, 10);
    }
}

TEST(Title, TheVideoIsOfferedOnceAndItsRewardDoesNotBringItBack) {
    TitleGame game(
        [](GameEnv_t& env) {
            unlockOffers(env);
            // Leaves a system record from before the video was taken; the reward must not bring
            // that state back.
            ConfigDataManager::Save(SaveKind::System);
        },
        onAPhone());
    game.tapButton("map_tip.png");
    game.answer("pop_yes.png");
    EXPECT_FALSE(game.button("map_tip.png"));
    game.runtime().executeCpp(7);
    EXPECT_TRUE(game.waitForText("7個GET", 3));
    EXPECT_FALSE(pGameEnv->movieBonusEnabled);
}

TEST(Title, OffersNothingThatWouldLeadToAnAbsentService) {
    const auto offered = [](TitleGame& game) {
        return std::vector<bool>{game.button("map_tip.png") != nullptr, game.button("offer_wall.png") != nullptr,
                                 game.sprite("title_follow.png") != nullptr, game.shows("評価してください")};
    };
    const auto midGame = [](GameEnv_t& env) {
        unlockOffers(env);
        env.reviewPopupPending = true;
    };
    {
        // The player qualifies for all four offers here, so only the lack of addresses and of an
        // offer wall holds them back.
        TitleGame bare(midGame);
        EXPECT_THAT(offered(bare), ElementsAre(false, false, false, false));
        EXPECT_THAT(bare.activity.calls, testing::IsEmpty());
        bare.tapAt(730, 485);
        EXPECT_FALSE(Screen::popupOpen());
    }
    TitleGame onPhone(midGame, onAPhone());
    EXPECT_THAT(offered(onPhone), ElementsAre(true, true, true, true));
}

TEST(Title, TheOfferWallsSpinnerGoesWhenThePlayerComesBack) {
    TitleGame game(unlockOffers, onAPhone());
    game.tapButton("offer_wall.png");
    EXPECT_EQ(game.activity.calls.back(), engine::Activity::Call::ShowOfferWall);
    EXPECT_FALSE(Util::IsProgressing());
}

TEST(Title, TheDevelopersDownloadAsksFirstAndTakesEffectOnlyWhenItHoldsARecord) {
    TitleGame game({}, {.settings = {.debug = true, .webServer = "http://server.invalid"}});
    pGameEnv->paymentMoney = 321;
    ConfigDataManager::Save(SaveKind::Common);
    // Exported while the balance is 321; saving 1 afterwards makes an import visible as a change
    // back.
    const std::string records = ConfigDataManager::GetUserSharedUserDefault();
    pGameEnv->paymentMoney = 1;
    ConfigDataManager::Save(SaveKind::Common);

    game.tapButton("title_debug5.png");
    ASSERT_TRUE(game.waitForText("すべてのセーブデータを"));
    game.answer("pop_no.png");
    EXPECT_TRUE(game.http.requests.empty());
    // Empties the list, so the loop hears only its own sounds.
    game.audio.takeEffects();

    // Good records in a failed reply and cut text in a good one both leave the game as it was; the
    // successful import comes last because the balance stays changed after it.
    for (const auto& [response, imported] : {std::pair{engine::HttpResponse{false, records}, false},
                                             {{true, "<d_syd>cut short"}, false},
                                             {{true, records}, true}}) {
        game.tapButton("title_debug5.png");
        game.answer("pop_yes.png");
        game.http.answer(response);
        game.step();
        EXPECT_THAT(game.audio.takeEffects(), ElementsAre(sound::decide, imported ? sound::levelUp : sound::incorrect));
        EXPECT_EQ(pGameEnv->paymentMoney, imported ? 321 : 1);
        EXPECT_EQ(pGameEnv->quitOnResume, imported);
    }
}

TEST(Title, TheDevelopersWayIntoTownBringsAParty) {
    TitleGame game({}, {.settings = {.debug = true}});
    game.tapButton("title_debug2.png");
    for (const auto& hero : pGameEnv->playerCharacters) EXPECT_TRUE(hero && hero->released);
}

TEST(OnceOnlyReward, IsPaidOncePerPlayThroughEvenAcrossARestart) {
    const TestSetup setup{.store = std::make_shared<MemoryStore>()};
    for (const auto& [playId, paid, balance] : {std::tuple{1, true, 5}, {1, false, 5}, {2, true, 10}}) {
        TitleGame game({}, setup);
        pGameEnv->playId = playId;
        // The second number is the amount. Play 1 is paid 5 once, a restart of the same play adds
        // nothing, and play 2 is paid again, which makes 10. The test itself saves nothing in
        // between.
        EXPECT_EQ(Util::addPaymentMoney(7, 5, /*force=*/false), paid);
        EXPECT_EQ(pGameEnv->paymentMoney, balance);
    }
}

TEST(NewGame, StartsTheStoryAfreshAndKeepsBelongings) {
    for (const bool plus : {false, true}) {
        SCOPED_TRACE(plus);
        TitleGame game;
        GameEnv_t& env = *pGameEnv;
        // This first start only provides a party and a state to alter; the second start, below, is
        // the one being tested.
        Title::GameStartExe(/*newGamePlus=*/false);
        const auto veteran = env.playerCharacters[4];
        veteran->released = veteran->incapacitatedOnce = true;
        env.storyId = StoryId::TrueEnding;
        env.passedStories = env.everPassedStories = {StoryId::FirstDay};
        env.scenarioFlags = {"flag"};
        env.items = {{1, 2}};
        // Fills the only open slot, so a plain new game is left with none, while new game plus
        // stays on slot 0.
        ASSERT_TRUE(ConfigDataManager::Save(SaveKind::Slot, 0));

        Title::GameStartExe(plus);
        EXPECT_EQ(env.storyId, StoryId::Prologue);
        EXPECT_TRUE(env.passedStories.empty() && env.scenarioFlags.empty());
        EXPECT_FALSE(env.everPassedStories.empty() || env.items.empty());
        EXPECT_EQ(env.clearCount, plus ? 1 : 0);
        EXPECT_EQ(env.currentSaveSlot, plus ? 0 : ConfigDataManager::noSlot) << "The only open slot is taken";
        // New game plus keeps the same character object and resets its flags; a plain start makes
        // a new one.
        EXPECT_EQ(env.playerCharacters[4] == veteran, plus);
        // The party is stored in unit order from Sota on, without gaps.
        for (int unit = UnitId::Sota; const auto& hero : env.playerCharacters) {
            EXPECT_EQ(hero->characterId, unit++);
            EXPECT_FALSE(hero->released || hero->incapacitatedOnce);
        }
    }
}
