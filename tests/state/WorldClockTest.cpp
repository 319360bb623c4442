/*
 * Checks that world time is split and composed as Japanese time, nine hours ahead of UTC, whatever
 * the device's zone.
 */
#include "state/WorldClock.h"

#include <gtest/gtest.h>

#include "state/GameEnv.h"
#include "support/TestGame.h"

TEST(WorldClock, ShowsJapaneseTimeWhereverTheDeviceIs) {
    TestGame game;
    game.clock.secondsEastOfUtc = 0;
    struct Case {
        std::time_t time;
        int day, hour, minute;
        bool sunday;
    };
    // The first two lie one second apart, on either side of midnight before 1 August 2016. The
    // last is a minute before midnight on 1 January 1970 in Japan, so negative times are covered.
    for (const Case& c :
         {Case{1469977200, 1, 0, 0, false}, Case{1469977199, 31, 23, 59, true}, Case{1470288240, 4, 14, 24, false},
          Case{1470495600, 7, 0, 0, true}, Case{-32460, 31, 23, 59, false}}) {
        SCOPED_TRACE(c.time);
        pGameEnv->worldTime = c.time;
        EXPECT_EQ(Util::getWorldTimeDay(), c.day);
        EXPECT_EQ(Util::getWorldTimeHour(), c.hour);
        EXPECT_EQ(Util::getWorldTimeMinute(), c.minute);
        EXPECT_EQ(Util::checkHoliday(), c.sunday);
        EXPECT_EQ(composeWorldTime(splitWorldTime(c.time)), c.time);
    }
}

TEST(WorldClock, FieldsPastTheirRangeCarryOver) {
    // Hour 25 of 31 August is 01:00 on 1 September.
    EXPECT_EQ(composeWorldTime({.day = 31, .hour = 25}), composeWorldTime({.month = 9, .day = 1, .hour = 1}));
    EXPECT_EQ(composeWorldTime({.day = 32}), worldStartTime + 31 * 24 * 60 * 60);
}
