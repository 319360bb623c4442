#pragma once

#include <concepts>

#include "persistence/RecordText.h"
#include "state/GameEnv.h"
#include "units/Character.h"

// The fields of each record, in the order in which they are written. These texts are a file format: players' saves
// depend on every key, so add to the end and change nothing. `Io` is a RecordWriter or a RecordReader.

template <class Io, class T>
void setField(Io& io, std::string_view key, std::set<T>& values) {
    io.list(countKey(key), values, [&](int index, auto& value) {
        if constexpr (std::same_as<T, std::string>) {
            io.text(AppendStr(key, index), value);
        } else {
            io.number(AppendStr(key, index), value);
        }
    });
}

template <class Io, class Array>
void arrayField(Io& io, std::string_view key, Array& values, int fallback = 0) {
    for (int index = 0; auto& value : values) io.number(AppendStr(key, index++), value, fallback);
}

template <class Io>
void optionFields(Io& io, GameEnv_t& env) {
    io.fraction("op_bm", env.bgmVolume, 100, 75);
    io.fraction("op_se", env.seVolume, 100, 75);
    io.fraction("op_ms", env.messageSpeed, 100, 75);
    io.fraction("op_at", env.autoTextSpeed, 100, 75);
    io.number("op_tp", env.tapEffectMode, static_cast<int>(TapEffectMode::TapAndSwipe));
    io.number("op_sk", env.skipMode, static_cast<int>(SkipMode::All));
    io.fraction("op_bsp", env.battleSpeed, 10, 10);
    io.number("op_dfc", env.battleDifficulty, static_cast<int>(Difficulty::Easy));
}

template <class Io>
void systemFields(Io& io, GameEnv_t& env) {
    optionFields(io, env);
    io.number("py_my", env.paymentMoney);
    io.number("tw_bs", env.tweetBonusGiven);
    io.number("re_bs", env.reviewBonusGiven);
    io.number("op_fv_ak", env.favouriteAttackBgm, noFavouriteBgm);
    io.number("op_fv_df", env.favouriteDefenceBgm, noFavouriteBgm);
    io.number("mv_bn_en", env.movieBonusEnabled, true);
    io.text("py_dip_d", env.lastQuizRewardKey);
    io.text("py_dip_b", env.lastBattleRewardKey);
    const auto rewardFields = [&](int index, auto& reward) {
        io.number(AppendStr("tp_jy_k", index), reward.kind);
        io.number(AppendStr("tp_jy_v", index), reward.amount);
    };
    io.list("tp_jy_cn", env.pendingRewards, rewardFields, /*countAlways=*/true);
    io.number("bs_cl", env.specialBattleCleared);
}

template <class Io>
void commonFields(Io& io, GameEnv_t& env) {
    setField(io, "py_hi", env.grantedRewardKeys);
    setField(io, "co_fl", env.collectionStories);
    setField(io, "sh_hi", env.boughtContents);
    setField(io, "ti_fg", env.shownTutorials);
}

/// What a saved game holds beside the game record's own fields.
struct SaveStamp {
    std::string savedAt;
    SceneId resumeScene = SceneId::Splash;
};

inline constexpr std::string_view playIdKey = "u_n";

/// A saved game up to its party.
template <class Io>
void worldFields(Io& io, GameEnv_t& env, SaveStamp& stamp) {
    io.number("wcl_cn", env.clearCount);
    io.text("SaTi", stamp.savedAt);
    io.number("LoSc", stamp.resumeScene);
    io.number("GaTi", env.playTime);
    io.number("WoTi", env.worldTime);
    io.number("WoDa", env.halfDayCount);
    io.number("WhWo", env.whichWorld);
    io.number("Si", env.storySituation);
    io.number("StPr", env.storyId);
    io.number("NoAe", env.areaId);
    arrayField(io, "AeSr", env.explorationRate);
    io.number("te_cn", env.storyTextIndex);
    io.number("bg_nu", env.storyBgNumber);
    io.number("bm_nu", env.storyBgmNumber);
    arrayField(io, "ch_rs", env.choiceResults, noChoice);
    io.number(playIdKey, env.playId);
    setField(io, "sc_fl", env.scenarioFlags);
    setField(io, "ps_fl", env.passedStories);
    setField(io, "pss_fl", env.everPassedStories);
    for (int route = 0; bool& taken : env.routeTakenToday) io.exactFlag(AppendStr("to_cn_b", route++), taken);
    io.number("to_nfr_b", env.encounterDone);
}

