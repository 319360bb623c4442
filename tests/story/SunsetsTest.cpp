/*
 * Checks that the light in the pictures agrees with the game's clock. One test puts the game
 * record into free time at a chosen hour and asks the story data for the background of the first
 * line. The other two read the catalogue's scripts and carry clock and picture along from line to
 * line. All of them judge a picture by the suffix of its key, or by the keys that exist beside it.
 * Record and catalogue are reached through globals, so the fixture's game has to be launched
 * first.
 */
#include <gmock/gmock.h>

#include <string>

#include "catalog/InitDefine.h"
#include "catalog/TalkContentsData.h"
#include "engine/Services.h"
#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "story/outings/Arrivals.h"
#include "story/outings/Sunsets.h"
#include "story/script/ScriptReader.h"
#include "story/script/StoryData.h"
#include "story/script/StoryKeys.h"
#include "story/script/StoryKinds.h"
#include "support/TestGame.h"

namespace {

/// The game's own key file, scripts and pictures.
class Sunsets : public testing::Test {
protected:
    static bool hasPicture(int key) { return engine::services().files.exists(keyText(key)); }
    /// A daylight picture is one whose place has another for sunset or for the night.
    static bool isDaylight(int key) {
        // The empty name is ruled out first, or the bare suffixes would be looked up as keys. A
        // picture X_NIGHT does not count as daylight itself, since that would take a key such as
        // X_NIGHT_EVENING.
        const std::string name = InitDefine::getKeyForSeq(key);
        return !name.empty() && (keyNumber(name + "_EVENING") != noKey || keyNumber(name + "_NIGHT") != noKey);
    }
    static bool isNightPicture(int key) { return InitDefine::getKeyForSeq(key).ends_with("_NIGHT"); }

