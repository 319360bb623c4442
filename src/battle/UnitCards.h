#pragma once

#include "engine/Sprite.h"

class Character;

// The two windows that show units' numbers. Most of an enemy's stay secret until the player buys the sight of them.

/// A new portrait of `size` with that expression.
std::shared_ptr<engine::Sprite> makePortrait(Character& unit, engine::Size size, float scale, int expression);

/// A unit's portrait and stats. `inBattle` adds the warning colours and the icons of its state.
std::shared_ptr<engine::Sprite> makeStatusPanel(Character& unit, bool inBattle);

/// A hero and an enemy side by side, with what a normal hit of each would do and the button that starts their duel.
/// Its own space is the layout's.
class Forecast : public engine::Node {
public:
    Forecast(Character& hero, Character& enemy);

    bool startButtonCovers(engine::Vec2 scenePoint) const { return startButton_->covers(scenePoint); }

private:
    engine::Sprite* startButton_ = nullptr;
};
