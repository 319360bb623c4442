#include "persistence/ConfigDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "persistence/ReadMarks.h"
#include "persistence/RecordFields.h"
#include "sound/SoundManager.h"
#include "state/Heroes.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "units/Monsters.h"
#include "units/Party.h"

using engine::services;

namespace ConfigDataManager {
namespace {

constexpr std::string_view systemKey = "d_syd";
constexpr std::string_view commonKey = "d_com";
constexpr std::string_view readTextKey = "d_rd_tx";
constexpr std::string_view autosaveKey = "d_at";
constexpr std::string_view platformKey = "plat_dat";
/// The records as they were before the last import, as a tagged text.
constexpr std::string_view replacedKey = "d_bk";
constexpr std::string_view rowKeys[] = {"d_sl1", "d_sl2", "d_sl3", autosaveKey};
constexpr std::string_view exportedKeys[] = {systemKey,  commonKey,   rowKeys[0], rowKeys[1],
                                             rowKeys[2], autosaveKey, readTextKey};

/// As the player knows each record, short enough to list them all in a popup.
constexpr std::pair<std::string_view, std::string_view> recordNames[] = {
    {rowKeys[0], "ファイル1"}, {rowKeys[1], "ファイル2"},   {rowKeys[2], "ファイル3"}, {autosaveKey, "バトルファイル"},
    {systemKey, "設定"},       {commonKey, "コレクション"}, {readTextKey, "既読"},
};

engine::SettingsStore& store() {
    return services().store;
}

bool isSlot(int slot) {
    return slot >= 0 && slot < slotCount;
}

std::optional<RecordReader> openRecord(std::string_view key) {
    auto record = engine::JsonObject::parse(store().get(key));
    return record ? std::optional<RecordReader>(std::move(*record)) : std::nullopt;
}

// Writing. These only set values; `saveTogether` stores them.

void SaveSystemData() {
    RecordWriter out;
    systemFields(out, *pGameEnv);
    store().set(systemKey, out.finished());
}

void SaveReadText() {
    store().set(readTextKey, writeReadMarks(pGameEnv->readTextFlags));
}

void SaveCommonData() {
    RecordWriter out;
    commonFields(out, *pGameEnv);
    store().set(commonKey, out.finished());
    SaveSystemData();
    SaveReadText();
}

/// The screen that a load of this game goes on in.
SceneId resumeScene(const GameEnv_t& env) {
    // A game saved during the credits is a cleared one.
    if (env.sceneId == SceneId::StaffRoll) return SceneId::StaffRoll;
    // The only battle that opens from the load screen is one taken up again from its file.
    if (env.previousSceneId == SceneId::Load && env.sceneId == SceneId::Battle) return env.resumedBattleFrom;
    return env.previousSceneId;
}

RecordWriter writeGame() {
    GameEnv_t& env = *pGameEnv;
    const std::tm now = services().clock.localTime(services().clock.now());
    SaveStamp stamp{fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                                now.tm_hour, now.tm_min),
                    resumeScene(env)};
    RecordWriter out;
    worldFields(out, env, stamp);
    partyFields(out, env);
    return out;
}

void ExeSave(int slot) {
    if (isSlot(slot)) store().set(rowKeys[slot], writeGame().finished());
    store().set(autosaveKey, "");
    SaveCommonData();
}

void ExeBattleSave() {
    RecordWriter out = writeGame();
    battleFields(out, *pGameEnv, pGameEnv->battleTurn);
    store().set(autosaveKey, out.finished());
    SaveCommonData();
}

// Reading

bool LoadSystemData() {
    GameEnv_t& env = *pGameEnv;
    const auto in = openRecord(systemKey);
    if (in) {
        systemFields(*in, env);
    } else {
        const RecordReader defaults({});
        optionFields(defaults, env);
        env.pendingRewards.clear();
    }
    return in.has_value();
}

bool LoadReadText() {
    const std::string text = store().get(readTextKey);
    if (!text.empty()) pGameEnv->readTextFlags = parseReadMarks(text);
    return !text.empty();
}

bool LoadCommonData() {
    LoadSystemData();
    LoadReadText();
    const auto in = openRecord(commonKey);
    if (in) commonFields(*in, *pGameEnv);
    return in.has_value();
}

/// Whether each unit that the record names can be built into its own slot, and stands on the board if it must.
bool unitsFit(const RecordReader& in, Side side, bool onBoard) {
    const bool heroes = side == Side::Player;
    std::set<int> heroesSeen;
    for (int slot = 0, units = 0; slot < (heroes ? partySize : maxEnemies); ++slot) {
        const int number = in.integer(unitKey(side, unitNumberName, slot));
        if (number == 0) continue;
        // The factory fills the first free slot, and takes no hero twice: either would move the units after it.
        const bool known = heroes ? isHero(number) && heroesSeen.insert(number).second : findMonster(number) != nullptr;
        if (!known || ++units != slot + 1) return false;
        const bool alive = in.integer(unitKey(side, "h", slot)) >= 1 && (!heroes || in.integer(joinedKey(number)) != 0);
        const Cell cell{in.integer(unitKey(side, "tc_p_x", slot), 1), in.integer(unitKey(side, "tc_p_y", slot), 1)};
        if (onBoard && alive && !cell.onGrid()) return false;
    }
    return true;
}

/// Whether the game can go on from this record: what it names exists, and its numbers are ones it could have saved.
bool canLoad(const RecordReader& in, bool autosave) {
    constexpr int mostAnswers = 4;
    GameEnv_t game;
    SaveStamp stamp;
    worldFields(in, game, stamp);
    int turn = 0;
    if (autosave) battleFields(in, game, turn);
    const auto isAnswer = [](int choice) { return choice == noChoice || (choice >= 1 && choice <= mostAnswers); };
    // A slot goes on in the story or the town, or holds a cleared game. A battle always resumes as a battle: the
    // scene it names is only the one it was first entered from.
    static constexpr SceneId slotScenes[] = {SceneId::GameStory, SceneId::GameStoryMap, SceneId::StaffRoll};
    static constexpr SceneId debugScenes[] = {SceneId::DebugScene, SceneId::DebugDetailScene};
    const auto named = [&](std::span<const SceneId> scenes) {
        return std::ranges::count(scenes, stamp.resumeScene) > 0;
    };
    const bool resumable = autosave || named(slotScenes) || (pGameEnv->debugMode && named(debugScenes));
    constexpr StorySituation situations[] = {StorySituation::FreeAction, StorySituation::FreeTimeOver,
                                             StorySituation::Scenario};
    return !in.damaged() && std::ranges::all_of(game.choiceResults, isAnswer) && resumable &&
           std::ranges::find(situations, game.storySituation) != std::end(situations) &&
           unitsFit(in, Side::Player, autosave) && (!autosave || unitsFit(in, Side::Enemy, true));
}

/// Puts a fresh unit into each slot that the record fills.
void buildUnits(const RecordReader& in, Side side) {
    for (int slot = 0; slot < (side == Side::Player ? partySize : maxEnemies); ++slot) {
        const int number = in.integer(unitKey(side, unitNumberName, slot));
        if (number == 0) continue;
        side == Side::Player ? Util::AddPlayerCharacter(number) : Util::AddEnemyCharacter(number);
    }
}

/// What slots and the battle autosave share. The common record comes first, since it decides the heroes' bought
/// skills and the monsters' strength.
void readGame(const RecordReader& in, SaveStamp& stamp) {
    GameEnv_t& env = *pGameEnv;
    LoadCommonData();
    env.playerCharacters = {};
    env.enemyCharacters = {};
    env.encounterBattleRequest = EncounterRequest::None;
    worldFields(in, env, stamp);
    buildUnits(in, Side::Player);
    partyFields(in, env);
}

void ExeLoad(const RecordReader& in, int slot) {
    SaveStamp stamp;
    readGame(in, stamp);
    pGameEnv->sceneId = stamp.resumeScene;
    pGameEnv->battleDreamFragments = 0;
    pGameEnv->currentSaveSlot = slot;
}

/// The slot that holds the play-through in memory, the current one first, or else a free one.
int slotOfThisPlayThrough() {
    for (const int slot : {pGameEnv->currentSaveSlot, 0, 1, 2}) {
        const auto in = isSlot(slot) ? openRecord(rowKeys[slot]) : std::nullopt;
        if (in && in->integer(playIdKey) == pGameEnv->playId) return slot;
    }
    return firstFreeSlot();
}

void ExeBattleLoad(const RecordReader& in) {
    GameEnv_t& env = *pGameEnv;
    SaveStamp stamp;
    readGame(in, stamp);
    buildUnits(in, Side::Enemy);
    battleFields(in, env, env.resumeBattleTurn);
    env.sceneId = SceneId::Battle;
    env.previousSceneId = env.resumedBattleFrom = stamp.resumeScene;
    env.battleStartMode = BattleSubMode::GridMap;
    env.currentSaveSlot = slotOfThisPlayThrough();
}

/// Checked whole before it changes anything, so a refused load leaves the game as it was.
bool loadRow(int row) {
    const auto in = openRecord(rowKeys[row]);
    if (!in || !canLoad(*in, row == autosaveRow)) return false;
    row == autosaveRow ? ExeBattleLoad(*in) : ExeLoad(*in, row);
    for (const auto& hero : pGameEnv->playerCharacters) {
        if (hero) hero->LoadSpecialSkill();
    }
    return true;
}

bool loadRecord(LoadKind kind, int slot) {
    switch (kind) {
    case LoadKind::System: return LoadSystemData();
    case LoadKind::Common: return LoadCommonData();
    case LoadKind::Slot: return isSlot(slot) && loadRow(slot);
    case LoadKind::ReadText: return LoadReadText();
    case LoadKind::BattleAuto: return loadRow(autosaveRow);
    }
    return false;
}

/// A play just saved or loaded has nothing that quitting would lose.
bool keepsThePlay(bool done) {
    if (done) pGameEnv->unsavedPlay = false;
    return done;
}

}  // namespace

