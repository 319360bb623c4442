/*
 * Takes a map skill from its table row through aiming to its effect on the units. findMapSkill
 * picks the row, SkillAim gathers what that row's kind needs, and MapSkillUse works from its own
 * copy of the aim. Build a MapSkillUse once checkMapSkillExe holds, because the target is
 * dereferenced without a test, and call finish a single time, because each call applies the
 * amounts and lowers mapSkillCount again. Both classes keep plain pointers to the units, which
 * must outlive them.
 */
#include "battle/MapSkills.h"

#include <algorithm>

#include "sound/Sounds.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"
#include "units/Character.h"

namespace {

using enum MapSkill::Kind;

// The id is also the key for range, cost and target side in SkillData. A field left out keeps its
// default, so a strike has to set damagePerExp, which would otherwise make the divisor 0 at
// progress 0. A knock-back needs a farthest of at least 2, or landingCell tries no cell and the
// target stays put.
constexpr MapSkill mapSkills[] = {
    {.id = 130, .kind = Strike, .effect = 11, .sound = sound::heavySword, .damagePerExp = 10},
    {.id = 140, .kind = Strike, .effect = 11, .sound = sound::heavySword, .damagePerExp = 10},
    {.id = 131, .kind = KnockBack, .effect = 13, .sound = sound::heavyPunch, .exp = 10, .farthest = 3},
    {.id = 141, .kind = KnockBack, .effect = 13, .sound = sound::heavyPunch, .exp = 15, .farthest = 5},
    {.id = 132, .kind = Hinder, .effect = 2, .sound = sound::punch, .exp = 10, .status = MapStatus::Pinned},
    {.id = 142, .kind = Hinder, .effect = 2, .sound = sound::heavyPunch, .exp = 15, .status = MapStatus::Stunned},
    {.id = 133, .kind = Heal, .effect = 22, .sound = sound::heal, .exp = 10},
    {.id = 143, .kind = HealAround, .effect = 22, .sound = sound::heal, .exp = 15},
    {.id = 134,
     .kind = SelfStatus,
     .effect = 102,
     .sound = sound::focusing,
     .status = MapStatus::Hidden,
     .caption = "stealth"},
    {.id = 144, .kind = Leap, .effect = 104, .sound = sound::focusing},
    {.id = 135, .kind = ExtraAction, .effect = 100, .sound = sound::focusing, .caption = "Action +1"},
    {.id = 145, .kind = Rescue, .effect = 103, .sound = sound::focusing},
    {.id = 136, .kind = Strike, .effect = 7, .sound = sound::finish1, .damagePerExp = 12},
    {.id = 146, .kind = Strike, .effect = 7, .sound = sound::finish1, .damagePerExp = 12},
    {.id = 137,
     .kind = SelfStatus,
     .effect = 102,
     .sound = sound::focusing,
     .status = MapStatus::Taunting,
     .caption = "provoke"},
    {.id = 147,
     .kind = SelfStatus,
     .effect = 100,
     .sound = sound::focusing,
     .status = MapStatus::Rallying,
     .caption = "HealBoost"},
};

// A difference in x decides before y is looked at: from (2, 2) to (3, 5) gives {1, 0}, although
// the gap in y is wider.
Cell directionAway(Cell from, Cell to) {
    if (from.x != to.x) return {from.x < to.x ? 1 : -1, 0};
    return {0, from.y < to.y ? 1 : -1};
}

/// The target flies over walls and units, and stays where it is when it can land nowhere.
Cell landingCell(const Board& board, Cell caster, Cell target, int farthest) {
    // Each order begins with a different offset, so the random pick decides whether straight on or
    // one of the two sides is tried first.
    constexpr int sideways[][3] = {{0, -1, +1}, {-1, +1, 0}, {+1, 0, -1}};
    constexpr int shortest = 2;
    const Cell away = directionAway(caster, target);
    const auto& offsets = sideways[Util::rand() % std::ssize(sideways)];
    // Longer flights win over straighter ones, since all three offsets are tried before the
    // distance shrinks. With the caster at (2, 5), the target at (3, 5) and farthest 3, the cells
    // with x = 6 and y from 4 to 6 come first, then those with x = 5.
    for (int steps = farthest; steps >= shortest; --steps) {
        for (const int offset : offsets) {
            const Cell cell = target + (away.x != 0 ? Cell{away.x * steps, offset} : Cell{offset, away.y * steps});
            if (board.isFree(cell)) return cell;
        }
    }
    return target;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and nobody has to
// free it.
const MapSkill* findMapSkill(int id) {
    const auto* row = std::ranges::find(mapSkills, id, &MapSkill::id);
    return row == std::end(mapSkills) ? nullptr : row;
}

SkillAim::SkillAim(const Board& board, Character& caster, const MapSkill& skill) : caster_(&caster), skill_(&skill) {
    if (skill.kind == Leap || skill.kind == Rescue) return;
    for (const Cell cell : board.floorAround(caster.tacticsPos, reach())) {
        if (choose(board, cell)) break;
    }
}

// For a rescue the answer flips once an ally is chosen. From then on choose takes cells and no
// longer changes the ally.
bool SkillAim::wantsDestination() const {
    return skill_->kind == Leap || (skill_->kind == Rescue && target_);
}

// A rescued ally is set down within one step of the caster, however far away it was picked up.
int SkillAim::reach() const {
    return skill_->kind == Rescue && target_ ? 1 : SkillData::getRange(skill_->id);
}

// A refused cell leaves the earlier choice as it was.
bool SkillAim::choose(const Board& board, Cell cell) {
    if (distance(caster_->tacticsPos, cell) > reach()) return false;
    if (wantsDestination()) {
        if (!board.isFree(cell)) return false;
        destination_ = cell;
    } else {
        Character* unit = board.getTacticsCharacterData(cell);
        if (!accepts(unit)) return false;
        target_ = unit;
    }
    return true;
}

bool SkillAim::checkMapSkillExe() const {
    return wantsDestination() ? destination_.has_value() : target_ && target_->getAlive();
}

// The sides are absolute and not relative to the caster, so any target side other than Enemy means
// the player's units. A heal-around refuses the caster, so it cannot be used without another ally
// in reach.
bool SkillAim::accepts(const Character* unit) const {
    const Side wanted = SkillData::getTargetSide(skill_->id) == TargetSide::Enemy ? Side::Enemy : Side::Player;
    return unit && unit->side == wanted && !(skill_->kind == HealAround && unit == caster_);
}

MapSkillUse::MapSkillUse(const Board& board, const SkillAim& aim) : aim_(aim) {
    const MapSkill& skill = aim.skill();
    Character& caster = aim.caster();
    Character* target = aim.target();
    caster.Sp -= SkillData::getNeedSp(skill.id);

    if (skill.kind == Strike || skill.kind == Heal) {
        addAmount(target);
    } else if (skill.kind == KnockBack) {
        // The target's cell changes here, so during the animation tacticsPos is already the
        // landing cell.
        target->tacticsPos = landingCell(board, caster.tacticsPos, target->tacticsPos, skill.farthest);
    } else if (skill.kind == HealAround) {
        for (const Cell cell : board.floorAround(caster.tacticsPos, aim.reach())) {
            Character* unit = board.getTacticsCharacterData(cell);
            if (unit && unit != &caster && unit->side == Side::Player) addAmount(unit);
        }
    }
}

// The points are fixed now and finish applies these same numbers, so what amounts() shows is what
// is passed on.
void MapSkillUse::addAmount(Character* unit) {
    Character& caster = aim_.caster();
    amounts_.push_back({unit, caster.CalculateSkillDamage(aim_.skill().id, &caster, unit)});
}

int MapSkillUse::finish() {
    const MapSkill& skill = aim_.skill();
    Character& caster = aim_.caster();
    Character* target = aim_.target();
    --caster.mapSkillCount;
    caster.mapSkillUsed = true;
    caster.turnRecover = false;

    // This has to come before strikeExperience, which asks whether the target survived.
    for (const auto [unit, points] : amounts_) caster.ExecuteSkillDamage(skill.id, points, &caster, unit);
    switch (skill.kind) {
    case Strike: return strikeExperience();
    case Hinder:
        // Halves the SP and takes 5 more, but stops at 0: 31 becomes 10, and 8 becomes 0.
        if (skill.status == MapStatus::Pinned) target->Sp = std::max(target->Sp / 2 - 5, 0);
        target->mapStatus = skill.status;
        break;
    case SelfStatus: caster.mapStatus = skill.status; break;
    case ExtraAction: caster.turnActionCount += SkillData::getVolume(skill.id); break;
    case Leap: caster.tacticsPos = *aim_.destination(); break;
    case Rescue: target->tacticsPos = *aim_.destination(); break;
    case KnockBack:
    case Heal:
    case HealAround: break;
    }
    // Kinds whose rows set no exp, such as Leap and SelfStatus, give 0.
    return skill.exp;
}

// Relies on the single amount that the constructor adds for a strike. At progress 5 and
// damagePerExp 10, 60 damage gives 60 / 15 = 4, so a surviving target earns 5. If it falls, with
// an expReward of 75 and a level 10 caster, worth is cut to 10 and the result is 4 + 1 + 14 = 19.
int MapSkillUse::strikeExperience() const {
    const auto [target, damage] = amounts_.front();
    const int progress = std::clamp(static_cast<int>(Util::getWorldProgress()), 0, 10);
    const int forDamage = damage / (progress + aim_.skill().damagePerExp);
    if (target->getAlive()) return forDamage + 1;
    const float worth = static_cast<float>(target->expReward) / (0.7f * static_cast<float>(aim_.caster().Level));
    return forDamage + 1 + std::max(forDamage + static_cast<int>(worth), 0);
}
