#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

enum class SkillType {
    Undefined = 0,
    Physical = 1,
    Support = 5,
    HealAlly = 6,
    HealAround = 8,
    HealSelf = 9,
    Magic = 10,
    PhysicalMagic = 11,
};

enum class SkillEffect { Normal, Piercing };
/// What a map skill aims at.
enum class TargetSide { Own, Enemy, Destination, DistantAlly };

/// What an empty skill slot holds.
inline constexpr int noSkill = -1;
inline constexpr int firstStrikeSkill = 29;

/// The skill catalogue. `uses` is how often the unit has used the skill, from which its level follows.
/// An unknown id reads as an undefined row.
namespace SkillData {

/// From 0 to 4, or from 1 to 5 as the player sees it.
int getSkillLevel(int uses, bool oneBased = false);
std::string_view getSkillName(int id);
std::string_view getDescription(int id);
int getNeedSp(int id, int uses = 0);
/// The power: tenths of the base damage, or percent of the hit points for a heal.
int getVolume(int id, int uses = 0);
SkillType getType(int id);
std::string_view getTypeName(int id);
SkillEffect getEffectType(int id);
/// No skill grows into another.
constexpr int getDerivation(int /*id*/) {
    return 0;
}

/// A map skill's reach in cells.
int getRange(int id);
TargetSide getTargetSide(int id);
/// The prompt shown while a map skill waits for its target.
std::string_view getMapSkillDescription(int id);

/// The name of a hero's skill as a picture.
std::shared_ptr<engine::Sprite> getSkillNameImage(int id);

}  // namespace SkillData
