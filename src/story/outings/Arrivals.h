#pragma once

#include <string_view>

#include "state/Ids.h"

/// A town area that can be entered, and the script that greets the player there.
struct AreaArrival {
    Area area;
    int dayStory;
    int nightStory;
    std::string_view greeting;
    std::string_view background;  ///< The key by day; by night it ends in _NIGHT, and at sunset in _EVENING.
    bool hostsQuiz;
};

inline constexpr AreaArrival arrivals[] = {
    {Area::School, 501, 505, "俺たちの通う学校だ", "BG_SCHOOL_ENTRANCE", false},
    {Area::Park, 510, 515, "公園に到着した", "BG_PARK", true},
    {Area::ShoppingStreet, 520, 525, "商店街に到着した", "BG_SHOPMALL", true},
    {Area::Station, 530, 535, "駅前に到着した", "BG_STATION", true},
    {Area::Library, 540, 545, "図書館に到着した", "BG_LIBRARY", false},
    {Area::Forest, 550, 555, "郊外の森に到着した", "BG_SUBURBS", true},
    {Area::Beach, 560, 565, "海辺に到着した", "BG_BEACH", true},
};

/// Null for home and heaven.
constexpr const AreaArrival* arrivalIn(Area area) {
    for (const AreaArrival& arrival : arrivals) {
        if (arrival.area == area) return &arrival;
    }
    return nullptr;
}

/// Null for a story that is no arrival.
constexpr const AreaArrival* arrivalOfScript(int storyId) {
    for (const AreaArrival& arrival : arrivals) {
        if (arrival.dayStory == storyId || arrival.nightStory == storyId) return &arrival;
    }
    return nullptr;
}
