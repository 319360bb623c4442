/*
 * Checks the status screen and the pages that open from it: the character sheet, the item list,
 * the exchange and the scenario chart. A test sets up env(), enters the screen through open() or
 * openExchange(), taps by label, picture or layout position, and then looks at mode(), the shown
 * texts and the boxes of what is drawn. Tapped points and boxes are in scene coordinates, while
 * tapAt() takes layout positions, so fixed positions pass through inLayout() before the two are
 * compared. Two plain tests call radarOutline() and mainLinePosition() without starting a game.
 */
#include "menus/status/Status.h"

#include "catalog/ItemData.h"
#include "catalog/SkillData.h"
#include "catalog/TalkContentsData.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "menus/MenuFixture.h"
#include "menus/status/ChartPlan.h"
#include "menus/status/Radar.h"
#include "persistence/ConfigDataManager.h"
#include "state/WorldClock.h"
#include "toolkit/Layout.h"
#include "toolkit/ScrollBarView.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

class StatusScreen : public MenuFixture {
protected:
    // Passes through Option first, so that a repeated call leaves the Status scene and enters it
    // again with the values set since. An empty button name stays on the main page.
    void open(std::string_view button = {}) {
        game->goTo(SceneId::Option);
        openFrom(SceneId::GameStoryMap, SceneId::Status);
        if (!button.empty()) game->tapButton(button);
    }

    // Marks the tutorial as already shown, because it would otherwise open over the exchange and
    // take the first taps.
    void openExchange(int fragments) {
        env().paymentMoney = fragments;
        env().shownTutorials.insert(Tutorial::ItemExchange);
        open("itemshop.png");
    }

    // Row 0 lies at y 510 and each further row 38 lower, so row 4 is tapped at 358.
    void tapExchangeRow(int row) { game->tapAt(300, static_cast<float>(510 - 38 * row)); }
    static StatusMode mode() { return Screen::current<Status>()->mode(); }

    /// The sheet's standing portrait, which is the only picture of its size there.
    engine::Sprite* portrait() const {
        // Returns the first match or null. Callers ask again after each tap that changes the
        // picture, as the sprite or its texture may be another one by then.
        for (engine::Sprite* sprite : game->all<engine::Sprite>()) {
            if (sprite->texture() && sprite->texture()->path.ends_with(".png") &&
                sprite->texture()->path.find("/character") != std::string::npos)
                return sprite;
        }
        return nullptr;
    }

