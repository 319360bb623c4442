#pragma once

#include <cstdint>

// What the player has earned and passed. Nothing here saves.

namespace Util {

/// An id for a new play-through, made of the device's local time.
std::int64_t createPlayID();
void setPlayID(std::int64_t id);

/// Adds dream fragments, or takes them. The balance neither goes below 0 nor overflows.
void addPaymentMoney(int amount);
/// The fragments that an ending pays; 0 for any other story.
int getEndingPayment(int storyId);

/// False, changing nothing, when the content is owned or the balance is too low.
bool BuyShopContent(int contentId, int price);
bool CheckBuyContent(int contentId);

void InsertPassedStory(int storyId, bool toCollection, bool toEverPassed, bool toPassed);
/// From 0 to 10. Monsters grow with it.
float getWorldProgress();

}  // namespace Util
