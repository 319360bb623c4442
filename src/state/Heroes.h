#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/Ids.h"

/// What the game files under each hero. Unit numbers, skill blocks and shop rows list the heroes in three different
/// orders, so look them up here and never compute one from another.
struct HeroIds {
    int unit;
    std::string_view name;
    int firstSkill;       ///< The first of ten.
    int skillContent;     ///< The shop content that teaches the extra skill,
    int ultimateContent;  ///< the ultimate skill,
    int mapSkillContent;  ///< and the second map skill.
    int route = 0;        ///< Chapter n is story `route + n`. Sota has no route.
    int ending = 0;
    int joinChapter = 0;  ///< The chapter after which a late companion joins; 0 for the first four.
};

inline constexpr int chaptersPerRoute = 6;

/// In the order of unit numbers.
inline constexpr std::array<HeroIds, 8> heroIds{{
    {UnitId::Sota, "蒼太", 30, 44, 9, 26},
    {UnitId::Kakeru, "翔", 40, 45, 10, 27, 100, 1003},
    {UnitId::Yona, "夜奈", 50, 46, 11, 28, 110, 1004},
    {UnitId::Kanae, "叶", 60, 47, 12, 29, 120, 1005},
    {UnitId::Kokone, "心音", 80, 49, 14, 31, 130, 1006, StoryId::KokoneJoinChapter},
    {UnitId::Ren, "漣", 70, 48, 13, 30, 140, 1007, StoryId::RenJoinChapter},
    {UnitId::Yoriko, "頼子", 100, 50, 15, 32, 150, 1008, StoryId::YorikoJoinChapter},
    {UnitId::Yuki, "悠生", 90, 51, 16, 33, 160, 1009, StoryId::YukiJoinChapter},
}};

/// The seven heroes with a route.
inline constexpr auto companions = std::span(heroIds).subspan<1>();

/// The order of the shop's rows and of the developer's party.
inline constexpr std::array<int, 8> rosterOrder{UnitId::Sota, UnitId::Kakeru, UnitId::Yona,   UnitId::Kanae,
                                                UnitId::Ren,  UnitId::Kokone, UnitId::Yoriko, UnitId::Yuki};

constexpr bool isHero(int unit) {
    return unit >= UnitId::Sota && unit <= UnitId::Yuki;
}
/// `unit` must be a hero's number.
constexpr const HeroIds& idsOfHero(int unit) {
    return heroIds[unit - UnitId::Sota];
}
