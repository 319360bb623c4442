#pragma once

#include <string>
#include <vector>

class Character;

// What a won fight gives, in a duel and on the grid map alike. Each function grants its part and tells of it.

using ResultLines = std::vector<std::string>;

void grantExperience(Character& unit, int exp, ResultLines& lines);
/// At most one item, and the dream fragment. With `everyRollWins` the rates do not count.
void grantDrops(const Character& defeated, bool everyRollWins, ResultLines& lines);
