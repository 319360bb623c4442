/*
 * Decides which story chapters and diaries an arrival script offers, and starts the chosen one.
 * Each route offers at most its first unpassed chapter, once the hour, the half-day, the place and
 * the party allow it; chapters belong to day scripts and diaries to night scripts. Story ids link
 * the steps: an offer is the route's base id plus the chapter number, and routeOf turns it back
 * into its route for the label and for the daily flag that closes the route.
 */
#include "story/outings/CharacterStories.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "state/WorldClock.h"
#include "story/outings/Arrivals.h"
#include "story/script/Cast.h"

namespace {

// A chapter with no area named takes place at the school, and one with no units named needs nobody
// in the party.
struct Chapter {
    std::string_view label;
    Area area = Area::School;
    std::initializer_list<int> needsJoined = {};
};

struct Route {
    int unit;
    bool (*atHour)(int hour);
    std::array<Chapter, chaptersPerRoute> chapters;
};

// The first hour that qualifies is 16, then 18; the odd counterpart starts at 15, then 17. Routes
// with opposite parity are thus never open in the same hour.
constexpr bool evenAfternoonHour(int hour) {
    return hour >= 15 && hour % 2 == 0;
}
constexpr bool oddAfternoonHour(int hour) {
    return hour >= 15 && hour % 2 != 0;
}
// Hour 16 counts in full, so this holds until 16:59.
constexpr bool beforeFive(int hour) {
    return hour <= 16;
}
constexpr bool fourOrFive(int hour) {
    return hour == 16 || hour == 17;
}

// In the order of the menu.
// clang-format off
constexpr Route routes[] = {
    {UnitId::Kakeru, evenAfternoonHour,
     {{{"なんとなく職員室へ行く"}, {"なんとなく教室へ行く"}, {"なんとなく蕎麦屋へ行く", Area::Station},
       {"なんとなく遊びに行く", Area::Station}, {"なんとなく教室に向かう"}, {"なんとなく教室にいる"}}}},
    {UnitId::Yona, oddAfternoonHour,
     {{{"ささっと帰路へつく"}, {"ささっと帰路へつく"}, {"ささっと帰路へつく"},
       {"ささっと帰宅準備", Area::School, {UnitId::Yoriko, UnitId::Kokone, UnitId::Yuki}},
       {"ささっと会話する"}, {"ささっと会話する"}}}},
    {UnitId::Kanae, oddAfternoonHour,
     {{{"手短に自宅へ戻る", Area::Library}, {"手短に探し物"}, {"手短に自宅へ戻る", Area::Station},
       {"手短に悩みごと", Area::School, {UnitId::Kokone}}, {"手短に自宅へ戻る", Area::Station}, {"手短に帰路へつく"}}}},
    {UnitId::Kokone, beforeFive,
     {{{"ふらっと屋上へ行く"}, {"ふらっと部活棟へ行く"}, {"ふらっと部室へ行く"},
       {"ふらっと部室へ行く"}, {"ふらっと部室へ行く"}, {"ふらっと部室で過ごす"}}}},
    {UnitId::Yoriko, beforeFive,
     {{{"黙々と帰る"}, {"黙々と帰る"}, {"黙々と校舎裏へ"},
       {"黙々と弓道場へ"}, {"黙々と帰路へ"}, {"黙々と周りを見る"}}}},
    {UnitId::Ren, fourOrFive,
     {{{"適当に廊下を歩く"}, {"適当に廊下を歩く"}, {"適当に廊下を歩く"},
       {"適当に街を歩く", Area::ShoppingStreet}, {"適当に帰路につく"}, {"適当に教室で過ごす"}}}},
    {UnitId::Yuki, fourOrFive,
     {{{"張り切って廊下を歩く"}, {"張り切って廊下を歩く"}, {"張り切って廊下を歩く"},
       {"張り切って街を探索", Area::ShoppingStreet}, {"張り切ってふらつく"}, {"張り切ってふらつく"}}}},
};
// clang-format on

// In half-days.
constexpr int oldFriendsFrom = 5;
// Holds back the first chapter of a hero whose joining chapter is in everPassedStories.
constexpr int reunionsFrom = 7;
constexpr int diariesFrom = 8;
// Half-day 16 still offers chapters 1 to 3; from 17 on, a route whose next chapter is one of these
// offers nothing.
constexpr int openingChaptersUntil = 16;
constexpr int openingChapters = 3;

bool isPassed(int story) {
    return pGameEnv->passedStories.contains(story);
}

// Tests what applies to the route as a whole, whichever chapter is next. Its last chapter closes
// it for good through everPassedStories, whereas offerOf finds the next chapter through
// passedStories.
bool isOpenNow(const Route& route) {
    const GameEnv_t& env = *pGameEnv;
    const HeroIds& hero = idsOfHero(route.unit);
    // The routes of those who are in the party from the start open in the second play-through.
    if (hero.joinChapter == 0 && (env.clearCount < 1 || env.halfDayCount < oldFriendsFrom)) return false;
    return !env.everPassedStories.contains(hero.route + chaptersPerRoute) && !env.routeTakenToday[route.unit] &&
           !wasDowned(route.unit) && route.atHour(Util::getWorldTimeHour()) && !Util::checkHoliday();
}

std::optional<int> offerOf(const Route& route, int areaScriptId) {
    const GameEnv_t& env = *pGameEnv;
    const HeroIds& hero = idsOfHero(route.unit);
    int number = 1;
    while (number <= chaptersPerRoute && isPassed(hero.route + number)) ++number;
    // Has to come before the chapter lookup: with all six passed, `number` is 7 and would index
    // past the array.
    if (number > chaptersPerRoute || !isOpenNow(route)) return std::nullopt;

    const Chapter& chapter = route.chapters[number - 1];
    const bool tooEarly = number == 1 && hero.joinChapter != 0 && env.everPassedStories.contains(hero.joinChapter) &&
                          env.halfDayCount < reunionsFrom;
    const bool tooLate = number <= openingChapters && env.halfDayCount > openingChaptersUntil;
    // Chapters are offered only by the day script of their area. That area must be listed in
    // `arrivals`, because the lookup is dereferenced unchecked.
    if (tooEarly || tooLate || areaScriptId != arrivalIn(chapter.area)->dayStory) return std::nullopt;
    if (!std::ranges::all_of(chapter.needsJoined, hasJoined)) return std::nullopt;
    return hero.route + number;
}

/// Each area hides one diary by night, in the order of the arrivals. The school's must be found first.
std::optional<int> diaryOffer(int areaScriptId) {
    const AreaArrival* arrival = arrivalOfScript(areaScriptId);
    if (!arrival || areaScriptId != arrival->nightStory || pGameEnv->halfDayCount < diariesFrom) return std::nullopt;
    // The place in `arrivals` is the diary's offset: the forest, at 5, hides FirstDiary + 5. The
    // first diary is exempt from the condition below that it be passed already.
    const int diary = StoryId::FirstDiary + static_cast<int>(arrival - arrivals);
    if (isPassed(diary) || (diary != StoryId::FirstDiary && !isPassed(StoryId::FirstDiary))) return std::nullopt;
    return diary;
}

// Chapter ids run from the route's base id plus 1 to plus 6, so these ranges must not overlap
// between heroes. Diaries and other stories give null.
const Route* routeOf(int storyId) {
    for (const Route& route : routes) {
        const int number = storyId - idsOfHero(route.unit).route;
        if (number >= 1 && number <= chaptersPerRoute) return &route;
    }
    return nullptr;
}

}  // namespace

std::vector<int> getCharacterStory(int areaScriptId) {
    std::vector<int> offers;
    for (const Route& route : routes) {
        if (const auto chapter = offerOf(route, areaScriptId)) offers.push_back(*chapter);
    }
    // A night script gets no chapters and a day script no diary, so the list never holds both.
    if (const auto diary = diaryOffer(areaScriptId)) offers.push_back(*diary);
    return offers;
}

std::string getCharaChoiceText(int storyId) {
    const auto withUnknownMinutes = [](std::string_view label) {
        return fmt::format("{}[<co=f02020>？？</co>分]", label);
    };
    if (storyId >= StoryId::FirstDiary && storyId <= StoryId::LastDiary) return withUnknownMinutes("あたりを調査");
    const Route* route = routeOf(storyId);
    return route ? withUnknownMinutes(route->chapters[storyId - idsOfHero(route->unit).route - 1].label) : "";
}

void exeCharaStory(int storyId) {
    // Closes the route in isOpenNow. A diary has no route and only sets the next story.
    if (const Route* route = routeOf(storyId)) pGameEnv->routeTakenToday[route->unit] = true;
    pGameEnv->storyId = storyId;
}
