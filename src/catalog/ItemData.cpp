/*
 * Answers questions about items from a constant table and keeps the player's stock in
 * pGameEnv->items, a map from item id to count. Each catalogue getter reads one column of the
 * item's row. Adding starts an entry at 1 and throwing removes it with the last piece, and their
 * results tell the caller whether an entry appeared or vanished.
 */
#include "catalog/ItemData.h"

#include "catalog/Rows.h"
#include "state/GameEnv.h"

namespace ItemData {
namespace {

using enum ItemType;

struct sItemData {
    // The table must stay sorted by it, because rowWithId uses a binary search.
    int id;
    std::string_view name;
    std::string_view description;
    ItemType type;
    int volume;
};

// The first id that AddItem refuses.
constexpr int idLimit = 50;

constexpr sItemData s_item_data[] = {
    {1, "普通の傷薬", "一人の体力を30%回復", HealOne, 30},
    {2, "いい傷薬", "一人の体力を50%回復", HealOne, 50},
    {3, "すごい傷薬", "一人の体力を70%回復", HealOne, 70},
    {4, "究極の傷薬", "一人の体力を全回復", HealOne, 100},
    {5, "白の回復薬", "メンバー全員の体力20%回復", HealAll, 20},
    {6, "緑の回復薬", "メンバー全員の体力40%回復", HealAll, 40},
    {7, "紫の回復薬", "メンバー全員の体力60%回復", HealAll, 60},
    {8, "黒の回復薬", "メンバー全員の体力80%回復", HealAll, 80},
    {9, "普通の気力薬", "一人の気力を20%回復", RestoreSpOne, 20},
    {10, "いい気力薬", "一人の気力を40%回復", RestoreSpOne, 40},
    {11, "すごい気力薬", "一人の気力を60%回復", RestoreSpOne, 60},
    {12, "究極の気力薬", "一人の気力を80%回復", RestoreSpOne, 80},
    {13, "白の気力薬", "メンバー全員の気力20%回復", RestoreSpAll, 20},
    {14, "緑の気力薬", "メンバー全員の気力30%回復", RestoreSpAll, 30},
    {15, "紫の気力薬", "メンバー全員の気力40%回復", RestoreSpAll, 40},
    {16, "黒の気力薬", "メンバー全員の気力50%回復", RestoreSpAll, 50},
    {17, "蘇生薬", "戦闘不能のメンバーを一人戦闘に復帰させます", Revive, 30},
    {18, "水晶の欠片", "夢世界で拾った、淡く光る水晶のかけら", Unusable, 0},
};

}  // namespace

std::string_view getName(int id) {
    return rowWithId(s_item_data, id).name;
}

std::string_view getDescription(int id) {
    return rowWithId(s_item_data, id).description;
}

ItemType getType(int id) {
    return rowWithId(s_item_data, id).type;
}

int getVolume(int id) {
    return rowWithId(s_item_data, id).volume;
}

bool CheckUsedItem(int id) {
    // Relies on the order of ItemType: HealOne to Revive are 1001 to 1005, while Undefined (0) and
    // Unusable (1007) lie outside. The status scene does not ask for the type.
    const bool worksInBattle = getType(id) >= HealOne && getType(id) <= Revive;
    return pGameEnv->sceneId == SceneId::Status || (pGameEnv->sceneId == SceneId::Battle && worksInBattle);
}

Added AddItem(int id) {
    if (id < 0 || id >= idLimit) return Added::Nothing;
    // A new entry starts at 0 and the increment makes it 1; try_emplace leaves an existing count
    // as it is.
    const auto [entry, isNew] = pGameEnv->items.try_emplace(id, 0);
    ++entry->second;
    return isNew ? Added::First : Added::OneMore;
}

Thrown throwItem(int id) {
    const auto entry = pGameEnv->items.find(id);
    if (entry == pGameEnv->items.end()) return Thrown::Nothing;
    if (entry->second > 1) {
        --entry->second;
        return Thrown::OneOfSeveral;
    }
    // Erasing the entry instead of storing 0 is what lets a later AddItem report First again.
    pGameEnv->items.erase(entry);
    return Thrown::Last;
}

int getItemCount(int id) {
    const auto entry = pGameEnv->items.find(id);
    return entry == pGameEnv->items.end() ? 0 : entry->second;
}

bool CheckItem(int id) {
    return getItemCount(id) != 0;
}

}  // namespace ItemData
