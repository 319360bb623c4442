/*
 * Turns a moment in seconds into Japan's calendar fields and back, whatever time zone the device
 * is set to. Both directions use the UTC functions of the C library with a fixed nine-hour shift.
 */
#include "state/WorldClock.h"

#include "state/GameEnv.h"

namespace {

constexpr std::time_t japanOffset = 9L * 60 * 60;
constexpr int tmFirstYear = 1900;

std::tm inJapan(std::time_t time) {
    // Once shifted, the UTC breakdown reads as Japanese time: 0 becomes 32400, which gives 09:00
    // on 1 January 1970.
    const std::time_t shifted = time + japanOffset;
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    return fields;
}

}  // namespace

WorldDate splitWorldTime(std::time_t time) {
    const std::tm t = inJapan(time);
    return {t.tm_year + tmFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::time_t composeWorldTime(const WorldDate& date) {
    std::tm fields{.tm_sec = date.second,
                   .tm_min = date.minute,
                   .tm_hour = date.hour,
                   .tm_mday = date.day,
                   .tm_mon = date.month - 1,
                   .tm_year = date.year - tmFirstYear};
    // timegm reads the fields as UTC, so the shift comes off again.
    return timegm(&fields) - japanOffset;
}

int weekdayOf(std::time_t time) {
    return inJapan(time).tm_wday;
}

int Util::getWorldTimeHour() {
    return inJapan(pGameEnv->worldTime).tm_hour;
}

int Util::getWorldTimeMinute() {
    return inJapan(pGameEnv->worldTime).tm_min;
}

int Util::getWorldTimeDay() {
    return inJapan(pGameEnv->worldTime).tm_mday;
}

bool Util::checkHoliday() {
    return weekdayOf(pGameEnv->worldTime) == 0;
}
