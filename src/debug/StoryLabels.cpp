/*
 * Builds the map from story id to label: fixed titles first, then the days, the diaries and the
 * heroes' stories by loops. The loops assign with operator[], so a computed label replaces an
 * earlier one of the same id.
 */
#include "debug/StoryLabels.h"

#include <fmt/core.h>

#include "state/Heroes.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Labels.h"

using namespace StoryId;

namespace {

constexpr int firstJoinStory = 90;

void addHeroStories(std::map<int, std::string>& labels) {
    // Join stories are numbered by order alone: the first companion with a join chapter gets 90
    // and 91, the next 92 and 93. Reordering companions would shift the labels.
    int join = firstJoinStory;
    for (const HeroIds& hero : companions) {
        for (int chapter = 1; chapter <= chaptersPerRoute; ++chapter) {
            labels[hero.route + chapter] = fmt::format("{}ルート{}", hero.name, chapter);
        }
        const bool shortName = Util::getStringLength(hero.name) == 1;
        labels[hero.ending] = fmt::format("{}{}エンディング", hero.name, shortName ? "   " : " ");
        if (hero.joinChapter == 0) continue;
        for (const auto* time : {"初回", "周回"}) labels[join++] = fmt::format("{} 仲間入り({})", hero.name, time);
    }
    // Deaths follow rosterOrder, not companions: its first unit gets FirstDeath, the next
    // FirstDeath + 1.
    for (int death = FirstDeath; const int unit : rosterOrder) {
        labels[death++] = fmt::format("{}死亡", idsOfHero(unit).name);
    }
}

}  // namespace

std::map<int, std::string> storyLabels() {
    std::map<int, std::string> labels{
        {Prologue, "プロローグ"},
        {UtterDefeat, "10日目 バッドルート"},
        {FaithInVictory, "10日目 TRUEルート 前半EV "},
        {HopeOfVictory, "10日目 TRUEルート 後半EV "},
        {TruthOfTheWorld, "10日目 TRUEルート"},
        {LastBattle, "10日目 邪神戦"},
        {Liberation, "邪神戦 後"},
        {NormalEnding, "エンディング1"},
        {GoodEnding, "エンディング2"},
        {TrueEnding, "エンディング3"},
        {2000, "The☆ゲー戦"},
        {2001, "温泉へ行こう"},
        {2002, "心音アフター"},
        {2004, "開発裏話"},
        {2005, "蒼太の章"},
        {2006, "新城 葵の章 前編"},
        {2007, "新城 葵の章 後編"},
        {2008, "秘密の酒場"},
        {usualCreditsEntry, "スタッフロール 通常"},
        {trueCreditsEntry, "スタッフロール 真"},
    };
    constexpr std::string_view timesOfDay[] = {"日中", "夜", "夢の中", "夢の中  戦闘後"};
    for (int id = FirstDay; id <= LastDream; ++id) {
        // The offset of an id from its chapter's day must stay within 0 to 3, the four entries of
        // timesOfDay.
        labels[id] = fmt::format("{}日目 {}", chapterOf(id), timesOfDay[id - day(chapterOf(id))]);
    }
    for (int id = FirstDiary; id <= LastDiary; ++id) labels[id] = fmt::format("夢世界日記{}", id - FirstDiary + 1);
    addHeroStories(labels);
    return labels;
}
