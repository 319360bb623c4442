/*
 * Settles the rewards of an ending and picks the screen after it. The route bonuses come first,
 * then the ending's own, and both use collectionStories to tell what has been paid already. Only
 * then is the ending recorded as passed and the game saved, which a replay skips.
 */
#include "story/plot/Endings.h"

#include <fmt/format.h>

#include "catalog/TalkContentsData.h"
#include "persistence/ConfigDataManager.h"
#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "toolkit/Progress.h"

namespace {

// A message window's row holds fourteen letters, so these break their rows by hand, between words.
constexpr std::string_view withUltimateSkill =
    "{}のシナリオを\n"
    "全て見つけました！\n"
    "夢の欠片を{}個入手！\n"
    "さらに強力な奥義スキルが\n"
    "使用可能になりました！\n"
    "後日談も、タイトルの\n"
    "「コレクション」から読めます。";
constexpr std::string_view fragmentsOnly =
    "{}のシナリオを\n"
    "全て見つけました！\n"
    "ボーナスとして\n"
    "夢の欠片を{}個入手！\n"
    "後日談も、タイトルの\n"
    "「コレクション」から読めます。";
constexpr std::string_view notSaved =
    "セーブする場所が\n"
    "決まっていなかったので、\n"
    "クリアデータは\n"
    "保存されませんでした。";

struct RouteBonus {
    int unit;
    std::string_view fullName;
    // An entry without a message of its own, which is each one but Kokone's, gets this text.
    std::string_view message = withUltimateSkill;
};

/// The title shows the newest message first, so the player reads these from the bottom up.
constexpr RouteBonus routeBonuses[] = {
    {UnitId::Yuki, "矢田前悠生"}, {UnitId::Yoriko, "高清水頼子"},
    {UnitId::Ren, "松神漣"},      {UnitId::Kokone, "小柳心音", fragmentsOnly},
    {UnitId::Kanae, "嘉瀬叶"},    {UnitId::Yona, "鶴ヶ坂夜奈"},
    {UnitId::Kakeru, "階上翔"},
};

void payRouteBonuses() {
    GameEnv_t& env = *pGameEnv;
    for (const auto& [unit, fullName, message] : routeBonuses) {
        const HeroIds& hero = idsOfHero(unit);
        // The route's last chapter stands for the whole route.
        if (!env.passedStories.contains(hero.route + chaptersPerRoute)) continue;
        // The insert fails for an ending that is in the collection already, so a route pays once,
        // however often this runs.
        if (!env.collectionStories.insert(hero.ending).second) continue;
        const int fragments = Util::getEndingPayment(hero.ending);
        Util::addPaymentMoney(fragments);
        // The text is chosen at run time, hence fmt::runtime in place of a compile-time check.
        // Each message must keep its two placeholders in this order: name, then amount.
        env.pendingMessages.push_back(fmt::format(fmt::runtime(message), fullName, fragments));
    }
}

void payEndingBonus(int ending) {
    const int fragments = Util::getEndingPayment(ending);
    // An ending that payRouteBonuses has just put into the collection is not paid a second time
    // here.
    if (fragments == 0 || pGameEnv->collectionStories.contains(ending)) return;
    Util::addPaymentMoney(fragments);
    pGameEnv->pendingMessages.push_back(
        fmt::format("{}を\nクリアしました！\nボーナスとして夢の欠片を\n{}個手に入れました。",
                    TalkContentsData::getStoryTitle(ending), fragments));
}

}  // namespace

SceneId finishEnding(int ending) {
    payRouteBonuses();
    payEndingBonus(ending);
    if (pGameEnv->replayMode) return SceneId::Collect;

    Util::InsertPassedStory(ending, true, true, true);
    // A slot counts as cleared by the screen it was saved on.
    pGameEnv->sceneId = SceneId::StaffRoll;
    ConfigDataManager::Save(SaveKind::Slot, pGameEnv->currentSaveSlot);
    if (pGameEnv->currentSaveSlot == ConfigDataManager::noSlot) pGameEnv->pendingMessages.emplace_back(notSaved);
    return SceneId::StaffRoll;
}
