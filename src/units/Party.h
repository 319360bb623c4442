#pragma once

#include <memory>

class Character;

// The unit factory, and the party and enemy tables of the game record.

namespace Util {

bool namesUnit(int number);
/// A new unit, or null for a number that names none.
std::shared_ptr<Character> getCharacter(int number);

/// Into the first free slot. Nothing is built when there is none, or the hero is in the party already.
void AddPlayerCharacter(int number);
void AddEnemyCharacter(int number);

/// The party slot of a hero, or -1.
int getCharacterElementNumber(int number);
/// The hero in the party, joined or not; null when absent.
Character* findPlayerCharacter(int number);
void setReleasePlayerCharacter(int number, bool released);
/// Lets a hero join, raised to `level` at least.
void setReleaseAndAverageLevel(int number, int level);
/// The average level of the first four slots, leaving out level 1.
int GetPlayerAverageLevel();
/// For the developer's shortcuts: puts all eight heroes into the party, joined.
void addWholeParty();

}  // namespace Util
