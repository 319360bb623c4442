/*
 * Lays out the scenario chart as plain data and judges the player's progress against it.
 * `chartPanels` gathers the main line, the companions' routes and the extra rows into one list,
 * with each connecting line stored in the panel that it leaves. The two progress queries read only
 * the game record, so they can be asked at any time without building the chart.
 */
#include "menus/status/ChartPlan.h"

#include <fmt/core.h>

#include "state/Heroes.h"
#include "story/script/StoryKinds.h"

using namespace engine;

namespace {

using Kind = ChartPanel::Kind;

constexpr Color mainTint{24, 192, 192};

struct RouteRow {
    int hero;
    Color tint;
};

constexpr RouteRow routes[chartRouteCount] = {
    {UnitId::Kakeru, {250, 181, 45}}, {UnitId::Yona, {245, 195, 235}},   {UnitId::Kanae, {236, 142, 158}},
    {UnitId::Ren, {180, 195, 195}},   {UnitId::Kokone, {233, 205, 193}}, {UnitId::Yoriko, {163, 158, 195}},
    {UnitId::Yuki, {184, 124, 118}},
};

constexpr int columnX(int column) {
    return 430 + 220 * column;
}

void addMainLine(std::vector<ChartPanel>& panels) {
    using namespace StoryId;
    constexpr Vec2 foot{0, -20};
    // Days stand 70 apart, so a line from -20 to -50 ends 20 above the next panel's centre.
    const auto downTo = [foot](int story) { return ChartLine{foot, {0, -50}, story}; };
    const auto add = [&](int story, Vec2 center, std::string caption, std::vector<ChartLine> lines = {}) {
        panels.push_back({Kind::MainLine, story, center, std::move(caption), mainTint, 0, std::move(lines)});
    };
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        std::vector<ChartLine> lines{downTo(day(chapter + 1))};
        if (chapter == chapterCount) {
            // The last day has no following day; its lines replace the default one and branch
            // three ways. From x 150, the ends at 190 and 350 land at 340 and 500, above the two
            // ending panels.
            lines = {downTo(LastBattle), {foot, {190, -120}, NormalEnding}, {foot, {350, -120}, GoodEnding}};
        }
        add(day(chapter), {150, 870 - 70 * chapter}, fmt::format("{}日目", chapter), std::move(lines));
    }
    add(LastBattle, {150, 100}, "最終決戦", {downTo(TrueEnding)});
    add(NormalEnding, {340, 30}, "ノーマルエンド");
    add(GoodEnding, {520, 30}, "ハッピーエンド？");
    add(TrueEnding, {150, 30}, "真エンド");
}

void addRoute(std::vector<ChartPanel>& panels, const RouteRow& row, int y) {
    const HeroIds& hero = idsOfHero(row.hero);
    const auto add = [&](int story, int column, std::string_view step) {
        const std::string caption = fmt::format("{}ルート\n{}", hero.name, step);
        panels.push_back({Kind::Route, story, {columnX(column), y}, caption, row.tint, hero.unit});
    };
    for (int chapter = 1; chapter <= chaptersPerRoute; ++chapter) {
        const int story = hero.route + chapter;
        add(story, chapter - 1, fmt::format("チャプター{}", chapter));
        // Columns are 220 apart, so a line from 80 to 140 stops 80 short of the next centre.
        // Chapter ids must run on without gaps, as the target is simply the next number.
        if (chapter < chaptersPerRoute) panels.back().lines = {{{80, 0}, {140, 0}, story + 1}};
    }
    add(hero.ending, chaptersPerRoute, "クリア");
}

void addExtras(std::vector<ChartPanel>& panels, int first, int last, int y, std::string_view name) {
    // Both ends of the id range are included, and captions count from 1.
    for (int column = 0; column <= last - first; ++column) {
        panels.push_back({Kind::Extra, first + column, {columnX(column), y}, fmt::format("{}{}", name, column + 1)});
    }
}

}  // namespace

int chartRouteY(int route) {
    // Route 0 stands at 760 and route 6 at 280, which leaves 180 and 100 free for the extra rows.
    return 760 - 80 * route;
}

std::vector<ChartPanel> chartPanels(bool withQuizzes) {
    std::vector<ChartPanel> panels;
    addMainLine(panels);
    for (int route = 0; route < chartRouteCount; ++route) addRoute(panels, routes[route], chartRouteY(route));
    addExtras(panels, StoryId::FirstDiary, StoryId::LastDiary, 180, "手紙");
    if (withQuizzes) addExtras(panels, StoryId::FirstQuiz, StoryId::LastQuiz, 100, "白翁クイズ");
    return panels;
}

PanelState checkStory(const GameEnv_t& env, int storyId) {
    // The current play-through is asked first, because a story found in both sets has to count as
    // passed.
    if (env.passedStories.contains(storyId)) return PanelState::Passed;
    return env.everPassedStories.contains(storyId) ? PanelState::SeenBefore : PanelState::Unseen;
}

int mainLinePosition(const GameEnv_t& env) {
    using namespace StoryId;
    const int story = env.storyId;
    // A main line story that is under way is its own position; for others the half-day count
    // decides.
    if (isDay(story) || story == LastBattle || (story >= NormalEnding && story <= TrueEnding)) return story;
    const int halfDay = env.halfDayCount;
    constexpr int lastMorning = halfDayOfNight(chapterCount) + 1;
    if (halfDay < 1 || halfDay > lastMorning + 2) return 0;
    // Two half days make a day: 1 and 2 give day 1, 3 gives day 2. The two counts after
    // `lastMorning` stand for the final battle, and the cap keeps the day within the chapters.
    return halfDay > lastMorning ? LastBattle : day(std::min((halfDay + 1) / 2, chapterCount));
}
