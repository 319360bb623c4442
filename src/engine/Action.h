#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class Node;
struct Playback;

/// A change to a node over time. An action is a value that says what to do: it can be copied and run on any number of
/// nodes. Durations are in seconds of scaled time, and start values are read when a step begins.
///
///     row.run(sequence(delay(0.75f), together(fadeTo(0.6f, 255), easeInOut(2, moveTo(0.6f, home)))));
class Action {
public:
    /// Brings the node to its state at `progress`, which goes from 0 to 1, or from 1 to 0 when played backwards.
    /// An endless action is given the seconds since it began.
    using Step = std::function<void(double progress)>;
    using Begin = std::function<Step(Playback&, bool backwards)>;

    Action(double duration, Begin begin, std::optional<SpriteFrame> firstFrame = {});

    double duration() const { return duration_; }
    bool endless() const;
    Step begin(Playback& playback, bool backwards) const { return (*begin_)(playback, backwards); }
    /// What a sprite shows between the start of this action and its first tick.
    const std::optional<SpriteFrame>& firstFrame() const { return firstFrame_; }

private:
    double duration_;
    std::shared_ptr<const Begin> begin_;
    std::optional<SpriteFrame> firstFrame_;
};

// Composition

/// One after another; the time left over from one passes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> members);
template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}
template <std::same_as<Action>... Actions>
Action together(Actions... members) {
    return together(std::vector<Action>{std::move(members)...});
}
Action repeat(int times, Action action);
Action repeatForever(Action action);
/// The action with time running backwards: a relative move goes back, an effect undoes itself.
Action reversed(Action action);
Action delay(float seconds);

// Steps that take no time

Action call(std::function<void()> function);
/// Like `call`, for a function that wants the node the action runs on.
Action callWithNode(std::function<void(Node&)> function);
Action show();
Action hide();
Action place(Vec2 position);
/// Takes the node from its parent. The steps that follow still run.
Action removeSelf();

// Motion. Moves and jumps add to each other and to positions written from outside.

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action jumpTo(float seconds, Vec2 position, float height, int hops);
Action jumpBy(float seconds, Vec2 distance, float height, int hops);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Turns the shortest way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, Vec2 degrees);
Action skewBy(float seconds, Vec2 degrees);

// Looks

Action fadeTo(float seconds, int opacity);
Action fadeBy(float seconds, int change);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action tintBy(float seconds, int red, int green, int blue);

enum class AfterAnimation { KeepLastFrame, Restore };
/// Shows each frame on a sprite for `frameSeconds`. A frame without a texture takes its time and changes nothing.
Action animate(std::vector<SpriteFrame> frames, float frameSeconds,
               AfterAnimation after = AfterAnimation::KeepLastFrame);

// Easing: the same action at an uneven pace, ending exactly on its target.

Action easeIn(float rate, Action action);
Action easeOut(float rate, Action action);
Action easeInOut(float rate, Action action);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action exponentialIn(Action action);
Action exponentialOut(Action action);
Action exponentialInOut(Action action);
Action backOut(Action action);
Action bounceInOut(Action action);
Action elasticOut(Action action);

}  // namespace engine
