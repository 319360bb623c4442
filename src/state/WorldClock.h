#pragma once

#include <ctime>

inline constexpr std::time_t secondsPerMinute = 60;
inline constexpr std::time_t secondsPerHour = 60 * secondsPerMinute;

/// A moment of the game's calendar, which is Japan's wherever the game is played.
struct WorldDate {
    int year = 2016;
    int month = 8;  ///< From 1.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

WorldDate splitWorldTime(std::time_t time);
/// Fields past their range carry over, so hour 25 is one o'clock on the next day.
std::time_t composeWorldTime(const WorldDate& date);
/// 0 for Sunday.
int weekdayOf(std::time_t time);

namespace Util {

int getWorldTimeHour();
int getWorldTimeMinute();
int getWorldTimeDay();
/// Whether it is Sunday in the game.
bool checkHoliday();

}  // namespace Util
