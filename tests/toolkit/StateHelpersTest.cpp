/*
 * Pins the arithmetic of the game's helpers: lotteries, damage, ids, money and progress. Draws and
 * the clock are scripted through the host, and the game's state is set directly in pGameEnv, so
 * each expected number can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <limits>

#include "state/GameEnv.h"
#include "support/TestGame.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"

TEST(Chance, ALotteryDrawsOnceForEachLotItConsiders) {
    TestHost host;
    constexpr Lot lots[] = {{1, 2}, {2, 0}, {3, 5}, {4, 3}};
    host.random.script = {11};  // 11 % 10 is below the first weight.
    EXPECT_EQ(Util::LotArray(lots)->id, 1);
    // The weights still in play are 10, 8, 8 and 3, so the last draw, 2 % 3, is below 3 and hits.
    host.random.script = {2, 0, 13, 2};  // 2 % 10, 0 % 8 and 13 % 8 all miss.
    EXPECT_EQ(Util::LotArray(lots)->id, 4);
    // A total weight of zero gives null without a draw, which leaves the count at 1 + 4.
    EXPECT_EQ(Util::LotArray(std::span(lots).subspan(1, 1)), nullptr);
    EXPECT_EQ(host.random.draws, 5);
}

TEST(Chance, AShuffleSwapsEachPlaceWithAnyOther) {
    TestHost host;
    std::array values{1, 2, 3};
    // Modulo 3 these name places 2, 0 and 1: 1 2 3 becomes 3 2 1, then 2 3 1, then 2 1 3.
    host.random.script = {2, 3, 4};
    Util::Shuffle(values);
    EXPECT_THAT(values, testing::ElementsAre(2, 1, 3));
}

TEST(BaseDamage, IsCutToAWholeNumberOfAtLeastOne) {
    EXPECT_EQ(Util::BaseDamage(100, 20), 6);
    EXPECT_EQ(Util::BaseDamage(100, 21), 5);
    EXPECT_EQ(Util::BaseDamage(10, 40), 1);
}

TEST(PlayId, IsMadeOfTheDevicesLocalTime) {
    TestHost host({.time = 1677819909});  // 3 March 2023, 14:05:09 in Japan
    EXPECT_EQ(Util::createPlayID(), 203020905);
    // Only the hour changes, from 14 to 5, and with it the first digit.
    host.clock.secondsEastOfUtc = 0;
    EXPECT_EQ(Util::createPlayID(), 503020905);
}

TEST(Fragments, NeitherGoBelowZeroNorOverflow) {
    constexpr int most = std::numeric_limits<int>::max();
    TestGame game;
    // The balance carries over from row to row, so the last adds the largest int to 5.
    for (const auto& [amount, balance] : {std::pair{20, 20}, {-50, 0}, {5, 5}, {most, most}}) {
        Util::addPaymentMoney(amount);
        EXPECT_EQ(pGameEnv->paymentMoney, balance);
    }
}

TEST(Fragments, BuyAContentOnceAndOnlyAtItsFullPrice) {
    TestGame game;
    pGameEnv->paymentMoney = 99;
    EXPECT_FALSE(Util::BuyShopContent(ContentId::BattleSpeed, 100));
    EXPECT_TRUE(Util::BuyShopContent(ContentId::BattleSpeed, 40));
    // The 59 left would pay for it, so owning it is what refuses.
    EXPECT_FALSE(Util::BuyShopContent(ContentId::BattleSpeed, 40));
    EXPECT_EQ(pGameEnv->paymentMoney, 59);
}

TEST(WorldProgress, GrowsWithJoinsEarlierEndingsAndClears) {
    TestGame game;
    pGameEnv->passedStories = {133, 162, StoryId::NormalEnding};
    pGameEnv->everPassedStories = {133, StoryId::GoodEnding};
    // The first clear adds nothing and the second 1.5. Six more such steps would make 14, but 10
    // is expected.
    for (const auto& [clears, progress] : {std::pair{0, 3.5f}, {1, 3.5f}, {2, 5.f}, {8, 10.f}}) {
        pGameEnv->clearCount = clears;
        EXPECT_EQ(Util::getWorldProgress(), progress);
    }
    // Zero counts as an override, not as unset.
    pGameEnv->worldProgressOverride = 0;
    EXPECT_EQ(Util::getWorldProgress(), 0);
}
