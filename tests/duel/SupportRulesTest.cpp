/*
 * Places units on the cells around a hero and checks which support effects setSupportEffect yields
 * for that hero, in what order and with what sums. The tests read its rows through two helpers,
 * one for the banner titles and one for the added bonuses. Both ask for the rows afresh at each
 * call, so a test can add, move or defeat a unit and simply ask again.
 */
#include "duel/SupportRules.h"

#include "duel/DuelFixture.h"
#include "units/Monsters.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Cell middle{3, 3}, west{2, 3}, east{4, 3}, south{3, 2}, north{3, 4};

class Neighbours : public DuelFixture {
protected:
    /// The banners up to their colons.
    static std::vector<std::string_view> titles(const Character& unit) {
        std::vector<std::string_view> found;
        for (const SupportRow& row : setSupportEffect(unit)) {
            // A banner without a colon is kept whole, since substr stops at the end when find
            // returns npos.
            found.push_back(row.effect->banner.substr(0, row.effect->banner.find(':')));
        }
        return found;
    }
    // The member pointer selects which bonus of each effect is summed: the duel's, unless a test
    // passes inTutorial.
    static SupportBonus bonus(const Character& unit, SupportBonus SupportEffect::*column = &SupportEffect::inDuel) {
        return sumOf(setSupportEffect(unit), column);
    }
    static Character& addSilentHero(int unit, Cell cell) {
        Character& added = addHero(unit, cell);
        // Without this, a neighbour could add a support row of its own to the titles that the team
        // test compares.
        added.supportType = SupportKind::None;
        return added;
    }
};

TEST_F(Neighbours, OnlyTheHeaviestEncirclementCounts) {
    hero.tacticsPos = middle;
    addMonster(MonsterId::Goblin, west);
    Character& second = addMonster(MonsterId::Goblin, north);
    EXPECT_THAT(titles(hero), IsEmpty());
    // The two now stand at (2, 3) and (4, 3), on opposite sides of the hero; west and north
    // together did not count.
    second.tacticsPos = east;
    EXPECT_THAT(titles(hero), ElementsAre("挟撃"));
    addMonster(MonsterId::Goblin, north);
    EXPECT_THAT(titles(hero), ElementsAre("3点包囲"));
    EXPECT_EQ(bonus(hero, &SupportEffect::inTutorial),
              (SupportBonus{.attack = -15, .defence = -15, .evasion = -15, .hit = -15}));
    addMonster(MonsterId::Snake, south);
    EXPECT_EQ(bonus(hero), (SupportBonus{-20, -20, -20, -20, -20, -20, -20, -20}));
    EXPECT_EQ(setSupportEffect(hero).front().faces.size(), 2U) << "monsters of one kind share a portrait";
    // A monster without Hp no longer surrounds, so four sides fall back to three.
    second.Hp = 0;
    EXPECT_THAT(titles(hero), ElementsAre("3点包囲"));
}

TEST_F(Neighbours, SupportAddsUpAndComesBeforeThePenalty) {
    hero.tacticsPos = middle;
    addMonster(MonsterId::Goblin, south);
    addMonster(MonsterId::Goblin, north);
    addHero(UnitId::Kanae, west).supportType = SupportKind::Defence;
    addHero(UnitId::Ren, east).supportType = SupportKind::Defence;
    EXPECT_THAT(titles(hero), ElementsAre("隣接支援", "隣接支援", "挟撃"));
    EXPECT_EQ(bonus(hero), (SupportBonus{.attack = -10, .defence = 20, .magic = -10}));
    EXPECT_EQ(bonus(hero, &SupportEffect::inTutorial), (SupportBonus{.attack = -10, .defence = 10}));
}

TEST_F(Neighbours, ATeamNeedsEnoughOfItsMembersAroundOneOfThem) {
    hero.tacticsPos = middle;
    addSilentHero(UnitId::Kakeru, west);
    addSilentHero(UnitId::Ren, south);
    EXPECT_THAT(titles(hero), IsEmpty());
    addSilentHero(UnitId::Yoriko, east);
    EXPECT_THAT(titles(hero), ElementsAre("[チーム]同級生'S"));
    addSilentHero(UnitId::Yuki, north);
    EXPECT_THAT(titles(hero), ElementsAre("[チーム]MEN'S", "[チーム]同級生'S"));
    EXPECT_EQ(bonus(hero), (SupportBonus{15, 15, 15, 15, 15, 15, 15, 15}));
    EXPECT_EQ(setSupportEffect(hero).front().faces.size(), 4U);

    // The new unit stands at (3, 5), two cells from the hero, so its one direct neighbour is the
    // unit at (3, 4).
    EXPECT_THAT(titles(addSilentHero(UnitId::Kokone, north + Cell{0, 1})), ElementsAre("[チーム]先輩'S"));
    EXPECT_THAT(titles(addSilentHero(UnitId::Kanae, south + Cell{0, -1})), ElementsAre("[チーム]後輩'S"));
}

}  // namespace
