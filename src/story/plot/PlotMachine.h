#pragma once

#include <optional>

class StoryClock;

/// Decides what the story does next, from the game record and into it. It either names the script to play, or asks
/// for another screen by writing the scene id; with neither, the script in the store is played again.
///
/// `atEnd` is true when a script has run out, and false when the story screen wants the script that the record names.
/// On the way companions join, ending bonuses are paid and a finished game is saved.
std::optional<int> selectScript(bool atEnd, StoryClock& clock);
