/*
 * Lists the stored fields as templates over `Io`, so that one call saves a field when given a
 * writer and loads it when given a reader, under the same key and range. The larger lists are
 * built from smaller ones: the system fields begin with the options, and the battle fields go
 * through the heroes' stats, skills and flags again. Unit keys are made from the side, slot and
 * number that the unit itself holds, so a load depends on these being set before the keys that use
 * them. The ranges settle what becomes of a stored number that a field cannot take.
 */
#pragma once

#include <concepts>

#include "catalog/ItemData.h"
#include "catalog/SkillData.h"
#include "persistence/RecordText.h"
#include "state/Cell.h"
#include "state/GameEnv.h"
#include "toolkit/Names.h"
#include "units/Character.h"

// The fields of each record, in the order in which they are written, each with the values that it can take. These
// texts are a file format: players' saves depend on every key, so add to the end and change nothing. `Io` is a
// RecordWriter or a RecordReader.

namespace Ranges {
// Whole percent: a volume of 0.75 is stored as 75.
inline constexpr Range percent{0, 100};
/// In tenths.
inline constexpr Range battleSpeed{static_cast<int>(BattleSpeeds::slowest * 10),
                                   static_cast<int>(BattleSpeeds::fastest * 10),
                                   static_cast<int>(BattleSpeeds::step * 10)};
inline constexpr Range tapEffect{static_cast<int>(TapEffectMode::None), static_cast<int>(TapEffectMode::TapAndSwipe)};
inline constexpr Range skipMode{static_cast<int>(SkipMode::All), static_cast<int>(SkipMode::ReadOnly)};
inline constexpr Range difficulty{static_cast<int>(Difficulty::Easy), static_cast<int>(Difficulty::Carnage)};
inline constexpr Range favouriteBgm{noFavouriteBgm, Util::trackCount - 1};
inline constexpr Range rewardKind{static_cast<int>(RewardKind::OfferWall), static_cast<int>(RewardKind::Follow)};
// Starts at 1, so a stored reward of 0 is left out of its list.
inline constexpr Range rewardAmount{1, 1'000'000};
inline constexpr Range pendingRewards{0, 100};
inline constexpr Range storyId{-1, StoryId::LastBonus};
inline constexpr Range contentId{0, 99};
inline constexpr Range tutorial{0, static_cast<int>(Tutorial::SkillRows)};
/// Enough for any record; the reader stops at its number of members anyway.
inline constexpr Range listLength{};

// Without `refuse`, a stored 12000 loads as 9999 and the record stays sound.
inline constexpr Range clearCount{0, 9999};
/// Made up, a scene could open the developer's screens, or a cleared game.
inline constexpr Range scene{static_cast<int>(SceneId::Splash), static_cast<int>(SceneId::StaffRoll), 1,
                             /*refuse=*/true};
inline constexpr Range worldTime{static_cast<std::int32_t>(worldStartTime)};
// A missing count falls back to 0, which `nearest` lifts to 1.
inline constexpr Range halfDay{1, 999};
inline constexpr Range world{static_cast<int>(World::Night), static_cast<int>(World::Day)};
inline constexpr Range situation{static_cast<int>(StorySituation::FreeAction),
                                 static_cast<int>(StorySituation::Scenario)};
inline constexpr Range area{static_cast<int>(Area::Home), static_cast<int>(Area::Heaven), 1, /*refuse=*/true};
inline constexpr Range scriptIndex{0, 999'999};
// A stored 5 marks the record as damaged. A missing choice does not, since only a stored value can
// be refused; it takes the fallback.
inline constexpr Range choice{noChoice, 4, 1, /*refuse=*/true};
inline constexpr Range item{ItemData::firstItem, ItemData::lastItem};
// Used for list elements, so a count of 0 or 10000 drops the item instead of moving to the nearest
// value.
inline constexpr Range itemCount{1, 9999};

inline constexpr Range unitNumber{0, 999};
inline constexpr Range level{1, 999};
inline constexpr Range experience{0, 99};
inline constexpr Range unitStat{0, 999'999};
inline constexpr Range skill{noSkill, 149};
inline constexpr Range useCount{-1, 999'999};
/// Off the board is where a fallen monster stands.
inline constexpr Range cell{-1, gridSize - 1, 1, /*refuse=*/true};
inline constexpr Range aiType{static_cast<int>(AiType::Roaming), static_cast<int>(AiType::Roused)};
/// Any value but 0 is true.
inline constexpr Range anyFlag{std::numeric_limits<std::int32_t>::min()};
inline constexpr Range battleTurn{1, 9999};
inline constexpr Range battleFragments{0, 9999};
}  // namespace Ranges

// The set {4, 9} under "co_fl" becomes "co_fl_0":4, "co_fl_1":9 and "co_fl_cn":2. On reading, an
// element outside the range is dropped, not moved, and equal elements merge.
template <class Io, class T>
void setField(Io& io, std::string_view key, std::set<T>& values, Range range = {}) {
    io.list(countKey(key), values, Ranges::listLength, [&](int index, auto& value) {
        if constexpr (std::same_as<T, std::string>) {
            // Texts take no range. On reading, one longer than `longestText` is left out of the
            // set.
            io.text(AppendStr(key, index), value);
        } else {
            io.number(AppendStr(key, index), value, range);
        }
    });
}

// Stores no count, because the length of the array is fixed by its type. An element that an older
// record lacks reads as the fallback, so the array can grow at its end.
template <class Io, class Array>
void arrayField(Io& io, std::string_view key, Array& values, Range range, int fallback = 0) {
    for (int index = 0; auto& value : values) io.number(AppendStr(key, index++), value, range, fallback);
}

template <class Io>
void optionFields(Io& io, GameEnv_t& env) {
    using namespace Ranges;
    // The fallback is in stored units: 75 reads as 0.75.
    io.fraction("op_bm", env.bgmVolume, 100, percent, 75);
    io.fraction("op_se", env.seVolume, 100, percent, 75);
    io.fraction("op_ms", env.messageSpeed, 100, percent, 75);
    io.fraction("op_at", env.autoTextSpeed, 100, percent, 75);
    io.number("op_tp", env.tapEffectMode, tapEffect, static_cast<int>(TapEffectMode::TapAndSwipe));
    io.number("op_sk", env.skipMode, skipMode, static_cast<int>(SkipMode::All));
    // Stored in tenths, so the fallback of 10 means a speed of 1.0. A stored value between two
    // steps moves to the nearer one.
    io.fraction("op_bsp", env.battleSpeed, 10, battleSpeed, 10);
    io.number("op_dfc", env.battleDifficulty, difficulty, static_cast<int>(Difficulty::Easy));
}

template <class Io>
void systemFields(Io& io, GameEnv_t& env) {
    using namespace Ranges;
    optionFields(io, env);
    // The default range starts at 0, so a negative amount reads as 0.
    io.number("py_my", env.paymentMoney, Range{});
    io.number("tw_bs", env.followBonusGiven, flagRange);
    io.number("re_bs", env.reviewBonusGiven, flagRange);
    io.number("op_fv_ak", env.favouriteAttackBgm, favouriteBgm, noFavouriteBgm);
    io.number("op_fv_df", env.favouriteDefenceBgm, favouriteBgm, noFavouriteBgm);
    // The one flag here that reads as true when it is missing; the others fall back to 0.
    io.number("mv_bn_en", env.movieBonusEnabled, flagRange, true);
    io.text("py_dip_d", env.lastQuizRewardKey);
    io.text("py_dip_b", env.lastBattleRewardKey);
    // Both members are checked as parts of one element: if either is missing or outside its range,
    // the whole reward is left out.
    const auto rewardFields = [&](int index, auto& reward) {
        io.number(AppendStr("tp_jy_k", index), reward.kind, rewardKind);
        io.number(AppendStr("tp_jy_v", index), reward.amount, rewardAmount);
    };
    // The count is written even when it is 0. On reading, a count of 250 is cut to 100, and the
    // rewards after those are not looked at.
    io.list("tp_jy_cn", env.pendingRewards, pendingRewards, rewardFields, /*countAlways=*/true);
    io.number("bs_cl", env.specialBattleCleared, flagRange);
}

template <class Io>
void commonFields(Io& io, GameEnv_t& env) {
    setField(io, "py_hi", env.grantedRewardKeys);
    setField(io, "co_fl", env.collectionStories, Ranges::storyId);
    setField(io, "sh_hi", env.boughtContents, Ranges::contentId);
    setField(io, "ti_fg", env.shownTutorials, Ranges::tutorial);
}

/// What a saved game holds beside the game record's own fields.
struct SaveStamp {
    std::string savedAt;
    // Written as it stands, so a caller that does not set it saves `Splash`.
    SceneId resumeScene = SceneId::Splash;
};

inline constexpr std::string_view playIdKey = "u_n";

/// A saved game up to its party.
template <class Io>
void worldFields(Io& io, GameEnv_t& env, SaveStamp& stamp) {
    using namespace Ranges;
    io.number("wcl_cn", env.clearCount, clearCount);
    io.text("SaTi", stamp.savedAt);
    io.number("LoSc", stamp.resumeScene, scene);
    io.number("GaTi", env.playTime, Range{});
    io.number("WoTi", env.worldTime, worldTime);
    io.number("WoDa", env.halfDayCount, halfDay);
    io.number("WhWo", env.whichWorld, world);
    io.number("Si", env.storySituation, situation);
    io.number("StPr", env.storyId, storyId);
    io.number("NoAe", env.areaId, area);
    arrayField(io, "AeSr", env.explorationRate, percent);
    io.number("te_cn", env.storyTextIndex, scriptIndex);
    io.number("bg_nu", env.storyBgNumber, scriptIndex);
    io.number("bm_nu", env.storyBgmNumber, scriptIndex);
    arrayField(io, "ch_rs", env.choiceResults, choice, noChoice);
    io.number(playIdKey, env.playId, Range{});
    setField(io, "sc_fl", env.scenarioFlags);
    setField(io, "ps_fl", env.passedStories, storyId);
    setField(io, "pss_fl", env.everPassedStories, storyId);
    // Reads as true only for a stored 1, so a 2 gives false, whereas for `encounterDone` below a 2
    // counts as true.
    for (int route = 0; bool& taken : env.routeTakenToday) io.exactFlag(AppendStr("to_cn_b", route++), taken);
    io.number("to_nfr_b", env.encounterDone, anyFlag);
}

template <class Io>
void inventoryFields(Io& io, GameEnv_t& env) {
    // The count key is written out here because the two members of an entry have names of their
    // own: the first item gives "it_co_0" and "it_ha_0".
    io.list("it_cn", env.items, Ranges::listLength, [&](int index, auto& entry) {
        io.number(AppendStr("it_co", index), entry.first, Ranges::item);
        io.number(AppendStr("it_ha", index), entry.second, Ranges::itemCount);
    });
}

/// "p_ex_3" for the hero in slot 3, "e_ex_3" for the monster.
inline std::string unitKey(Side side, std::string_view name, int slot) {
    return AppendStr((side == Side::Player ? "p_" : "e_") + std::string(name), slot);
}

inline std::string unitKey(const Character& unit, std::string_view name) {
    // Uses `side` and `formationNum`, so both must be set before a unit is read, and two units
    // that share both would write to the same keys.
    return unitKey(unit.side, name, unit.formationNum);
}

inline constexpr std::string_view unitNumberName = "se";

template <class Io>
void statFields(Io& io, Character& unit) {
    using namespace Ranges;
    struct Stat {
        std::string_view name;
        int Character::*field;
        Range range;
    };
    // The rows are visited in this order, which makes it the order in the file.
    constexpr Stat stats[] = {
        {unitNumberName, &Character::characterId, unitNumber},
        {"ex", &Character::Exp, experience},
        {"l", &Character::Level, level},
        {"h_mx", &Character::HpMax, unitStat},
        {"s_mx", &Character::SpMax, unitStat},
        {"h", &Character::Hp, unitStat},
        {"s", &Character::Sp, unitStat},
        {"a", &Character::Ap, unitStat},
        {"d", &Character::Dp, unitStat},
        {"q", &Character::Qp, unitStat},
        {"e", &Character::Ep, unitStat},
        {"ht", &Character::Htp, unitStat},
        {"c", &Character::Cp, unitStat},
        {"m", &Character::Mp, unitStat},
    };
    // A monster in slot 1 at level 12 writes "e_l_1":12. A stored level of 1200 reads as 999, and
    // a missing one as 1.
    for (const auto& [name, field, range] : stats) io.number(unitKey(unit, name), unit.*field, range);
}

template <class Io>
void cellFields(Io& io, Character& unit) {
    // A missing coordinate reads as 1 and a stored -1 is kept, but a stored `gridSize` makes the
    // record damaged.
    io.number(unitKey(unit, "tc_p_x"), unit.tacticsPos.x, Ranges::cell, 1);
    io.number(unitKey(unit, "tc_p_y"), unit.tacticsPos.y, Ranges::cell, 1);
}

template <class Io>
void skillFields(Io& io, Character& unit) {
    // Reading leaves any map skill beyond these two as it was.
    constexpr int storedMapSkills = 2;
    for (int slot = 0; slot < skillSlots; ++slot) {
        // The key ends in two numbers, the unit's slot and then the skill's: "p_sk_3_1" is the
        // second skill of the hero in slot 3.
        io.number(AppendStr(unitKey(unit, "sk"), slot), unit.skillIds[slot], Ranges::skill);
        // Monsters store no use counts, so a load leaves theirs untouched.
        if (unit.side == Side::Player) {
            io.number(AppendStr(unitKey(unit, "sk_ep"), slot), unit.skillExp[slot], Ranges::useCount);
        }
    }
    for (int slot = 0; slot < storedMapSkills; ++slot)
        io.number(AppendStr(unitKey(unit, "ms"), slot), unit.mapSkillIds[slot], Ranges::skill);
}

/// These two go by the unit's number, not its slot.
inline std::string joinedKey(int unitNumber) {
    return AppendStr("p_rel", unitNumber);
}

template <class Io>
void heroFlagFields(Io& io, Character& hero) {
    // Hero 12 uses "p_rel_12" and "p_ded_12" in whatever slot he stands. A missing flag reads as
    // false.
    io.number(joinedKey(hero.characterId), hero.released, Ranges::anyFlag);
    io.number(AppendStr("p_ded", hero.characterId), hero.incapacitatedOnce, Ranges::anyFlag);
}

/// A saved game from its party on. To be read, the units must stand in their slots already.
template <class Io>
void partyFields(Io& io, GameEnv_t& env) {
    for (const auto& hero : env.playerCharacters) {
        // An empty slot writes nothing, and on a load its stored members are passed over.
        if (!hero) continue;
        statFields(io, *hero);
        skillFields(io, *hero);
    }
    for (const auto& hero : env.playerCharacters) {
        // Must come after `statFields`, which reads the `characterId` that these keys are made
        // from.
        if (hero) heroFlagFields(io, *hero);
    }
    inventoryFields(io, env);
}

inline constexpr std::string_view battleTurnKey = "b_cn";

/// What the battle autosave adds to a saved game. It repeats the party, of which only the cells are new.
template <class Io>
void battleFields(Io& io, GameEnv_t& env, int& turn) {
    // A missing turn reads as 1, the first.
    io.number(battleTurnKey, turn, Ranges::battleTurn, 1);
    io.number("b_py", env.battleDreamFragments, Ranges::battleFragments);
    for (const auto& hero : env.playerCharacters) {
        if (!hero) continue;
        // These are the keys that `partyFields` uses, so no hero may change between the two calls
        // on one writer, or one key would get two values.
        statFields(io, *hero);
        cellFields(io, *hero);
        skillFields(io, *hero);
        heroFlagFields(io, *hero);
    }
    for (const auto& monster : env.enemyCharacters) {
        if (!monster) continue;
        // The "e_" prefix keeps a monster apart from the hero with the same slot number.
        statFields(io, *monster);
        io.number(unitKey(*monster, "ai_ty"), monster->aiType, Ranges::aiType);
        // Held to 0 and 1, so a stored 2 reads as 1.
        io.number(unitKey(*monster, "py_im"), monster->dropsFragment, flagRange);
        cellFields(io, *monster);
        skillFields(io, *monster);
    }
}

template <class Io>
void platformFields(Io& io, int& rotation) {
    // Passed in by the caller, as it is not part of the game record. A stored 5 reads as 1.
    io.number("rotation", rotation, flagRange);
}
