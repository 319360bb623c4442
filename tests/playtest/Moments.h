#pragma once

#include <string>

class TestHost;

/// A short name for what the game is showing, such as "town-night" or "map-target". Empty between two screens.
std::string momentOf(TestHost& game);