    // Built anew for each test and before its body runs, so pGameEnv and the catalogue are ready
    // there.
    TestGame game_;
};

// The time is written as hhmm: 1730 gives 17 / 30. An hour before ten must go without its leading
// zero, which C++ would read as octal.
void startFreeTime(Area area, int hourMinute) {
    GameEnv_t& env = *pGameEnv;
    env.storySituation = StorySituation::FreeAction;
    env.areaId = area;
    // An odd half-day is a day, so this has to agree with World::Day below.
    env.halfDayCount = 5;
    env.storyId = 10;
    env.whichWorld = World::Day;
    env.worldTime = composeWorldTime({.month = 8, .day = 3, .hour = hourMinute / 100, .minute = hourMinute % 100});
}

// The background depends on the game record, so call startFreeTime before this: the same story is
// expected to give another picture at another hour.
int shownAt(int storyId) {
    StoryData& data = *StoryData::GetInstance();
    data.setTextData(storyId, &noChoices);
    return data.getDataBG(0);
}

TEST_F(Sunsets, NoPlaceOfTheTownShowsItsDaylightInTheLastHourOfFreeTimeNorOnTheWayHome) {
    for (const AreaArrival& arrival : arrivals) {
        const int daylight = keyNumber(arrival.background);
        startFreeTime(arrival.area, 1730);
        EXPECT_EQ(shownAt(arrival.dayStory), daylight) << arrival.background;

        // From 18:00 the last hour runs until the curfew at 19:00; 17:30 above lies just before
        // it.
        startFreeTime(arrival.area, 1800);
        const int sunset = shownAt(arrival.dayStory);
        EXPECT_NE(sunset, daylight) << arrival.background;
        // Being different from the daylight is not enough: a key without a file would pass that
        // check too.
        EXPECT_TRUE(hasPicture(sunset)) << arrival.background;

        startFreeTime(arrival.area, 1915);
        // Must follow startFreeTime, which sets the situation back to FreeAction.
        pGameEnv->storySituation = StorySituation::FreeTimeOver;
        EXPECT_EQ(shownAt(StoryId::GoHomeByDay), sunset) << arrival.background;
    }
}

/// Reads every script of the catalogue down each answer, with the clock as the story player keeps it.
TEST_F(Sunsets, EveryScriptShowsDaylightByDayAndTheNightByNight) {
    for (int row = 0; row < TalkContentsData::rowCount; ++row) {
        const std::string path = TalkContentsData::getStoryPath(TalkContentsData::getStoryNum(row));
        if (path.empty()) continue;
        for (const int answer : {1, 2}) {
            // One answer serves for all choices of a script: 1 throughout in the first pass, 2 in
            // the second.
            ChoiceAnswers answers;
            answers.fill(answer);
            Script lines(StoryData::capacity);
            // The reader gets the full capacity to fill and returns how many lines it used; the
            // rest is cut off so that blank lines are not judged.
            lines.resize(readScript(path, &answers, lines, 0));
            // Nothing is judged until a line has set the time and a line has set a picture; both
            // then hold until they are set again.
            int minutes = -1;
            int shown = noKey;
            for (const sTalkData& line : lines) {
                // Minutes since midnight out of MMDDhhmm: 8031730 gives 17 * 60 + 30 = 1050. A
                // time of 0 leaves the clock as it is.
                if (line.time != 0) minutes = line.time / 100 % 100 * 60 + line.time % 100;
                if (line.bg != noKey) shown = line.bg;
                if (minutes < 0 || shown == noKey || line.text.empty()) continue;
                // The added minutes may run past midnight: 23:50 and 20 more make 1450, which is
                // hour 24 and so 0.
                const int hour = minutes / 60 % 24;
                const bool dark = hour >= eveningHour || hour < 5;
                EXPECT_FALSE(dark && isDaylight(shown)) << path << " at " << hour << ":" << minutes % 60 << " over "
                                                        << InitDefine::getKeyForSeq(shown) << ": " << line.text;
                // Narrower than the opposite of dark: from 5 to 7, and from 17 until the evening
                // hour, daylight and night pictures both pass.
                EXPECT_FALSE(hour >= 7 && hour < 17 && isNightPicture(shown))
                    << path << " at " << hour << ":" << minutes % 60 << " over " << InitDefine::getKeyForSeq(shown)
                    << ": " << line.text;
                // Added after the checks, because a line is shown at the time before its own
                // minutes have passed.
                minutes += line.addTime;
            }
        }
    }
}

enum class Period { Unknown, Day, Evening, Night };

/// Of a place's picture, as its key names it; rooms seen only in one light say nothing.
Period periodOf(int key) {
    const std::string name = InitDefine::getKeyForSeq(key);
    // The suffixes are tried before the neighbours: X_NIGHT is night by its own name, while a
    // plain X is day only because X_EVENING or X_NIGHT exists.
    if (name.ends_with("_NIGHT") || name.ends_with("_FIREWORKS")) return Period::Night;
    if (name.ends_with("_EVENING")) return Period::Evening;
    if (keyNumber(name + "_EVENING") != noKey || keyNumber(name + "_NIGHT") != noKey) return Period::Day;
    return Period::Unknown;
}

/// A script that sets no time shows the clock as the last story left it, which is right only while the story stays in
/// that light. Stories that stand outside the calendar hide the clock.
TEST_F(Sunsets, EveryStoryThatMovesToAnotherTimeOfDaySetsTheClockOrHidesIt) {
    for (int row = 0; row < TalkContentsData::rowCount; ++row) {
        const int story = TalkContentsData::getStoryNum(row);
        const std::string path = TalkContentsData::getStoryPath(story);
        if (path.empty() || !StoryId::showsTheClock(story)) continue;
        for (const int answer : {1, 2}) {
            ChoiceAnswers answers;
            answers.fill(answer);
            Script lines(StoryData::capacity);
            lines.resize(readScript(path, &answers, lines, 0));
            bool clockSet = false;
            Period carried = Period::Unknown;
            for (const sTalkData& line : lines) {
                // Updated before the check, so a line that sets the time and changes the picture
                // together passes, as does all that follows it.
                clockSet = clockSet || line.time != 0;
                const Period shown = line.bg == noKey ? Period::Unknown : periodOf(line.bg);
                if (clockSet || shown == Period::Unknown) continue;
                // The first picture that tells its light fixes it for the rest. Day, a room of
                // unknown light, then day passes; day, then evening without a time fails.
                if (carried == Period::Unknown) carried = shown;
                EXPECT_TRUE(shown == carried) << path << " moves to " << InitDefine::getKeyForSeq(line.bg)
                                              << " under the clock of the story before it: " << line.text;
            }
        }
    }
}

}  // namespace
