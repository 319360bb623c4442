#pragma once

#include <functional>
#include <string>

class TestGame;

/// Takes a picture of the game as it stands, under a name.
using Shoot = std::function<void(const std::string&)>;

/// The deployment and the first turn of every map, the hero's orders and the duel's busiest moments.
void drawBattleStates(TestGame& game, const Shoot& shoot);
