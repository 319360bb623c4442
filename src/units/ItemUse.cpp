/*
 * Applies an item to one unit or to the whole party, and spends it only if something changed.
 * useItem asks CheckItem first, takeEffect then picks the effect by the item's type, and throwItem
 * runs only after that has reported success. Revival also needs a free cell, which GetSpacePos
 * finds from the map and the two unit tables.
 */
#include "units/ItemUse.h"

#include <algorithm>

#include "catalog/ItemData.h"
#include "state/BattleInfo.h"
#include "units/Character.h"

namespace ItemData {
namespace {

struct Gauge {
    int Character::*value;
    int Character::*maximum;
};

constexpr Gauge hp{&Character::Hp, &Character::HpMax};
constexpr Gauge sp{&Character::Sp, &Character::SpMax};

bool restore(Character* unit, Gauge gauge, int percent) {
    if (!unit || !unit->getAlive()) return false;
    int& value = unit->*gauge.value;
    const int maximum = unit->*gauge.maximum;
    if (value >= maximum) return false;
    // With 200 of 250 and 30 percent, 200 + 75 is cut to 250.
    value = std::min(value + maximum * percent / 100, maximum);
    return true;
}

bool restoreParty(Gauge gauge, int percent) {
    bool anyone = false;
    // restore stands before the || so that it still runs for the remaining heroes once one has
    // been helped.
    for (const auto& hero : pGameEnv->playerCharacters) anyone = restore(hero.get(), gauge, percent) || anyone;
    return anyone;
}

bool revive(Character* unit, int percent) {
    if (!unit || unit->Hp > 0) return false;
    // The cell is sought before Hp changes, so that with no room the unit stays down and the item
    // is kept.
    const auto cell = GetSpacePos(unit->tacticsPos);
    if (!cell) return false;
    unit->Hp = static_cast<int>(static_cast<float>(percent) / 100 * static_cast<float>(unit->HpMax));
    unit->tacticsPos = *cell;
    return true;
}

bool takeEffect(Character* target, int id) {
    const int percent = getVolume(id);
    switch (getType(id)) {
    case ItemType::HealOne: return restore(target, hp, percent);
    case ItemType::HealAll: return restoreParty(hp, percent);
    case ItemType::RestoreSpOne: return restore(target, sp, percent);
    case ItemType::RestoreSpAll: return restoreParty(sp, percent);
    case ItemType::Revive: return revive(target, percent);
    default: return false;
    }
}

bool isFree(Cell cell) {
    const auto standsThere = [cell](const auto& unit) { return unit && unit->getAlive() && unit->tacticsPos == cell; };
    // Without a battle there is no map to ask, and only the bounds of the grid count.
    return (pBattleInfo ? isFloor(pBattleInfo->mapGrid, cell) : cell.onGrid()) &&
           std::ranges::none_of(pGameEnv->playerCharacters, standsThere) &&
           std::ranges::none_of(pGameEnv->enemyCharacters, standsThere);
}

}  // namespace

bool useItem(Character* target, int id) {
    if (!CheckItem(id) || !takeEffect(target, id)) return false;
    throwItem(id);
    return true;
}

std::optional<Cell> GetSpacePos(Cell around) {
    constexpr int farthest = 9;
    for (int radius = 0; radius <= farthest; ++radius) {
        // The whole square is scanned again at each radius. Its inner cells were refused before,
        // so a hit lies on the new edge, and a diagonal step counts as one.
        for (int dx = -radius; dx <= radius; ++dx) {
            for (int dy = -radius; dy <= radius; ++dy) {
                if (const Cell cell = around + Cell{dx, dy}; isFree(cell)) return cell;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ItemData
