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
/// The records as they were before each of the last imports, the latest first, as tagged texts.
constexpr std::string_view replacedKeys[] = {"d_bk", "d_bk2", "d_bk3"};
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

/// Keeps what a later version of the game added to the record that this one replaces, unless that holds another game.
void setRecord(std::string_view key, const RecordWriter& out) {
    const std::string replaced = store().get(key);
    const auto record = engine::JsonObject::parse(replaced);
    const bool holdsAGame = std::ranges::count(rowKeys, key) > 0;
    const bool same =
        record && (!holdsAGame || record->integer(playIdKey) == static_cast<std::int32_t>(pGameEnv->playId));
    store().set(key, same ? out.finishedKeeping(replaced) : out.finished());
}

void SaveSystemData() {
    RecordWriter out;
    systemFields(out, *pGameEnv);
    setRecord(systemKey, out);
}

void SaveReadText() {
    store().set(readTextKey, writeReadMarks(pGameEnv->readTextFlags));
}

void SaveCommonData() {
    RecordWriter out;
    commonFields(out, *pGameEnv);
    setRecord(commonKey, out);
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
    if (isSlot(slot)) setRecord(rowKeys[slot], writeGame());
    store().set(autosaveKey, "");
    SaveCommonData();
}

void ExeBattleSave() {
    RecordWriter out = writeGame();
    battleFields(out, *pGameEnv, pGameEnv->battleTurn);
    setRecord(autosaveKey, out);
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

namespace {

/// Whether the text, stored under the key, would be a record that the game can load.
bool isReadable(std::string_view key, std::string_view text) {
    if (key == readTextKey) {
        return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF,") == std::string_view::npos;
    }
    auto record = engine::JsonObject::parse(text);
    if (!record) return false;
    const auto row = std::ranges::find(rowKeys, key);
    return row == std::end(rowKeys) || canLoad(RecordReader(std::move(*record)), key == autosaveKey);
}

/// Stores each record that the tagged text holds, and keeps those it replaces as the latest of the kept records.
/// False, changing nothing, when it holds none, or none that is readable where `readableOnly` asks for one.
bool importRecords(std::string_view text, bool readableOnly) {
    engine::SettingsStore::Changes found;
    for (const std::string_view key : exportedKeys) {
        const std::string opening = fmt::format("<{}>", key);
        const std::size_t at = text.find(opening);
        const std::string_view rest = at == text.npos ? "" : text.substr(at + opening.size());
        const std::size_t length = rest.find(fmt::format("</{}>", key));
        if (length != rest.npos) found.emplace(key, std::string(rest.substr(0, length)));
    }
    const auto readable = [](const auto& record) { return isReadable(record.first, record.second); };
    if (found.empty() || (readableOnly && std::ranges::none_of(found, readable))) return false;
    const std::string replaced = GetUserSharedUserDefault();
    return saveTogether([&] {
        for (const auto& [key, value] : found) store().set(key, value);
        for (std::size_t older = std::size(replacedKeys) - 1; older > 0; --older) {
            store().set(replacedKeys[older], store().get(replacedKeys[older - 1]));
        }
        store().set(replacedKeys[0], replaced);
    });
}

}  // namespace

std::optional<std::string> salvageNotice() {
    const auto salvage = store().salvage();
    if (!salvage) return std::nullopt;
    const auto readable = [](std::string_view key) { return isReadable(key, store().get(key)); };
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

std::optional<std::string> priorCopyNotice() {
    const std::string copy = store().priorCopy();
    if (copy.empty()) return std::nullopt;
    const std::size_t slash = copy.rfind('/');
    return fmt::format("保存先のそばにあった\n記録を取り込みました。\n取り込む前の保存先は\n{}\nに残してあります。",
                       slash == copy.npos ? copy : copy.substr(slash + 1));
}

std::string GetUserSharedUserDefault() {
    std::string text;
    for (const std::string_view key : exportedKeys) text += fmt::format("<{0}>{1}</{0}>\n", key, store().get(key));
    return text;
}

bool SetUserSharedUserDefault(std::string_view text) {
    return importRecords(text, true);
}

bool hasReplacedRecords() {
    return !store().get(replacedKeys[0]).empty();
}

bool restoreReplacedRecords() {
    // What an import replaced may well have been a store with no record at all.
    return hasReplacedRecords() && importRecords(store().get(replacedKeys[0]), false);
}

bool SavePlatformData() {
    RecordWriter out;
    int rotation = 1;
    platformFields(out, rotation);
    return saveTogether([&] { setRecord(platformKey, out); });
}

bool LoadPlatformData() {
    const auto in = openRecord(platformKey);
    if (in) platformFields(*in, pGameEnv->screenRotation);
    return in.has_value();
}

}  // namespace ConfigDataManager
