#pragma once

#include "state/Ids.h"

// What a story's id says about its role.

namespace StoryId {

inline constexpr int chapterCount = 10;
/// Before this chapter the days and nights have no free time.
inline constexpr int firstFreeChapter = 3;

/// The chapter of the main line that holds a story from the first day to the last dream.
constexpr int chapterOf(int id) {
    return (id + 2) / 4;
}
constexpr bool isInChapter(int id) {
    return id >= FirstDay && id <= LastDream;
}
constexpr bool isDay(int id) {
    return isInChapter(id) && id == day(chapterOf(id));
}
constexpr bool isNight(int id) {
    return isInChapter(id) && id == night(chapterOf(id));
}
constexpr bool isAfterDream(int id) {
    return isInChapter(id) && id == afterDream(chapterOf(id));
}
/// The stories that end in a battle.
constexpr bool isDream(int id) {
    return (isInChapter(id) && id == dream(chapterOf(id))) || id == FaithInVictory || id == HopeOfVictory ||
           id == LastBattle;
}

constexpr bool isMainLine(int id) {
    return id < 100;
}
constexpr bool isRoute(int id) {
    return id >= 100 && id < FirstDeath;
}
/// Whatever is played between two stories of the main line: chapters, deaths, diaries, quizzes and encounters.
constexpr bool isSideStory(int id) {
    return id > 100 && id < 200;
}
constexpr bool isDeath(int id) {
    return id >= FirstDeath && id <= 177;
}
constexpr bool isEnding(int id) {
    return id >= NormalEnding && id <= 1010;
}
constexpr bool isBonus(int id) {
    return id >= FirstBonus && id <= 2010;
}

/// Whether the story stands on the calendar of the ten nights, so that the clock means something in it. The deaths
/// close on a morning after the game, the routes' endings late in August and the bonus stories on no day at all.
constexpr bool showsTheClock(int id) {
    return !isDeath(id) && !(id >= FirstRouteEnding && id <= LastRouteEnding) && !isBonus(id);
}

}  // namespace StoryId
