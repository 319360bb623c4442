#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SaveKind {
    System = 10,      ///< Options, currency and pending rewards.
    Common = 11,      ///< What all slots share, with the system and read-text records.
    Slot = 12,        ///< One saved game, with the common record. Deletes the battle autosave.
    ReadText = 14,    ///< The marks of the lines that were read.
    BattleAuto = 15,  ///< The battle as it stands, with the common record.
};

enum class LoadKind { System = 20, Common = 21, Slot = 22, ReadText = 24, BattleAuto = 25 };

/// What the save screen shows of a stored game.
struct SaveSummary {
    int clearCount = 0;
    int worldTime = 0;
    int playSeconds = 0;
    std::string savedAt;
    int storyId = 0;
    int areaId = 0;
    int sceneId = 0;
    int battleTurn = 1;
    std::vector<int> joinedUnits;  ///< Unit numbers, ascending.
};

/// The game's only persistence: it turns the game record into texts in the settings store, and back.
namespace ConfigDataManager {

inline constexpr int slotCount = 3;
/// As the current save slot: this play-through has no slot yet, and automatic saves must write none.
inline constexpr int noSlot = -1;

/// One transaction of the store. On failure the store keeps what it held, and the player is told once.
/// A save into a slot makes it the current one.
bool Save(SaveKind kind, int slot = 0);
/// False when the record is absent or damaged; a slot or battle load then changes nothing.
bool Load(LoadKind kind, int slot = 0);
/// Makes all the saves in `work` one transaction.
bool saveTogether(const std::function<void()>& work);

/// Whether the slot needs no purchase, or has been bought.
bool isSlotUnlocked(int slot);
/// The slot that a new game may save into unasked: the first that is unlocked and empty, or `noSlot`.
int firstFreeSlot();

/// The slots are rows 0 to 2, and the battle autosave is this one.
inline constexpr int autosaveRow = slotCount;
/// Whether any text is stored for the row, readable or not.
bool hasRecord(int row);
/// Whether the row holds a record that cannot be loaded: it does not parse, or names what cannot be.
bool isDamaged(int row);
/// None when the row's record is absent or damaged.
std::optional<SaveSummary> summaryOf(int row);

/// What the player is told when the store was found damaged on opening: which records could be kept and which were
/// lost. None when it was sound.
std::optional<std::string> salvageNotice();

/// What the player is told when what lay beside the store on opening changed it: that it was taken in, and where the
/// store is kept as it stood before. None otherwise.
std::optional<std::string> priorCopyNotice();

/// All the records as one tagged text.
std::string GetUserSharedUserDefault();
/// Stores every record that the tagged text holds, without loading it, and keeps the records that it replaces beside
/// those that the two imports before it replaced. False, changing nothing, when it holds no record that could be
/// loaded, or the store cannot be written.
bool SetUserSharedUserDefault(std::string_view text);
/// Whether an import has kept the records it replaced.
bool hasReplacedRecords();
/// Puts back the records that the last import replaced, and keeps those in their place: a second call undoes the first.
bool restoreReplacedRecords();

bool SavePlatformData();
bool LoadPlatformData();

}  // namespace ConfigDataManager