    /// The box in the layout of what the sprite's picture has inked, once a frame has been drawn.
    engine::Rect inkedBox(const engine::Sprite& sprite) {
        game->render();
        const engine::Texture& picture = *sprite.texture();
        // Both start far outside the layout and the wrong way round, so that the first corner
        // replaces them. With nothing inked they stay so, and the box comes out with y at nine
        // times the layout's height, which the check for 140 rejects.
        engine::Vec2 low{LayoutSize.width * 9, LayoutSize.height * 9};
        engine::Vec2 high = low * -1;
        for (const engine::Rect& inked : picture.inked) {
            // Inked boxes count y downwards from the picture's top and toScene() counts it
            // upwards, hence the subtraction from the height. Two opposite corners are enough for
            // a sprite that is not tilted, and min and max put them in order if it is mirrored.
            const engine::Vec2 corners[] = {{inked.x, picture.size.height - inked.y},
                                            {inked.maxX(), picture.size.height - inked.maxY()}};
            for (const engine::Vec2 corner : corners) {
                const engine::Vec2 point = Util::toLayout(sprite.toScene(corner));
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(StatusScreen, TheCalendarIsTickedFromTheFourthEvening) {
    struct Case {
        WorldDate date;
        bool ticked;
    };
    // The tick is not a plain threshold: it is missing at 20:39, there at 20:40, gone again at
    // 21:10 and back on day 5. A condition such as "from 20:40 on day 4" would fail the third
    // case.
    for (const auto& [date, ticked] :
         {Case{{.day = 4, .hour = 20, .minute = 39}, false}, Case{{.day = 4, .hour = 20, .minute = 40}, true},
          Case{{.day = 4, .hour = 21, .minute = 10}, false}, Case{{.day = 5}, true}}) {
        env().worldTime = composeWorldTime(date);
        open();
        EXPECT_EQ(game->sprite("check.png") != nullptr, ticked) << date.hour << ":" << date.minute;
    }
}

TEST_F(StatusScreen, ADeveloperJumpsToADayThatHasAStory) {
    env().debugMode = true;
    env().storyId = 12;
    open();
    for (const auto& [x, halfDay, story] : {std::tuple{335.f, 1, 2}, {480.f, 7, 12}}) {
        // The first tap picks a day. In debug mode the chart button then asks about the jump, and
        // the mode stays Main because the chart itself does not open.
        game->tapAt(x, 175);
        game->tapButton("scenario_chart.png");
        answer("yes");
        EXPECT_EQ(mode(), StatusMode::Main);
        EXPECT_EQ(env().halfDayCount, halfDay);
        EXPECT_EQ(env().storyId, story);
    }
    // The date has to follow the jump: with two half days to a day, half day 7 is the first half
    // of day 4.
    EXPECT_EQ(Util::getWorldTimeDay(), 4);
}

TEST_F(StatusScreen, ALargeBalanceStaysOnTheScreen) {
    // Boxes are in scene coordinates, so the layout's x of 800 is converted before it is compared
    // with them.
    const float rightEdge = game->inLayout({800, 0}).x;
    for (const int balance : {56, 9999, 1234567}) {
        env().paymentMoney = balance;
        open();
        const engine::Label* label = game->label(std::to_string(balance));
        ASSERT_NE(label, nullptr) << balance;
        EXPECT_LE(label->boxInScene().maxX(), rightEdge) << balance;
        // A short balance keeps its usual scale of 0.75, so making room for a long one must not
        // shrink them all.
        if (balance == 56) {
            EXPECT_FLOAT_EQ(label->scale().x, 0.75f);
        }
    }
}

TEST_F(StatusScreen, TheSheetExplainsALineAndEndsAReaction) {
    Character& hero = *Util::findPlayerCharacter(UnitId::Kanae);
    hero.mapSkillIds[1] = 143;
    open();
    game->tapLabel(hero.displayName);
    // Counted on the open sheet before anything is tapped, as the measure for what may be left
    // once the reaction has ended.
    const std::size_t plainSprites = game->all<engine::Sprite>().size();
    // Tap effects would add sprites of their own and spoil the count. The fixed random value 1
    // picks the reaction text at TapReaction + 1, which is expected below.
    env().tapEffectMode = TapEffectMode::None;
    game->random.fixed = 1;
    const engine::Sprite* picture = portrait();
    ASSERT_TRUE(picture);
    // faceFocus is measured from the top of the picture, so y is turned over before toScene().
    const engine::Vec2 face = picture->toScene({hero.faceFocus.x, picture->contentSize().height - hero.faceFocus.y});
    for (int i = 0; i < 10; ++i) game->tap(face);
    EXPECT_TRUE(game->shows(hero.unitTexts[UnitText::TapReaction + 1]));

    game->tapLabel(SkillData::getSkillName(143));
    EXPECT_TRUE(game->shows("効果タイプ:\n【マップ専用スキル】"));
    // Choosing a line of the sheet ends the reaction, so its sprites must be gone again.
    EXPECT_LE(game->all<engine::Sprite>().size(), plainSprites);
    // The finger goes down on one line and is dragged to a lower one, whose explanation must
    // replace the first.
    game->drag(game->inLayout({100, 485}), game->inLayout({100, 360}));
    EXPECT_TRUE(game->shows("素早さです"));
    game->pressBack();
    EXPECT_EQ(mode(), StatusMode::Main);
}

TEST_F(StatusScreen, EveryPortraitOfTheSheetStandsWholeInTheLayout) {
    for (std::size_t slot = 0; slot < env().playerCharacters.size(); ++slot) {
        Character& hero = *env().playerCharacters[slot];
        // A character has to be released before the main page offers the name that is tapped next.
        hero.released = true;
        open();
        game->tapLabel(hero.displayName);
        // Characters in slots 5 and 7 have six pictures and the others five. Each tap at the end
        // of the loop brings the next one, so a wrong count would leave a picture unchecked or
        // look at one twice.
        const int pictures = slot == 5 || slot == 7 ? 6 : 5;
        for (int picture = 1; picture <= pictures; ++picture) {
            const engine::Sprite* shown = portrait();
            ASSERT_TRUE(shown) << hero.displayName;
            const engine::Rect box = inkedBox(*shown);
            EXPECT_GE(box.x, 0) << shown->texture()->path;
            EXPECT_LE(box.maxX(), LayoutSize.width) << shown->texture()->path;
            EXPECT_LE(box.maxY(), LayoutSize.height) << shown->texture()->path;
            // On the top edge of the description's box, clear of its text and of the back button.
            EXPECT_NEAR(box.y, 140, 1) << shown->texture()->path << " stands on the description's box";
            // Below the face, where no line or figure lies.
            game->tap(shown->toScene({shown->contentSize().width / 2, 300}));
        }
    }
}

TEST_F(StatusScreen, TheItemListDimsTheMainPageAndHoldsItsLongestDescriptionInItsWindow) {
    env().items = {{17, 1}};
    open();
    // Over the main page's back button, which waits behind the list until it closes.
    const engine::Vec2 back = game->button("back_button.png")->boxInScene().center();
    game->tapButton("item_button.png");
    const engine::Label* text = game->label(ItemData::getDescription(17));
    const engine::Sprite* window = game->sprite("Image/window.png");
    ASSERT_TRUE(text && window);
    const engine::Rect inside = window->boxInScene();
    EXPECT_GT(text->boxInScene().x, inside.x);
    EXPECT_LT(text->boxInScene().maxX(), inside.maxX());
    const auto sprites = game->all<engine::Sprite>();
    // Looks for a black sprite that lies over the back button's place at exactly the final
    // opacity; one that is still fading or covers just the window does not count.
    EXPECT_TRUE(std::ranges::any_of(sprites, [&](const engine::Sprite* sprite) {
        return sprite->texture() && sprite->texture()->path == blackPicture && sprite->opacity() == dimmedOpacity &&
               sprite->boxInScene().contains(back);
    }));
}

TEST(Radar, AStatReachesTheRimAt350AndSpeedAt100) {
    // HpMax of 999 is far past 350 and still stops at the rim, 96 from the centre. Ap of 175 is
    // half of 350 and gives x 48, and Qp of 50 is half of 100 and gives a length of 48, each half
    // of 96.
    const auto outline = radarOutline({.HpMax = 999, .Ap = 175, .Qp = 50});
    EXPECT_EQ(outline[0], engine::Vec2(0, 96));
    EXPECT_FLOAT_EQ(outline[2].x, 48);
    EXPECT_FLOAT_EQ(outline[2].y, 8);
    EXPECT_FLOAT_EQ(outline[4].length(), 48);
}

TEST_F(StatusScreen, TheItemListDescribesARowAndClosesAtItsButton) {
    env().items = {{2, 1}, {5, 3}};
    open("item_button.png");
    // The first item is described as soon as the list opens, before a row is tapped.
    EXPECT_TRUE(game->shows(ItemData::getDescription(2)));
    game->tapLabel(ItemData::getName(5));
    EXPECT_TRUE(game->shows(ItemData::getDescription(5)));
    expectBarOver(ItemData::getName(5));
    // The back key leaves the list open; it closes at its own button.
    game->pressBack();
    EXPECT_EQ(mode(), StatusMode::Items);
    const engine::Sprite* close = game->sprite("close_button.png");
    const engine::Label* balance = game->label("夢の欠片");
    ASSERT_TRUE(balance);
    EXPECT_TRUE(close->boxInScene().intersection(balance->boxInScene()).empty());
    game->tap(*close);
    EXPECT_EQ(mode(), StatusMode::Main);
    EXPECT_FALSE(game->shows("×3個"));
}

TEST_F(StatusScreen, TheItemListTakesEveryTapBesideItsFrame) {
    env().items = {{2, 1}};
    open();
    // The centres are taken while the main page is in front, since the same points are tapped
    // again once the list covers it.
    const auto centreOf = [&](std::string_view picture) { return game->button(picture)->boxInScene().center(); };
    const engine::Vec2 beside[] = {centreOf("back_button.png"), centreOf("scenario_chart.png"),
                                   centreOf("itemshop.png"), centreOf("item_button.png")};
    game->tapButton("item_button.png");
    for (const engine::Vec2 point : beside) {
        game->tap(point);
        EXPECT_EQ(pGameEnv->sceneId, SceneId::Status);
        EXPECT_EQ(mode(), StatusMode::Items) << point.x << ", " << point.y;
        EXPECT_TRUE(game->shows(ItemData::getDescription(2)));
    }
    game->tap(*game->sprite("close_button.png"));
    EXPECT_EQ(mode(), StatusMode::Main);
    // Closed, it gives the page its buttons back.
    game->tap(beside[1]);
    EXPECT_EQ(mode(), StatusMode::Chart);
    EXPECT_FALSE(game->shows("×1個"));
}

TEST_F(StatusScreen, EachExchangeIsPaidOnceAndSaved) {
    openExchange(200);
    for (int row = 0; row < 5; ++row) {
        // Refusing leaves the row free to be asked for again. The tap on the next row comes while
        // the question is open and must not change what is bought; for row 4 the next is row 0, as
        // (4 + 1) % 5 is 0.
        tapExchangeRow(row);
        answer("no");
        tapExchangeRow(row);
        tapExchangeRow((row + 1) % 5);
        answer("yes");
        EXPECT_FALSE(Screen::popupOpen());
    }
    game->pressBack();
    EXPECT_TRUE(game->shows("夢の欠片×45"));

    launch();
    // The test never calls Save, so finding the five items in slot 0 proves that the exchange
    // wrote them there itself. The five rows together cost 200 - 45 = 155.
    ASSERT_TRUE(ConfigDataManager::Load(LoadKind::Slot, 0));
    EXPECT_EQ(env().items, (std::map<int, int>{{4, 1}, {8, 1}, {12, 1}, {16, 1}, {17, 1}}));
    EXPECT_EQ(env().paymentMoney, 45);
}

TEST_F(StatusScreen, TheExchangeMarksARowFromAboveAndPointsToAnOfferWallOnlyWhereThereIsOne) {
    for (const bool onAPhone : {false, true}) {
        launch({}, onAPhone);
        env().collectionStories = {StoryId::FirstDreamAfter};
        openExchange(0);
        EXPECT_EQ(game->button("offer_wall.png") != nullptr, onAPhone);
    }
    // The phone game from the last pass is still running here. With no fragments a row can be
    // marked all the same, and row 2 holds item 12.
    tapExchangeRow(2);
    expectBarOver(ItemData::getName(12));
}

TEST_F(StatusScreen, AnExchangeNeedsTheFragmentsAndWritesNoSlotOfAnotherGame) {
    // Without a current slot the purchase still counts in memory, but no slot may be written, as
    // it could belong to another game.
    env().currentSaveSlot = ConfigDataManager::noSlot;
    openExchange(20);
    // 20 fragments are too few for row 1 and enough for row 0, so the first question is a refusal
    // with "ok" and the second takes "yes".
    tapExchangeRow(1);
    answer("ok");
    tapExchangeRow(0);
    answer("yes");
    EXPECT_EQ(env().items, (std::map<int, int>{{4, 1}}));
    EXPECT_FALSE(ConfigDataManager::hasRecord(0));
}

TEST_F(StatusScreen, TheTutorialTakesOneTapForEachPage) {
    // Uses open() and not openExchange(), so that the tutorial appears. The back key must not turn
    // its page: one tap afterwards leads to page 2 of 2.
    open("itemshop.png");
    game->pressBack();
    game->tapAt(500, 400);
    EXPECT_TRUE(game->shows("2/2"));
    // The height of 400 is close to row 3, at 510 - 38 * 3 = 396. The tap that closes the tutorial
    // must not reach the list and open a question.
    game->tapAt(500, 400);
    EXPECT_FALSE(Util::isTutorialOpen());
    EXPECT_FALSE(Screen::popupOpen());
    EXPECT_EQ(mode(), StatusMode::Exchange);
}

TEST_F(StatusScreen, TheChartShowsWhatWasSeenAndDescribesOnlyWhatIsInView) {
    // Story 2 was passed in this run, so day 1 is white. Story 6 was passed only in an earlier
    // one, so day 2 is grey, and day 3 has no story in either set and is not named.
    env().passedStories = {2};
    env().everPassedStories = {2, 6, 22};
    open("scenario_chart.png");
    EXPECT_EQ(game->label("1日目")->color(), engine::white);
    EXPECT_EQ(game->label("2日目")->color(), (engine::Color{128, 128, 128}));
    EXPECT_FALSE(game->shows("3日目"));
    // Day 6 is on the chart but outside the view, so a tap at its place leaves the general text
    // standing.
    game->tapLabel("6日目");
    EXPECT_TRUE(game->shows("シナリオの進捗"));
    game->tapLabel("2日目");
    EXPECT_TRUE(game->shows(TalkContentsData::getStoryDescription(6)));

    // The cursor must not lie over the tapped panel, or a bright panel would look like a grey one.
    game->tapLabel("1日目");
    const engine::Vec2 tapped = game->label("1日目")->boxInScene().center();
    const engine::Sprite* topmost = nullptr;
    // The loop keeps the last match, because a later sprite lies over the earlier ones.
    for (const engine::Sprite* each : game->all<engine::Sprite>()) {
        if (each->texture()->path.ends_with("name_panel.png") && each->boxInScene().contains(tapped)) topmost = each;
    }
    ASSERT_NE(topmost, nullptr);
    EXPECT_EQ(topmost->color(), (engine::Color{24, 192, 192}));
}

TEST_F(StatusScreen, TheChartsBarsStayInTheMarginOfTheirFrameAtAnyZoom) {
    constexpr float margin = 10;
    open("scenario_chart.png");
    engine::ScrollView& view = *game->all<engine::ScrollView>().at(0);
    const engine::Rect inside = view.boxInScene();
    // The bars may use the 10 on either side of the view. The panels' area is drawn in by 1 on
    // each side, so that a bar which just touches the edge is not counted as crossing.
    const engine::Rect frame{inside.x - margin, inside.y, inside.width + 2 * margin, inside.height};
    const engine::Rect panels{inside.x + 1, inside.y + 1, inside.width - 2, inside.height - 2};
    for (const float notches : {0.f, -10.f}) {
        game->wheel(frame.center(), notches);
        // The second offset is far beyond the chart, to bring the view to its opposite end. The
        // bars are looked at after a step, in which they follow the view.
        for (const engine::Vec2 end : {engine::Vec2{0, 0}, engine::Vec2{-1e5f, -1e5f}}) {
            view.setOffset(end);
            game->step();
            for (const ScrollBarView* bar : game->all<ScrollBarView>()) {
                for (const auto& piece : bar->children()) {
                    const engine::Rect box = piece->boxInScene();
                    EXPECT_GE(box.x, frame.x - 1) << view.zoom();
                    EXPECT_LE(box.maxX(), frame.maxX() + 1) << view.zoom() << " at " << end.x;
                    EXPECT_TRUE(box.intersection(panels).empty()) << "crosses the panels at " << view.zoom();
                }
            }
        }
    }
}

TEST(Chart, ThePlayerStandsAtTheRunningDay) {
    // Stories with a place of their own keep it: 10 at half day 1 gives 10, while story 1 at the
    // same half day falls back to panel 2. Half days 0 and 24 lie outside the calendar and give 0.
    for (const auto& [story, halfDay, panel] : {std::tuple{133, 12, 22},
                                                {1, 1, 2},
                                                {41, 21, 38},
                                                {47, 22, 46},
                                                {1001, 1, 1001},
                                                {10, 1, 10},
                                                {1, 0, 0},
                                                {1, 24, 0}}) {
        EXPECT_EQ(mainLinePosition({.halfDayCount = halfDay, .storyId = story}), panel) << story << " " << halfDay;
    }
}

}  // namespace
