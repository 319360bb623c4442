#pragma once

#include <cstdint>
#include <string>

class TestGame;

// Each command gives its summary line, or throws std::runtime_error with what went wrong.

/// Plays from an empty store until every ending is collected, or for `playThroughs` at the most when that is above 0.
std::string playCampaign(std::uint32_t seed, int playThroughs, bool assisted);
std::string playMonkey(std::uint32_t seed, long frames);
std::string checkContent();
std::string drawGallery(const std::string& folder);
std::string runBenchmark();
/// A window that shows one colour until it is closed, for the benchmark to compare the game with.
int showBareWindow();

/// Saves a picture of the game as it stands, and throws with the frame and the screen added to `what`.
[[noreturn]] void fail(TestGame& game, const std::string& what);