template <class Io>
void inventoryFields(Io& io, GameEnv_t& env) {
    io.list("it_cn", env.items, [&](int index, auto& entry) {
        io.number(AppendStr("it_co", index), entry.first);
        io.number(AppendStr("it_ha", index), entry.second);
    });
}

/// "p_ex_3" for the hero in slot 3, "e_ex_3" for the monster.
inline std::string unitKey(Side side, std::string_view name, int slot) {
    return AppendStr((side == Side::Player ? "p_" : "e_") + std::string(name), slot);
}

inline std::string unitKey(const Character& unit, std::string_view name) {
    return unitKey(unit.side, name, unit.formetionNum);
}

inline constexpr std::string_view unitNumberName = "se";

template <class Io>
void statFields(Io& io, Character& unit) {
    constexpr std::pair<std::string_view, int Character::*> stats[] = {
        {unitNumberName, &Character::characterId},
        {"ex", &Character::Exp},
        {"l", &Character::Level},
        {"h_mx", &Character::HpMax},
        {"s_mx", &Character::SpMax},
        {"h", &Character::Hp},
        {"s", &Character::Sp},
        {"a", &Character::Ap},
        {"d", &Character::Dp},
        {"q", &Character::Qp},
        {"e", &Character::Ep},
        {"ht", &Character::Htp},
        {"c", &Character::Cp},
        {"m", &Character::Mp},
    };
    for (const auto& [name, stat] : stats) io.number(unitKey(unit, name), unit.*stat);
}

template <class Io>
void cellFields(Io& io, Character& unit) {
    io.number(unitKey(unit, "tc_p_x"), unit.tacticsPos.x, 1);
    io.number(unitKey(unit, "tc_p_y"), unit.tacticsPos.y, 1);
}

template <class Io>
void skillFields(Io& io, Character& unit) {
    constexpr int storedMapSkills = 2;
    for (int slot = 0; slot < skillSlots; ++slot) {
        io.number(AppendStr(unitKey(unit, "sk"), slot), unit.skillIds[slot]);
        if (unit.side == Side::Player) io.number(AppendStr(unitKey(unit, "sk_ep"), slot), unit.skillExp[slot]);
    }
    for (int slot = 0; slot < storedMapSkills; ++slot)
        io.number(AppendStr(unitKey(unit, "ms"), slot), unit.mapSkillIds[slot]);
}

/// These two go by the unit's number, not its slot.
inline std::string joinedKey(int unitNumber) {
    return AppendStr("p_rel", unitNumber);
}

template <class Io>
void heroFlagFields(Io& io, Character& hero) {
    io.number(joinedKey(hero.characterId), hero.released);
    io.number(AppendStr("p_ded", hero.characterId), hero.incapacitatedOnce);
}

/// A saved game from its party on. To be read, the units must stand in their slots already.
template <class Io>
void partyFields(Io& io, GameEnv_t& env) {
    for (const auto& hero : env.playerCharacters) {
        if (!hero) continue;
        statFields(io, *hero);
        skillFields(io, *hero);
    }
    for (const auto& hero : env.playerCharacters) {
        if (hero) heroFlagFields(io, *hero);
    }
    inventoryFields(io, env);
}

inline constexpr std::string_view battleTurnKey = "b_cn";

/// What the battle autosave adds to a saved game. It repeats the party, of which only the cells are new.
template <class Io>
void battleFields(Io& io, GameEnv_t& env, int& turn) {
    io.number(battleTurnKey, turn, 1);
    io.number("b_py", env.battleDreamFragments);
    for (const auto& hero : env.playerCharacters) {
        if (!hero) continue;
        statFields(io, *hero);
        cellFields(io, *hero);
        skillFields(io, *hero);
        heroFlagFields(io, *hero);
    }
    for (const auto& monster : env.enemyCharacters) {
        if (!monster) continue;
        statFields(io, *monster);
        io.number(unitKey(*monster, "ai_ty"), monster->aiType);
        io.number(unitKey(*monster, "py_im"), monster->dropsFragment);
        cellFields(io, *monster);
        skillFields(io, *monster);
    }
}