bool saveTogether(const std::function<void()>& work) {
    const bool stored = store().transaction(work);
    const bool failedBefore = std::exchange(pGameEnv->lastSaveFailed, !stored);
    if (!stored && !failedBefore) {
        services().shell.showMessage("セーブできませんでした",
                                     "保存先に書き込めません。\n空き容量と書き込み権限を\n確認してください。\n"
                                     "これまでのセーブデータは\nそのまま残っています。");
    }
    return stored;
}

bool Save(SaveKind kind, int slot) {
    switch (kind) {
    case SaveKind::System: return saveTogether(SaveSystemData);
    case SaveKind::Common: return saveTogether(SaveCommonData);
    case SaveKind::ReadText: return saveTogether(SaveReadText);
    case SaveKind::BattleAuto: return keepsThePlay(saveTogether(ExeBattleSave));
    case SaveKind::Slot:
        if (!saveTogether([slot] { ExeSave(slot); })) return false;
        if (isSlot(slot)) pGameEnv->currentSaveSlot = slot;
        return keepsThePlay(true);
    }
    return false;
}

bool Load(LoadKind kind, int slot) {
    const bool loaded = loadRecord(kind, slot);
    if (kind == LoadKind::Slot || kind == LoadKind::BattleAuto) keepsThePlay(loaded);
    SoundManager::getInstance()->setVolumeBGM(pGameEnv->bgmVolume);
    SoundManager::getInstance()->setVolumeSE(pGameEnv->seVolume);
    return loaded;
}

