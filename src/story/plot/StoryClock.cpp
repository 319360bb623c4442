/*
 * Moves the game time and holds it within the limits of the half day. SortDate adds minutes or
 * sets a date, and then always calls applyLimits, which stops a night's dream at its end hour and
 * free action at one hour past curfew. timeLimitReached_ is renewed only in free action and
 * otherwise keeps its last value.
 */
#include "story/plot/StoryClock.h"

#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "story/script/StoryKinds.h"

namespace {

constexpr int dayCurfewHour = 19;
constexpr int nightCurfewHour = 6;
constexpr int dreamEndHour = 2;

// Reads two digits each from the right: 4151830 is month 4, day 15, 18:30, while 930 sets 9:30 and
// keeps day and month.
void setDate(int monthDayHourMinute) {
    WorldDate date = splitWorldTime(pGameEnv->worldTime);
    date.minute = monthDayHourMinute % 100;
    date.hour = monthDayHourMinute / 100 % 100;
    if (const int day = monthDayHourMinute / 10'000 % 100; day >= 1) date.day = day;
    if (const int month = monthDayHourMinute / 1'000'000 % 100; month >= 1) date.month = month;
    pGameEnv->worldTime = composeWorldTime(date);
}

/// Puts a clock that is later than the full `hour` back to it, on the same day.
void pullBackTo(int hour) {
    WorldDate date = splitWorldTime(pGameEnv->worldTime);
    if (date.hour < hour) return;
    date.hour = hour;
    date.minute = 0;
    pGameEnv->worldTime = composeWorldTime(date);
}

}  // namespace

void StoryClock::SortDate(int value, bool absolute) {
    if (!absolute) {
        pGameEnv->worldTime += value * secondsPerMinute;
    } else if (value != 0) {
        // An absolute 0 means that no time is given, so it cannot stand for midnight.
        setDate(value);
    }
    applyLimits();
}

void StoryClock::applyLimits() {
    const GameEnv_t& env = *pGameEnv;
    if (env.storySituation == StorySituation::Scenario) {
        if (env.whichWorld == World::Night && StoryId::isDream(env.storyId)) pullBackTo(dreamEndHour);
    } else if (env.storySituation == StorySituation::FreeAction) {
        timeLimitReached_ = isPastCurfew();
        // By day 21:15 becomes 20:00, while 19:30 stays; both count as past the curfew of 19.
        if (timeLimitReached_) pullBackTo(curfewHour(env.whichWorld) + 1);
    }
}

bool isPastCurfew() {
    const World world = pGameEnv->whichWorld;
    return (world == World::Day || world == World::Night) && Util::getWorldTimeHour() >= curfewHour(world);
}

int curfewHour(World world) {
    return world == World::Day ? dayCurfewHour : nightCurfewHour;
}

bool isDaytimeHalfDay() {
    return pGameEnv->halfDayCount % 2 != 0;
}
