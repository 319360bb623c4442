/*
 * Builds the small game that the story tests run in: a short key list, a few pictures, a one-line
 * script for every story in the table, and all heroes present but not yet joined. Tests then
 * replace single scripts with writeFile() or writeStory(), and either read them directly or open
 * them on the story screen with play(). next(), choose() and leaveAndReturn() act as the player on
 * that screen. setClock() and clockReading() turn the world time into a plain number and back.
 */
#include "story/StoryFixture.h"

#include <gtest/gtest.h>

#include "catalog/TalkContentsData.h"
#include "state/Heroes.h"
#include "state/WorldClock.h"
#include "units/Party.h"

namespace {

// The order matters: the reader's tests expect key numbers that are places in this list, such as
// 11 for BG_PARK. Add new keys at the end. The files named lost.png are deliberately absent from
// the pictures below.
constexpr const char* keys =
    "DISP_SOTA:sota/\r\nDISP_KAKERU:kakeru/\r\nDISP_YONA:yona/\r\nDISP_KANAE:kanae/\r\n"
    "FACE_NORMAL:normal.png\r\nFACE_ANGRY:angry.png\r\nFACE_LOST:lost.png\r\n"
    "NAME_SOTA:蒼太\r\nNAME_KAKERU:翔\r\nNAME_BLANK:\r\n"
    "BG_PARK:park.png\r\nBG_BEACH:beach.png\r\nBG_LOST:lost.png\r\nCARD:card.png\r\n"
    "BGM_NORMAL:BGM/bgm_life1.mp3\r\nSE_FANFARE:SE/Story/fanfare.mp3\r\nITEM_DOG:Item/dog.png\r\nITEM_KEY:key.png\r\n"
    "FLG_A:a\r\nFLG_B:b\r\nFLG_READ_ALL_DIARY:diaries\r\nFLG_REN_JOIN:ren\r\nFLG_LASTBATTLE:flg_lastbattle\r\n"
    "FILE_A:text/a.txt\r\nFILE_B:text/b.txt\r\nBG_PARK_EVENING:park_evening.png\r\n";

TestSetup smallWorld() {
    TestSetup setup{.files = {{"text/Define.txt", keys}}};
    const std::string picture = Picture(40, 60, {90, 120, 200}).png();
    for (const char* path : {"sota/normal.png", "sota/angry.png", "sota/accessory2.png", "kakeru/normal.png",
                             "park.png", "beach.png", "card.png", "key.png"}) {
        setup.files[path] = picture;
    }
    return setup;
}

}  // namespace

StoryFixture::StoryFixture() : TestGame(smallWorld()) {
    for (int row = 0; row < TalkContentsData::rowCount; ++row) {
        if (const int id = TalkContentsData::getStoryNum(row); id > 0) writeStory(id, "$TEXT:… | $END:");
    }
    for (const HeroIds& hero : heroIds) {
        Util::AddPlayerCharacter(hero.unit);
        Util::setReleasePlayerCharacter(hero.unit, false);
    }
    env().storySituation = StorySituation::Scenario;
    env().shownTutorials.insert(Tutorial::Town);
}

void StoryFixture::writeFile(const std::string& path, std::string_view script) {
    constexpr std::string_view separator = " | ";
    std::string text = std::string(script) + "\r\n";
    // Turns "$TEXT:a | $END:" into two lines, each ended by a break. The search goes on from the
    // place just replaced, which cannot match again.
    for (std::size_t at = 0; (at = text.find(separator, at)) != text.npos;) text.replace(at, separator.size(), "\r\n");
    files.overlay[path] = text;
}

void StoryFixture::writeStory(int storyId, std::string_view script) {
    writeFile(TalkContentsData::getStoryPath(storyId), script);
}

void StoryFixture::play(int storyId, std::string_view script) {
    writeStory(storyId, script);
    env().storyId = storyId;
    goTo(SceneId::GameStory);
}

void StoryFixture::setFreeTime(Area area, int halfDay, int monthDayHourMinute) {
    env().storySituation = StorySituation::FreeAction;
    env().areaId = area;
    env().halfDayCount = halfDay;
    // Half day 5 gives story 10 by day, half day 6 gives story 12 by night, the same pairing that
    // the main line follows.
    env().storyId = 2 * halfDay;
    env().whichWorld = halfDay % 2 == 1 ? World::Day : World::Night;
    setClock(monthDayHourMinute);
}

void StoryFixture::next() {
    ASSERT_TRUE(waitUntil([] { return story().awaitsTap() && story().lineComplete(); }));
    tapAt(400, 250);
}

void StoryFixture::choose(std::string_view labelPart) {
    ASSERT_TRUE(waitUntil([] { return story().awaitsChoice(); }));
    for (const Choice& choice : story().choices()) {
        // The first label that contains the text wins, so pass a part that no earlier choice
        // shares.
        if (choice.label.find(labelPart) != std::string::npos) return tap(*choice.button);
    }
    FAIL() << "No choice says " << labelPart;
}

void StoryFixture::leaveAndReturn() {
    goTo(elsewhere);
    // Set after leaving and before coming back, so that the story screen finds it when it opens.
    env().resumeStoryText = true;
    goTo(SceneId::GameStory);
}

void setClock(int monthDayHourMinute) {
    // Takes the number apart in pairs of digits from the right: 8031230 gives month 8, day 3, hour
    // 12 and minute 30.
    pGameEnv->worldTime = composeWorldTime({.month = monthDayHourMinute / 1'000'000,
                                            .day = monthDayHourMinute / 10'000 % 100,
                                            .hour = monthDayHourMinute / 100 % 100,
                                            .minute = monthDayHourMinute % 100});
}

int clockReading() {
    const WorldDate date = splitWorldTime(pGameEnv->worldTime);
    return date.month * 1'000'000 + date.day * 10'000 + date.hour * 100 + date.minute;
}
