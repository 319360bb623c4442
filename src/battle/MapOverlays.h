#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"

// Pictures that the grid map lays over its field, each of which runs by itself. The space of each is the layout's.

/// Covers the map with a hint for as long as it takes to read, then removes itself.
std::shared_ptr<engine::Node> makeLoadingHint(std::function<void()> onGone);
/// The banner and the confetti. They go on after `onShown`.
std::shared_ptr<engine::Node> makeVictory(std::function<void()> onShown);
/// The dream fragments won so far.
std::shared_ptr<engine::Node> makeFragmentCount(int count);
/// A hand that points a new player to the forecast's button.
std::shared_ptr<engine::Node> makeTutorialPointer();
