/*
 * Works out which bonuses and penalties a unit gets from the units standing next to it on the
 * grid. setSupportEffect gathers living neighbours of both sides, matches them against the
 * constant tables of supports, encirclements and teams, and returns one row for each effect that
 * applies. The caller then passes these rows to sumOf, which adds up either the duel's or the
 * tutorial's column. Rows point into the tables, which last as long as the program, and hold their
 * own copies of the portrait paths.
 */
#include "duel/SupportRules.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "units/Character.h"

namespace {

using Neighbours = std::vector<const Character*>;

constexpr SupportBonus everything(int percent) {
    return {percent, percent, percent, percent, percent, percent, percent, percent};
}

constexpr SupportBonus allButMagic(int percent) {
    SupportBonus bonus = everything(percent);
    bonus.magic = 0;
    return bonus;
}

/// In the order of SupportKind.
constexpr SupportEffect supports[] = {
    {"隣接支援:<co=38c8ff>攻撃力 +10%UP</co>", {.attack = 10}, {.attack = 10}},
    {"隣接支援:<co=38c8ff>防御力 +15%UP</co>", {.defence = 15}, {.defence = 10}},
    {"隣接支援:<co=38c8ff>速さ +10%UP</co>", {.speed = 10}, {.speed = 10}},
    {"隣接支援:<co=38c8ff>命中・回避 +20%UP</co>", {.evasion = 20, .hit = 20}, {.evasion = 10, .hit = 10}},
    {},
    {"隣接支援:<co=38c8ff>チャージ +10%UP</co>", {.charge = 10}, {.charge = 10}},
    {"隣接支援:<co=38c8ff>攻撃,防御 +5%UP</co>", {.attack = 5, .defence = 5}, {.attack = 5, .defence = 5}},
    {"隣接支援:<co=38c8ff>クリティカル発生率 +25%UP</co>", {.critical = 25}, {.critical = 15}},
    {"隣接支援:<co=38c8ff>魔力 +10%UP</co>", {.magic = 10}, {}},
    {"隣接支援:<co=38c8ff>全能力値 +3%UP</co>", everything(3), allButMagic(3)},
};

/// By two, three and four opponents.
constexpr SupportEffect encirclements[] = {
    {"挟撃:<co=ffa818>攻撃,防御,魔力 -10%DOWN</co>",
     {.attack = -10, .defence = -10, .magic = -10},
     {.attack = -10, .defence = -10},
     true},
    {"3点包囲:<co=ffa818>全能力値 -15%DOWN</co>",
     everything(-15),
     {.attack = -15, .defence = -15, .evasion = -15, .hit = -15},
     true},
    {"完全包囲:<co=ffa818>全能力値 -20%DOWN</co>", everything(-20), allButMagic(-20), true},
};

// A group of characters that strengthens its members when they stand together. neighboursNeeded
// leaves out the unit being judged: a team of four that needs 2 takes effect when any three of
// them meet around one.
struct Team {
    std::array<int, 4> members;
    int neighboursNeeded;
    SupportEffect effect;

    bool has(const Character* unit) const { return std::ranges::count(members, unit->characterId) > 0; }
};

using namespace UnitId;

constexpr Team teams[] = {
    {{Sota, Kakeru, Ren, Yuki}, 3, {"[チーム]MEN'S:<co=38c8ff>全能力値 +10%UP</co>", everything(10), allButMagic(10)}},
    {{Yona, Kanae, Kokone, Yoriko},
     3,
     {"[チーム]LADY'S:<co=38c8ff>全能力値 +10%UP</co>", everything(10), allButMagic(10)}},
    {{Sota, Kakeru, Yona, Yoriko},
     2,
     {"[チーム]同級生'S:<co=38c8ff>全能力値 +5%UP</co>", everything(5), allButMagic(5)}},
    {{Kokone, Yuki}, 1, {"[チーム]先輩'S:<co=38c8ff>全能力値 +5%UP</co>", everything(5), allButMagic(5)}},
    {{Kanae, Ren}, 1, {"[チーム]後輩'S:<co=38c8ff>全能力値 +5%UP</co>", everything(5), allButMagic(5)}},
};

// Looks at the four adjoining cells and takes at most one living unit from each, so the result
// holds zero to four, in the order of the directions. The unit never finds itself, as no direction
// is zero. The pointers are borrowed from the lists in pGameEnv.
Neighbours neighboursOf(const Character& unit, Side side) {
    constexpr Cell directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    using Slots = std::span<const std::shared_ptr<Character>>;
    const Slots slots = side == Side::Player ? Slots(pGameEnv->playerCharacters) : Slots(pGameEnv->enemyCharacters);
    Neighbours found;
    for (const Cell direction : directions) {
        const auto other = std::ranges::find_if(slots, [&](const auto& each) {
            return each && each->getAlive() && each->tacticsPos == unit.tacticsPos + direction;
        });
        if (other != slots.end()) found.push_back(other->get());
    }
    return found;
}

SupportRow rowOf(const SupportEffect& effect, const Neighbours& causes) {
    SupportRow row{&effect};
    for (const Character* unit : causes) row.faces.insert(unit->facePath);
    return row;
}

// Two opponents count only when they face each other across the unit: at (3,2) and (3,4) the gap
// is (0,-2), which passes, while (3,2) and (4,3) give (-1,-1), which does not. Three or four
// always count.
bool encircle(const Neighbours& opponents) {
    if (opponents.size() != 2) return opponents.size() > 2;
    const Cell gap = opponents[0]->tacticsPos - opponents[1]->tacticsPos;
    return std::abs(gap.x) == 2 || std::abs(gap.y) == 2;
}

}  // namespace

std::vector<SupportRow> setSupportEffect(const Character& unit) {
    const Neighbours friends = neighboursOf(unit, unit.side);
    const Neighbours opponents = neighboursOf(unit, unit.side == Side::Player ? Side::Enemy : Side::Player);
    std::vector<SupportRow> rows;
    for (const Character* helper : friends) {
        if (helper->supportType == SupportKind::None) continue;
        // Each helper gets a row of its own, so two helpers of the same kind count twice.
        rows.push_back(rowOf(supports[static_cast<int>(helper->supportType)], {helper}));
    }
    // Since encircle is false below two opponents, the index runs from 0 to 2.
    if (encircle(opponents)) rows.push_back(rowOf(encirclements[opponents.size() - 2], opponents));
    for (const Team& team : teams) {
        Neighbours mates = friends;
        std::erase_if(mates, [&](const Character* other) { return !team.has(other); });
        if (!team.has(&unit) || std::ssize(mates) < team.neighboursNeeded) continue;
        // Added only after the count, so that the unit's portrait appears without helping to reach
        // neighboursNeeded.
        mates.push_back(&unit);
        rows.push_back(rowOf(team.effect, mates));
    }
    // False sorts before true, so the penalties come last; rows with the same banner keep the
    // order in which they were found.
    std::ranges::stable_sort(rows, {},
                             [](const SupportRow& row) { return std::pair(row.effect->penalty, row.effect->banner); });
    return rows;
}

// Percentages are added, not compounded: an attack support of 10 and a pincer of -10 cancel out. A
// stat missing from the list in the loop would never reach the sum.
SupportBonus sumOf(const std::vector<SupportRow>& rows, SupportBonus SupportEffect::*column) {
    using B = SupportBonus;
    SupportBonus sum;
    for (const auto stat :
         {&B::attack, &B::defence, &B::speed, &B::evasion, &B::hit, &B::charge, &B::critical, &B::magic}) {
        for (const SupportRow& row : rows) sum.*stat += (row.effect->*column).*stat;
    }
    return sum;
}
