/*
 * Pays out a victory and appends to the caller's lines the text that tells of each gain.
 * Experience and drops are granted by separate calls; for the drops, rollDrop only picks an item,
 * and grantDrops hands it to ItemData and counts the fragment.
 */
#include "duel/Spoils.h"

#include <fmt/format.h>

#include <optional>

#include "catalog/ItemData.h"
#include "state/BattleInfo.h"
#include "toolkit/Chance.h"
#include "units/Character.h"

namespace {

bool namesItem(int id) {
    return id >= ItemData::firstItem && id <= ItemData::lastItem;
}

// Slots are tried in order and the first to win ends the search, so a later slot is rolled only
// after the earlier ones have lost.
std::optional<int> rollDrop(const Character& defeated, bool everyRollWins) {
    const auto& items = defeated.dropItemIds;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (!namesItem(items[slot])) continue;
        // Rates are percentages: 25 gives a threshold of 2500 on a scale of ten thousand.
        const bool won = Util::rand() % 10000 <= defeated.dropRates[slot] * 100;
        if (everyRollWins && slot == 0 && namesItem(items[1])) return Util::rand() % 2 == 0 ? items[1] : items[0];
        if (won || everyRollWins) return items[slot];
    }
    return std::nullopt;
}

}  // namespace

void grantExperience(Character& unit, int exp, ResultLines& lines) {
    lines.push_back(fmt::format("経験値{}を手に入れた！", exp));
    // Judged before AddExpAndLevelUp runs, because the sum needs the experience held before the
    // gain.
    if (unit.Exp + exp >= expPerLevel) {
        lines.push_back(fmt::format("{}はレベルが上がった", unit.displayName));
        lines.emplace_back("HPとSPが全快した！");
    }
    bool learned = false;
    unit.AddExpAndLevelUp(exp, learned);
    if (learned) lines.push_back(fmt::format("{}は<co=20ee20>新たなスキル</co>を習得！！", unit.displayName));
}

void grantDrops(const Character& defeated, bool everyRollWins, ResultLines& lines) {
    if (const auto item = rollDrop(defeated, everyRollWins)) {
        ItemData::AddItem(*item);
        lines.push_back(
            fmt::format("{}から<co=20b0ee>{}</co>を入手した！", defeated.displayName, ItemData::getName(*item)));
    }
    if (defeated.dropsFragment) {
        // The grid map pays the fragments out only for a battle that is won.
        lines.emplace_back("なんと<co=eeee20>夢の欠片</co>を見つけた！！");
        pGameEnv->battleDreamFragments = ++pBattleInfo->dreamFragmentsGot;
    }
}
