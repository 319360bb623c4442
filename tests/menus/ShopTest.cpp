/*
 * Plays through the fragment shop as a player would: a test puts a balance and collected stories
 * into env(), enters SceneId::PaymentShop, then scrolls, taps and answers popups, and checks
 * labels and state. The values go in before goTo, so that the scene is entered with them. Where
 * launch() follows a purchase, it starts the game again and shows what was stored, not just what
 * was held in memory.
 */
#include "catalog/ShopContents.h"
#include "engine/Label.h"
#include "menus/MenuFixture.h"
#include "menus/PaymentShop.h"
#include "state/Heroes.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "units/Character.h"
#include "units/Party.h"

using testing::IsSupersetOf;

namespace {

class Shop : public MenuFixture {
protected:
    /// Scrolls the row into view, and taps it twice.
    void choose(std::string_view name) {
        // A row counts as in view once its box starts at y 190 or higher. The limit of 100 turns
        // ends the loop for a row that never gets there.
        for (int turns = 0; turns < 100 && game->label(name)->boxInScene().y < 190; ++turns) {
            game->wheel(game->inLayout({400, 300}), -1);
        }
        const engine::Vec2 row = game->label(name)->boxInScene().center();
        game->tap(row);
        game->tap(row);
    }
};

TEST_F(Shop, SellsEveryContentOnceAndForGood) {
    env().paymentMoney = 2000;
    env().collectionStories = {StoryId::TrueEnding};
    game->goTo(SceneId::PaymentShop);
    for (const ShopRow& content : shopContents()) {
        // The bracket ties the match to a label where the name directly follows "]", so the same
        // words inside other text are not taken for the row.
        choose("]" + std::string(content.name));
        answer("yes");
    }
    choose(shopContents().back().name);
    EXPECT_FALSE(Screen::popupOpen());
    EXPECT_TRUE(game->shows("夢の欠片×1000"));

    launch();
    // The whole catalogue costs 1000 of the 2000 fragments, so a changed price changes this number
    // and the label checked above.
    EXPECT_EQ(env().paymentMoney, 1000);
    for (const ShopRow& content : shopContents()) EXPECT_TRUE(Util::CheckBuyContent(content.id)) << content.id;
    EXPECT_THAT(env().collectionStories, IsSupersetOf({2000, 2001, 2002, 2004, 2005, 2006, 2007}));
    for (const HeroIds& ids : heroIds) {
        const Character& hero = *Util::findPlayerCharacter(ids.unit);
        EXPECT_THAT(hero.skillIds, IsSupersetOf({ids.firstSkill + 8, ids.firstSkill + 9}));
        EXPECT_EQ(hero.mapSkillIds[1], 114 + ids.mapSkillContent);
    }
}

TEST_F(Shop, EachQuestionBreaksTheNameOnlyBetweenWords) {
    env().paymentMoney = 2000;
    env().collectionStories = {StoryId::TrueEnding};
    game->goTo(SceneId::PaymentShop);
    for (const ShopRow& content : shopContents()) {
        choose("]" + std::string(content.name));
        ASSERT_TRUE(game->waitForText("交換しますか", 1)) << content.name;
        const engine::Label* question = game->label("交換しますか");
        const std::string& text = question->text();
        // Every line stands as the game broke it: the popup wraps none further.
        EXPECT_EQ(question->lineCount(), std::ranges::count(text, '\n') + 1) << text;
        // Cuts out what stands between "[" and the last character before the blank line. For
        // "[ab]\n\n" the bracket is at 0 and the blank line at 4, so two characters from 1 are
        // taken: "ab".
        std::string joined = text.substr(text.find('[') + 1, text.find("\n\n", text.find('[')) - text.find('[') - 2);
        std::erase(joined, '\n');
        std::string name(content.name);
        // A line break takes the place of a space, so spaces are dropped on both sides before
        // comparing.
        std::erase(name, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, name) << text;
        answer("yes");
    }
}

TEST(WordBreaks, ComeAfterASpaceAndAroundBracketsAndQuotes) {
    TestGame game;
    EXPECT_EQ(Util::breakBetweenWords("[【頼子】スキル'ニュークリーンパイ' 習得]", 200),
              "[【頼子】\nスキル\n'ニュークリーンパイ'\n習得]");
    EXPECT_EQ(Util::breakBetweenWords("[【頼子】スキル'ニュークリーンパイ' 習得]", 2000),
              "[【頼子】スキル'ニュークリーンパイ' 習得]");
}

TEST_F(Shop, RefusesWithoutTheFragmentsOrTheCondition) {
    // 69 fragments are too few for part1, while the other two rows must name their condition as
    // the reason.
    env().paymentMoney = 69;
    game->goTo(SceneId::PaymentShop);
    for (const auto& [name, refusal] : {std::pair{"part1", "足りません"}, {"座談会", "条件"}, {"後編", "条件"}}) {
        choose(name);
        EXPECT_TRUE(game->waitForText(refusal, 1)) << name;
        answer("ok");
    }
    EXPECT_EQ(env().paymentMoney, 69);
}

TEST_F(Shop, TheListStartsAPointBelowTheTopOfItsViewAndMarksARowFromAbove) {
    constexpr float viewTop = 180 + 345;
    game->goTo(SceneId::PaymentShop);
    const std::string first = "]" + std::string(shopContents()[0].name);
    EXPECT_FLOAT_EQ(game->label(first)->boxInScene().maxY(), viewTop - 1);
    game->tap(*game->label(first));
    expectBarOver(first);
}

TEST_F(Shop, OffersTheOfferWallOnlyWhereThereIsOne) {
    for (const bool onAPhone : {false, true}) {
        launch({}, onAPhone);
        env().collectionStories = {StoryId::FirstDreamAfter};
        game->goTo(SceneId::PaymentShop);
        ASSERT_EQ(game->button("offer_wall.png") != nullptr, onAPhone);
        if (!onAPhone) continue;
        game->tapButton("offer_wall.png");
        EXPECT_EQ(game->activity.calls.back(), engine::Activity::Call::ShowOfferWall);
    }
}

TEST_F(Shop, ATapBelowTheListHitsNoHiddenRow) {
    game->goTo(SceneId::PaymentShop);
    // The introduction is still shown afterwards, which it would not be if a row scrolled out of
    // view had taken the tap.
    game->tapAt(300, 90);
    EXPECT_TRUE(game->shows("ここでは、夢の欠片と"));
}

TEST_F(Shop, ARoutesEndingGrantsItsOwnHerosUltimate) {
    env().collectionStories = {1006};
    game->goTo(SceneId::PaymentShop);
    EXPECT_TRUE(Util::CheckBuyContent(14));
    EXPECT_FALSE(Util::CheckBuyContent(13));
    EXPECT_FALSE(PaymentShop::CheckBuy(14));
}

TEST_F(Shop, TheListWaitsForTheLastRewardMessage) {
    game->goTo(SceneId::Option);
    // The messages come in reverse order, the last reward first, and their amounts add up: 20 + 10
    // + 5 = 35.
    env().pendingRewards = {{RewardKind::OfferWall, 20}, {RewardKind::Review, 10}, {RewardKind::Follow, 5}};
    game->goTo(SceneId::PaymentShop);
    for (const auto* message : {"フォロー", "レビュー", "広告から"}) {
        ASSERT_TRUE(game->waitForText(message));
        // This tap lands beside the message while it is open, and must not mark a row behind it.
        game->tapAt(200, 505);
        answer("ok");
    }
    EXPECT_FALSE(Screen::popupOpen());
    EXPECT_TRUE(game->shows("夢の欠片×35"));
    EXPECT_TRUE(game->shows("ここでは、夢の欠片と"));
}

}  // namespace
