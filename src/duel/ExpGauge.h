#pragma once

#include "engine/Node.h"

class Character;
namespace engine {
class Sprite;
}  // namespace engine

/// The bar that counts a unit's experience up and flashes at every level. It only shows the gain and grants nothing.
/// Add it at the origin of a parent whose space is the layout's.
class ExpGauge : public engine::Node {
public:
    struct Style {
        engine::Vec2 barCenter;
        float bannerFade;  ///< Of the level-up picture, in seconds.
    };
    /// In the middle of the map, above its result window.
    static constexpr Style onMap{{400, 275}, 0.25f};
    static constexpr Style inDuel{{550, 265}, 0.3f};

    ExpGauge(const Style& style, const Character& unit, int gain);

    /// One frame of the count. True once the whole gain is shown.
    bool count();

private:
    void showCount();
    void flashLevelUp();

    Style style_;
    int startLevel_;
    int shown_;  ///< It passes 100 at a level-up.
    int target_;
    float age_ = 0;
    engine::Sprite* fill_;
};
