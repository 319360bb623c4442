/*
 * Checks what items do to hit points, stock and position. Each test seats units in the party
 * through member(), stocks the bag and calls ItemData::useItem, whose result tells whether an item
 * was spent. The fixture lends its battle record to the global pointer for as long as a test runs.
 */
#include "units/ItemUse.h"

#include <gtest/gtest.h>

#include "catalog/ItemData.h"
#include "state/BattleInfo.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

class ItemUse : public testing::Test {
protected:
    ItemUse() { pBattleInfo = &battle; }
    ~ItemUse() override { pBattleInfo = nullptr; }

    /// Items treat all kinds of unit alike, so any kind will do.
    static Character& member(int slot, int hp, int hpMax, Cell cell = {}) {
        constexpr int anyUnit = 101;
        // The party slot holds the unit, so the returned reference is good until that slot is
        // filled again.
        Character& unit = *(pGameEnv->playerCharacters[slot] = Util::getCharacter(anyUnit));
        unit.released = true;
        unit.Hp = hp;
        unit.HpMax = hpMax;
        unit.tacticsPos = cell;
        return unit;
    }

    TestGame game;
    BattleInfo battle;
};

}  // namespace

TEST_F(ItemUse, IsUsedUpOnlyWhenItChangesSomething) {
    struct Case {
        int item, before, after;
    };
    // Item 1 heals 30 % of the maximum, rounded down: 29 of 99, stopping at 99. It cannot help the
    // fallen, and 17 works only on them. An item without effect stays in the bag.
    for (const auto [item, before, after] : {Case{1, 50, 79}, Case{1, 80, 99}, Case{1, 99, 99}, Case{1, 0, 0},
                                             Case{17, 0, 29}, Case{17, 1, 1}, Case{18, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << "item " << item << " at " << before);
        Character& unit = member(0, before, 99);
        pGameEnv->items = {{item, 1}};
        EXPECT_EQ(ItemData::useItem(&unit, item), after != before);
        EXPECT_EQ(unit.Hp, after);
        EXPECT_EQ(ItemData::CheckItem(item), after == before);
    }
}

TEST_F(ItemUse, APartyPotionReachesEveryLivingMemberForThePriceOfOne) {
    const Character &first = member(0, 10, 100), &fallen = member(1, 0, 100), &last = member(7, 10, 200);
    pGameEnv->items = {{5, 2}};
    EXPECT_TRUE(ItemData::useItem(nullptr, 5));
    // The potion gives each living member 20 % of the own maximum: 20 of 100 and 40 of 200.
    EXPECT_EQ(std::tuple(first.Hp, fallen.Hp, last.Hp), std::tuple(30, 0, 50));
    EXPECT_EQ(ItemData::getItemCount(5), 1);
    EXPECT_FALSE(ItemData::useItem(nullptr, 6)) << "None is held";
}

TEST_F(ItemUse, TheRevivedStandOnFreeFloorInsideTheGrid) {
    Character& fallen = member(0, 0, 250, {0, 0});
    member(1, 1, 1, {0, 0});
    // The fallen unit shares {0, 0} with a living one, and this blocks {0, 1}. The other two
    // neighbours lie off the grid, which leaves {1, 0}.
    battle.mapGrid[0][1] = 1;
    pGameEnv->items = {{17, 1}};
    ASSERT_TRUE(ItemData::useItem(&fallen, 17));
    EXPECT_EQ(fallen.Hp, 75);
    EXPECT_EQ(fallen.tacticsPos, (Cell{1, 0}));
}
