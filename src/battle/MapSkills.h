#pragma once

#include <optional>
#include <string_view>

#include "battle/Board.h"
#include "units/UnitTypes.h"

/// What a map skill does and how it looks. Its cost, power and reach are in the skill catalogue.
struct MapSkill {
    enum Kind { Strike, KnockBack, Hinder, Heal, HealAround, SelfStatus, ExtraAction, Leap, Rescue };

    int id;
    Kind kind;
    int effect;
    std::string_view sound;
    int exp = 0;           ///< A strike earns by its damage instead,
    int damagePerExp = 0;  ///< which is divided by this plus the story's progress.
    int farthest = 0;      ///< Of a knock-back, in cells.
    MapStatus status = MapStatus::None;
    std::string_view caption;
};

/// Null for an id that is no map skill.
const MapSkill* findMapSkill(int id);

/// The choice of what a map skill is used on: a unit, a cell, or an ally and then a cell.
class SkillAim {
public:
    /// A skill that needs only a unit starts on the first one in reach.
    SkillAim(const Board& board, Character& caster, const MapSkill& skill);

    Character& caster() const { return *caster_; }
    const MapSkill& skill() const { return *skill_; }
    Character* target() const { return target_; }
    std::optional<Cell> destination() const { return destination_; }

    bool wantsDestination() const;
    /// In steps from the caster, for the choice that is open now.
    int reach() const;
    /// Takes the cell, or the unit on it. False when it is no fit choice.
    bool choose(const Board& board, Cell cell);
    bool checkMapSkillExe() const;

private:
    bool accepts(const Character* unit) const;

    Character* caster_;
    const MapSkill* skill_;
    Character* target_ = nullptr;
    std::optional<Cell> destination_;
};

/// One use of a map skill. Making it pays the SP, works out the amounts and knocks the target back; the rest waits for
/// `finish`, so that the map can play the skill in between.
class MapSkillUse {
public:
    struct Amount {
        Character* unit;
        int points;
    };

    MapSkillUse(const Board& board, const SkillAim& aim);

    const SkillAim& aim() const { return aim_; }
    /// The damage or the heals.
    const std::vector<Amount>& amounts() const { return amounts_; }
    /// Gives the experience that the caster has earned, without granting it.
    int finish();

private:
    void addAmount(Character* unit);
    int strikeExperience() const;

    SkillAim aim_;
    std::vector<Amount> amounts_;
};
