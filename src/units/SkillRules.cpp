/*
 * Works out how much a skill deals or heals, from the two units and the circumstances in SkillUse.
 * baseAmount reads the skill's volume and type and lets Attack combine stats, support and status
 * effects, with the guard applied to damage only. skillAmount then adds the counter and chain
 * bonuses and the upper limit. Damage contains a random part, so two calls with the same input may
 * differ.
 */
#include "units/SkillRules.h"

#include <algorithm>

#include "state/BattleInfo.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Chance.h"
#include "units/Character.h"

// Every product is cut to a whole number, and whether its factor is a float or a double is part of the rules.

namespace {

constexpr int largestAmount = 999999;
constexpr int longestCountedChain = 20;

using Util::times;

// Holds references into the SkillUse, which has to outlive it. A volume of 15 becomes a power of
// 1.5.
class Attack {
public:
    Attack(const SkillUse& use, int volume)
        : use_(use),
          actor_(use.user.side == Side::Player ? use.playerSide : use.enemySide),
          target_(use.user.side == Side::Player ? use.enemySide : use.playerSide),
          power_(static_cast<float>(volume) / 10) {}

    int physical() const {
        const int base = boosted(focused(std::max(physicalBase(), 2)));
        // The base counts once beside the powered part. Base 100 at power 1 gives 100 plus 100 to
        // 105.
        return base + withSpread(times(base, power_));
    }

    int magic() const { return withSpread(times(focused(std::max(magicBase(), 3)), power_)); }

    int mixed() const {
        // The halves are cut separately. Bases 33 and 21 at power 1.5 give 49 / 2 + 31 / 2, which
        // is 24 + 15 = 39.
        const int halves = times(std::max(physicalBase(), 3), power_) / 2 + times(magicBase(), power_) / 2;
        return withSpread(boosted(focused(halves)));
    }

private:
    /// Support counts half for skills; outside a duel every stat counts twice.
    int supported(const Character& unit, int Stats::*stat, int SupportBonus::*bonus) const {
        if (!use_.duel) return 2 * (unit.*stat);
        // The side is told by address, so `unit` must be the very object in use_, not a copy. In a
        // duel, a stat of 80 with a bonus of 50 counts as 80 + 20.
        const SupportBonus& table = &unit == &use_.playerSide ? use_.duel->playerSupport : use_.duel->enemySupport;
        return unit.*stat + times(unit.*stat, static_cast<float>(table.*bonus) / 100 * 0.5f);
    }

    int physicalBase() const {
        const int attack = supported(actor_, &Stats::Ap, &SupportBonus::attack);
        // Piercing leaves the target's defence out and uses a reduced attack against a fixed 1.
        if (SkillData::getEffectType(use_.skillId) == SkillEffect::Piercing) {
            return Util::BaseDamage(times(attack, 0.45f), 1);
        }
        return Util::BaseDamage(attack, supported(target_, &Stats::Dp, &SupportBonus::defence));
    }

    // Mp serves as both attack and defence here.
    int magicBase() const {
        return Util::BaseDamage(times(supported(actor_, &Stats::Mp, &SupportBonus::magic), 1.5),
                                times(supported(target_, &Stats::Mp, &SupportBonus::magic), 1.5));
    }

    /// Either unit's focus raises the skills of both.
    int focused(int amount) const {
        // With both units focused the factor applies twice, and each product is cut.
        for (const Character* unit : {&use_.playerSide, &use_.enemySide}) {
            if (use_.duel && unit->focusTime > 0) amount = times(amount, 1.15);
        }
        return amount;
    }

    int boosted(int amount) const {
        if (use_.duel && actor_.berserkTime > 0) amount = times(amount, 1.3);
        if (use_.duel && actor_.attackUpTime > 0) amount = times(amount, 1.15);
        return amount;
    }

    // Adds up to a twentieth: 100 becomes 100 to 105, while amounts below 20 get nothing. The
    // result is at least 1.
    static int withSpread(int amount) {
        amount = std::max(amount, 1);
        return amount + Util::rand() % (amount / 20 + 1);
    }

    const SkillUse& use_;
    const Character& actor_;
    const Character& target_;
    float power_;
};

int usesOf(const Character& unit, int skillId) {
    const auto* slot = std::ranges::find(unit.skillIds, skillId);
    return slot == unit.skillIds.end() ? 0 : unit.skillExp[slot - unit.skillIds.begin()];
}

int baseAmount(const SkillUse& use) {
    // The uses are looked up on playerSide, whichever side acts, and a skill not held there counts
    // 0.
    const int volume = SkillData::getVolume(use.skillId, usesOf(use.playerSide, use.skillId));
    const Attack attack(use, volume);
    const auto afterGuard = [&](int amount) { return use.guarded ? std::max(times(amount, 0.7f), 1) : amount; };
    switch (SkillData::getType(use.skillId)) {
    case SkillType::Physical:
    case SkillType::Support: return afterGuard(attack.physical());
    case SkillType::Magic: return afterGuard(attack.magic());
    case SkillType::PhysicalMagic: return afterGuard(attack.mixed());
    case SkillType::HealAlly:
    // For healing, the volume is a percentage of HpMax and not tenths of power. The ally being
    // healed stands in the enemySide place.
    case SkillType::HealAround: return times(use.enemySide.HpMax, static_cast<float>(volume) / 100);
    case SkillType::HealSelf: return times(use.user.HpMax, static_cast<float>(volume) / 100);
    case SkillType::Undefined: break;
    }
    return 0;
}

}  // namespace

int skillAmount(const SkillUse& use) {
    int amount = baseAmount(use);
    if (use.countered) amount = times(amount, 1.25f);
    // The chain is added after the counter. An 80 that is countered becomes 100, and a hitCount of
    // 5 makes it 150. From 20 hits on the factor stays at 3.
    amount = times(amount, 1 + static_cast<float>(std::clamp(use.user.hitCount, 0, longestCountedChain)) / 10);
    return std::min(amount, largestAmount);
}
