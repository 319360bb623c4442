/*
 * Builds heroes and monsters from their numbers and keeps them in the two tables of pGameEnv. Both
 * tables are filled through addToFirstFreeSlot, while the functions for a single hero find it by
 * characterId and change nothing when it is absent. A hero therefore has to be added before it can
 * be released or raised in level.
 */
#include "units/Party.h"

#include <algorithm>
#include <span>

#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "toolkit/Chance.h"
#include "units/Enemy.h"
#include "units/heroes/Heroes.h"

namespace Util {
namespace {

void addToFirstFreeSlot(std::span<std::shared_ptr<Character>> table, int number) {
    const auto slot = std::ranges::find_if(table, std::logical_not());
    // Tested before getCharacter is called, so a full table builds nothing and the new pointer is
    // not null when its formationNum is set.
    if (slot == table.end() || !namesUnit(number)) return;
    *slot = getCharacter(number);
    (*slot)->formationNum = static_cast<int>(slot - table.begin());
}

}  // namespace

bool namesUnit(int number) {
    return isHero(number) || findMonster(number);
}

std::shared_ptr<Character> getCharacter(int number) {
    if (isHero(number)) return makeHero(number);
    const MonsterData* data = findMonster(number);
    if (!data) return nullptr;
    auto monster = std::make_shared<Enemy>(*data);
    const bool secondChance = number == MonsterId::Lilith || number == MonsterId::Crocodile;
    // The number is drawn for these two monsters only. An even one sets the flag, and an odd one
    // leaves it as the constructor did.
    if (secondChance && rand() % 2 == 0) monster->dropsFragment = true;
    return monster;
}

void AddPlayerCharacter(int number) {
    if (!findPlayerCharacter(number)) addToFirstFreeSlot(pGameEnv->playerCharacters, number);
}

// Unlike a hero, the same monster may be added several times.
void AddEnemyCharacter(int number) {
    addToFirstFreeSlot(pGameEnv->enemyCharacters, number);
}

int getCharacterElementNumber(int number) {
    const auto& party = pGameEnv->playerCharacters;
    const auto* slot =
        std::ranges::find_if(party, [=](const auto& unit) { return unit && unit->characterId == number; });
    return slot == party.end() ? -1 : static_cast<int>(slot - party.begin());
}

Character* findPlayerCharacter(int number) {
    const int slot = getCharacterElementNumber(number);
    return slot < 0 ? nullptr : pGameEnv->playerCharacters[slot].get();
}

void setReleasePlayerCharacter(int number, bool released) {
    if (Character* hero = findPlayerCharacter(number)) hero->released = released;
}

// A hero who is at `level` or above already keeps that level and is only released.
void setReleaseAndAverageLevel(int number, int level) {
    Character* hero = findPlayerCharacter(number);
    if (!hero) return;
    hero->released = true;
    bool learned = false;
    while (hero->Level < level) hero->AddExpAndLevelUp(expPerLevel, learned);
}

// Levels 5, 8 and 1 with one empty slot give 13 / 2, cut to 6. With nobody to count the result is
// 1, which also avoids a division by zero.
int GetPlayerAverageLevel() {
    int sum = 0;
    int count = 0;
    for (const auto& hero : std::span(pGameEnv->playerCharacters).first<4>()) {
        if (!hero || hero->Level <= 1) continue;
        sum += hero->Level;
        ++count;
    }
    return count == 0 ? 1 : sum / count;
}

void addWholeParty() {
    for (const int number : rosterOrder) {
        AddPlayerCharacter(number);
        setReleasePlayerCharacter(number, true);
    }
}

}  // namespace Util