bool isSlotUnlocked(int slot) {
    return slot == 0 || pGameEnv->debugMode ||
           Util::CheckBuyContent(slot == 1 ? ContentId::SecondSlot : ContentId::ThirdSlot);
}

int firstFreeSlot() {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (isSlotUnlocked(slot) && !hasRecord(slot)) return slot;
    }
    return noSlot;
}

bool hasRecord(int row) {
    return !store().get(rowKeys[row]).empty();
}

bool isDamaged(int row) {
    const auto in = openRecord(rowKeys[row]);
    return hasRecord(row) && (!in || !canLoad(*in, row == autosaveRow));
}

std::optional<SaveSummary> summaryOf(int row) {
    const auto in = openRecord(rowKeys[row]);
    if (!in || !canLoad(*in, row == autosaveRow)) return std::nullopt;
    GameEnv_t game;
    SaveStamp stamp;
    worldFields(*in, game, stamp);
    int turn = 1;
    if (row == autosaveRow) battleFields(*in, game, turn);
    SaveSummary summary{.clearCount = game.clearCount,
                        .worldTime = static_cast<int>(game.worldTime),
                        .playSeconds = static_cast<int>(game.playTime),
                        .savedAt = stamp.savedAt.empty() ? " " : stamp.savedAt,
                        .storyId = game.storyId,
                        .areaId = static_cast<int>(game.areaId),
                        .sceneId = static_cast<int>(stamp.resumeScene),
                        .battleTurn = turn};
    for (const HeroIds& hero : heroIds) {
        if (in->integer(joinedKey(hero.unit)) != 0) summary.joinedUnits.push_back(hero.unit);
    }
    return summary;
}

