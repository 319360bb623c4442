/*
 * Animates the walking figure: `animate` steps through the picture's columns on a timer, while
 * `walkTo` picks the row and moves the node by an action.
 */
#include "story/town/TownFigure.h"

#include <cmath>

#include "engine/Action.h"
#include "story/town/TownRules.h"

using namespace engine;

namespace {

constexpr int cellSide = 32;
constexpr int framesPerRow = 3;
constexpr float secondsPerFrame = 0.25f;
constexpr float strideLength = 20;
constexpr float hopHeight = 5;

}  // namespace

TownFigure::TownFigure() : Sprite(frameOf("Character/chara1/map_model.png", {0, 0, cellSide, cellSide})) {}

void TownFigure::animate(float seconds) {
    walkTimer_ += seconds;
    if (walkTimer_ <= secondsPerFrame) return;
    walkTimer_ = 0;
    walkFrame_ = (walkFrame_ + 1) % framesPerRow;
    // Row `Left` is 2, so its frame 1 is cut at x 32, y 64; the order of `Row` must match the
    // picture.
    setTextureRect({walkFrame_ * cellSide, walkRow_ * cellSide, cellSide, cellSide});
}

void TownFigure::walkTo(Vec2 destination, std::function<void()> onArrival) {
    const Vec2 way = destination - position();
    if (std::abs(way.x) > std::abs(way.y)) {
        walkRow_ = way.x > 0 ? Right : Left;
    } else {
        walkRow_ = way.y > 0 ? Up : Down;
    }
    stopAllActions();
    const auto strides = static_cast<int>(way.length() / strideLength);
    // From {600, 250} to {400, 300} is about 206 units: 2.06 seconds in 10 hops, facing left.
    run(sequence(jumpTo(way.length() / walkingSpeed, destination, hopHeight, strides),
                 call([this] { walkRow_ = Down; }), call(std::move(onArrival))));
}
