#pragma once

#include <span>
#include <string_view>

/// Something that dream fragments buy.
struct ShopRow {
    int id = 0;
    int price = 0;
    std::string_view name;
    std::string_view description;  ///< May hold a colour span.
};

/// The contents on sale, in the order of the shop's list. Saves store their ids.
std::span<const ShopRow> shopContents();

/// A content that puts a story into the collection.
struct BonusStory {
    int content;
    int story;
    int prequel = 0;  ///< The content that must be owned first. Without one, the true ending must have been seen.
};

/// In the order of the collection's list.
inline constexpr BonusStory bonusStories[] = {{19, 2004}, {20, 2000}, {21, 2001},    {22, 2002},
                                              {23, 2005}, {24, 2006}, {25, 2007, 24}};
