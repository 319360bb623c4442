#pragma once

#include <string_view>

enum class ItemType { Undefined = 0, HealOne = 1001, HealAll, RestoreSpOne, RestoreSpAll, Revive, Unusable = 1007 };

/// The item catalogue and the player's inventory. An unknown id reads as an undefined row.
/// Using an item takes units: see units/ItemUse.h.
namespace ItemData {

inline constexpr int firstItem = 1;
inline constexpr int lastItem = 18;

std::string_view getName(int id);
std::string_view getDescription(int id);
ItemType getType(int id);
/// The effect in percent of the maximum.
int getVolume(int id);
/// Whether the item may be used in the requested scene.
bool CheckUsedItem(int id);

enum class Added { Nothing, First, OneMore };
Added AddItem(int id);
enum class Thrown { Nothing, Last, OneOfSeveral };
Thrown throwItem(int id);
int getItemCount(int id);
bool CheckItem(int id);

// There are no event items, and the inventory is always in order.
inline void RemoveEventItem() {}
inline void SortItem() {}

}  // namespace ItemData
