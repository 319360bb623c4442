#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Geometry.h"

class TestGame;
namespace engine {
class Node;
struct Size;
}  // namespace engine

/// What `fail` throws: it already tells where the game stood.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each command gives its summary line, or throws with what went wrong.

/// Plays from an empty store until every ending is collected, or for `playThroughs` at the most when that is above 0.
std::string playCampaign(std::uint32_t seed, int playThroughs, bool assisted);
std::string playMonkey(std::uint32_t seed, long frames);
/// Plays `plays` new games as a new player would, on each difficulty or on `difficulty` alone when it is above 0, and
/// counts how each of the first three nights ends.
struct NewcomerPlay {
    engine::Size view;
    bool onlyWatches = false;  ///< Fires no skill in a duel.
    bool heedsAdvice = false;  ///< Gives first aid and retreats when a hero is in danger, as the tutorial says.
    /// Where the game saves, when it is a file the real program can go on from; in memory when empty.
    std::string storeFile;
    int stopAtNight = 0;  ///< At the first turn of this night's battle, once it is autosaved.
};
std::string playAsNewcomer(std::uint32_t firstSeed, int plays, int difficulty, const NewcomerPlay& how);
std::string checkContent();
/// At a view of `view` pixels; with `battlesOnly`, only the states of the battles that a play-through cannot reach.
std::string drawGallery(const std::string& folder, engine::Size view, bool battlesOnly, bool menusOnly);
/// Only the heroes' bodies, each at full size beside the hero's others.
std::string drawCastGallery(const std::string& folder);
std::string runBenchmark();
/// A window that shows one colour until it is closed, for the benchmark to compare the game with.
int showBareWindow();

/// Saves a picture of the game as it stands, and throws a Failure with the frame and the screen added to `what`.
[[noreturn]] void fail(TestGame& game, const std::string& what);
/// Taps what the robot counts on being shown, and fails when the game does not show it.
void tapShown(TestGame& game, const engine::Node* node, std::string_view what);

/// Runs `move`, failing where the game stands when anything in it throws.
template <class Move>
void guarded(TestGame& game, Move&& move) {
    try {
        std::forward<Move>(move)();
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& fault) {
        fail(game, fault.what());
    }
}
