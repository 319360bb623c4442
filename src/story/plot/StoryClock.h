#pragma once

#include <ctime>

#include "state/Ids.h"

/// Sets and advances the game's calendar for the story, within the limits of the half-day: free time ends at curfew,
/// and a dream never passes two o'clock.
class StoryClock {
public:
    /// Adds `value` minutes, or, when `absolute`, sets the date and time MMDDhhmm, where a month or day of 0 stays as
    /// it is. A value of 0 only applies the limits.
    void SortDate(int value, bool absolute);
    /// Free time has run out.
    bool timeLimitReached() const { return timeLimitReached_; }

private:
    void applyLimits();

    bool timeLimitReached_ = false;
};

/// Whether the hour on the clock is at or past the end of this half-day's free time.
bool isPastCurfew();
/// That hour: 19 by day, 6 by night.
int curfewHour(World world);
/// Whether the half-day counter stands on a day. `whichWorld` follows it when the next script is chosen.
bool isDaytimeHalfDay();
