#pragma once

#include <memory>

class Character;

/// A new hero at level 1. `unit` must be a hero's number.
std::shared_ptr<Character> makeHero(int unit);
