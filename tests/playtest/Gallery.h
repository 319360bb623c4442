#pragma once

#include <functional>
#include <string>

class TestGame;

/// Takes a picture of the game as it stands, under a name.
using Shoot = std::function<void(const std::string&)>;

/// The deployment and the first turn of every map, the hero's orders and the duel's busiest moments.
void drawBattleStates(TestGame& game, const Shoot& shoot);
/// The title at rest, the story's backlog and options over a line, every kind of save slot and the shop with a long
/// row selected.
void drawMenuStates(TestGame& game, const Shoot& shoot);

/// Each hero's every body at full size, side by side in a picture of its own, and everyone's first body together.
/// Gives the number of pictures.
std::size_t drawCastBodies(const std::string& folder);