std::optional<std::string> salvageNotice() {
    const auto salvage = store().salvage();
    if (!salvage) return std::nullopt;
    const auto readable = [](std::string_view key) {
        const auto row = std::ranges::find(rowKeys, key);
        if (row != std::end(rowKeys)) return !isDamaged(static_cast<int>(row - std::begin(rowKeys)));
        return key == readTextKey || engine::JsonObject::parse(store().get(key)).has_value();
    };
    std::vector<std::string_view> kept, lost;
    for (const auto& [key, name] : recordNames) {
        const bool wasKept = std::ranges::count(salvage->kept, key) > 0;
        if (wasKept && readable(key)) {
            kept.push_back(name);
        } else if (wasKept || std::ranges::count(salvage->lost, key) > 0) {
            lost.push_back(name);
        }
    }
    // A popup's line holds fourteen letters; no name is broken.
    constexpr int lineLength = 14;
    const auto listed = [](const std::vector<std::string_view>& names) {
        if (names.empty()) return std::string("なし");
        std::string text;
        for (int used = 0; const std::string_view name : names) {
            const int letters = Util::getStringLength(name);
            if (used > 0 && used + letters + 1 > lineLength) {
                text += "、\n";
                used = 0;
            } else if (used > 0) {
                text += "、";
                ++used;
            }
            text += name;
            used += letters;
        }
        return text;
    };
    // A file that is not a store at all names no record.
    if (kept.empty() && lost.empty())
        return "保存先が壊れていたため、\n新しく作り直しました。\n読み出せたデータは\nありませんでした。";
    return fmt::format("保存先が壊れていました。\n【残ったデータ】\n{}\n【失われたデータ】\n{}", listed(kept),
                       listed(lost));
}

std::string GetUserSharedUserDefault() {
    std::string text;
    for (const std::string_view key : exportedKeys) text += fmt::format("<{0}>{1}</{0}>\n", key, store().get(key));
    return text;
}

bool SetUserSharedUserDefault(std::string_view text) {
    bool found = false;
    const std::string replaced = GetUserSharedUserDefault();
    const auto import = [&] {
        for (const std::string_view key : exportedKeys) {
            const std::string opening = fmt::format("<{}>", key);
            const std::size_t at = text.find(opening);
            const std::string_view rest = at == text.npos ? "" : text.substr(at + opening.size());
            const std::size_t length = rest.find(fmt::format("</{}>", key));
            if (length == rest.npos) continue;
            store().set(key, std::string(rest.substr(0, length)));
            found = true;
        }
        if (found) store().set(replacedKey, replaced);
    };
    return saveTogether(import) && found;
}

bool hasReplacedRecords() {
    return !store().get(replacedKey).empty();
}

bool restoreReplacedRecords() {
    return hasReplacedRecords() && SetUserSharedUserDefault(store().get(replacedKey));
}

bool SavePlatformData() {
    RecordWriter out;
    int rotation = 1;
    platformFields(out, rotation);
    return saveTogether([&] { store().set(platformKey, out.finished()); });
}

bool LoadPlatformData() {
    const auto in = openRecord(platformKey);
    if (in) platformFields(*in, pGameEnv->screenRotation);
    return in.has_value();
}

}  // namespace ConfigDataManager
