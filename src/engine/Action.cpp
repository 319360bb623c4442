/*
 * Animates nodes with small actions that can be combined. An Action is only a recipe: its begin
 * function, run on a node, returns a Step that holds the state of that one run, so the same Action
 * can be played many times. Playback::tick adds up the time and seek turns it into a progress from
 * 0 to 1, or passes plain seconds to an endless action. Composites turn progress back into seconds
 * and seek their members, while easings bend the progress on its way to the inner step.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Playback.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using Step = Action::Step;

// Sums and maxima that include it stay infinite, so a composite with an endless member becomes
// endless by itself.
constexpr double forever = std::numeric_limits<double>::infinity();
/// Sums of frame times fall a hair short of round durations; without this much grace they would take a frame more.
constexpr double grace = 1e-5;
constexpr double pi = std::numbers::pi;

// Never true of an endless action, and true from the very first tick of one that takes no time.
bool isOver(const Action& action, double seconds) {
    return seconds + grace >= action.duration();
}

/// Moves a begun action to `seconds` after its beginning.
void seek(const Action& action, const Step& step, double seconds, bool backwards) {
    if (action.endless()) return step(seconds);
    // Asking isOver first gives exactly 1 at the end, which tween and animate compare against, and
    // keeps a duration of zero out of the division.
    const double progress = isOver(action, seconds) ? 1 : seconds / action.duration();
    step(backwards ? 1 - progress : progress);
}

/// The inverse of `seek`: how long a composite action has been running.
double secondsAt(double progress, double duration, bool backwards) {
    // An endless action was given seconds by seek, so there is nothing to convert. Otherwise, with
    // a duration of 2 played backwards, a progress of 0.75 means that 0.5 seconds have passed.
    if (duration == forever) return progress;
    return (backwards ? 1 - progress : progress) * duration;
}

/// Plays `count` actions one after another; `member(i)` gives each.
template <class Member>
Action chain(double duration, long count, Member member) {
    // The step remembers which member is running and when it started. One call may finish several
    // members, and the time left over goes to the next: with two members of 0.1 seconds and now at
    // 0.15, the first ends and the second is begun and taken to 0.05.
    auto begin = [=](Playback& playback, bool backwards) -> Step {
        return [=, &playback, index = 0L, startedAt = 0.0, step = Step{}](double progress) mutable {
            const double now = secondsAt(progress, duration, backwards);
            // At the end the remaining members are run to their full length, so that rounding in
            // startedAt cannot leave the last one short of its goal.
            const bool atEnd = duration != forever && now >= duration;
            // A member's effect may stop the playback; no further member is then begun.
            while (index < count && !playback.stopped) {
                const Action& action = member(backwards ? count - 1 - index : index);
                // Begun only when its turn comes, so that it starts from the values the member
                // before it left on the node.
                if (!step) step = action.begin(playback, backwards);
                // An easing around the chain can turn the time back. The running member is then
                // held at its beginning, and finished ones are not undone.
                const double seconds = atEnd ? action.duration() : std::max(0.0, now - startedAt);
                seek(action, step, seconds, backwards);
                if (!isOver(action, seconds)) return;
                startedAt += action.duration();
                // Makes the next round begin afresh, even when member gives the same action again,
                // as it does for repeat.
                step = nullptr;
                ++index;
            }
        };
    };
    return {duration, begin, count > 0 ? member(0).firstFrame() : std::nullopt};
}

// The effect runs whenever the step is called, whatever the progress; it happens once because
// chain, together and tick drop an action that is over. Played backwards it does the same thing
// and undoes nothing.
Action instant(std::function<void(Playback&)> effect) {
    return {0, [effect = std::move(effect)](Playback& playback, bool) -> Step {
                return [&playback, effect](double) { effect(playback); };
            }};
}

/// Takes a property from its value at the beginning to `target(that value)`.
template <class Read, class Target, class Write>
Action tween(float seconds, Read read, Target target, Write write) {
    // The direction is ignored here: played backwards, the progress falls from 1 to 0, so the node
    // jumps to the target and returns to the value it had.
    return {seconds, [=](Playback& playback, bool) -> Step {
                Node& node = playback.node;
                const auto from = std::invoke(read, node);
                return [=, &node, to = target(from)](double progress) {
                    // The target is written as it is at the end, since the float sum could miss it
                    // slightly.
                    std::invoke(write, node, progress == 1 ? to : from + (to - from) * static_cast<float>(progress));
                };
            }};
}

template <class T>
auto constant(T value) {
    return [value](T) { return value; };
}

/// Adds a path of parabolic hops to the node's position, on top of whatever else moves it.
template <class Destination>
Action travel(float seconds, Destination destination, float height, int hops) {
    return {seconds, [=](Playback& playback, bool backwards) -> Step {
                Node& node = playback.node;
                // Backwards, the node already stands at the end of the path and leaves it the
                // other way: a move by 30 begun at 100 goes to 70.
                Vec2 end = backwards ? node.position() : destination(node.position());
                const Vec2 distance = destination(node.position()) - node.position();
                return [=, &node, written = node.position()](double progress) mutable {
                    // Whatever the position gained since this step last wrote it came from
                    // elsewhere, so the end of the path shifts by as much. This lets two moves
                    // running together add up instead of overwriting each other.
                    end += node.position() - written;
                    // Each hop runs from 0 to 1, and 4 * hop * (1 - hop) peaks at 1 in its middle.
                    // With two hops, a progress of 0.25 is the top of the first; at 1 the
                    // remainder is 0, so the node lands. Zero hops give a straight line.
                    const auto hop = static_cast<float>(std::fmod(progress * hops, 1.0));
                    written = end - distance * static_cast<float>(1 - progress) + Vec2{0, height * 4 * hop * (1 - hop)};
                    node.setPosition(written);
                };
            }};
}

template <class Target>
Action scaling(float seconds, Target target) {
    return tween(seconds, &Node::scale, target, [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

template <class Target>
Action fading(float seconds, Target target) {
    return tween(
        seconds, [](const Node& node) { return static_cast<float>(node.opacity()); }, target,
        [](Node& node, float opacity) { node.setOpacity(static_cast<int>(opacity)); });
}

// Easings such as backOut carry the progress past 1, and a value outside the byte's range must not
// reach the cast: from 200 to 255 at 1.1 gives 260.5, held at 255.
std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

template <class Target>
Action tinting(float seconds, Target target) {
    return {seconds, [=](Playback& playback, bool) -> Step {
                Node& node = playback.node;
                return [&node, from = node.color(), to = target(node.color())](double progress) {
                    const auto mix = [progress](int a, int b) { return channel(a + (b - a) * progress); };
                    node.setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
                };
            }};
}

/// The turn from one angle to another, between -180 and 180 degrees.
float shortestTurn(float from, float to) {
    return std::remainder(to - from, 360.f);
}

template <class Curve>
Action eased(Action action, Curve curve) {
    // An endless step takes seconds, which a curve made for 0 to 1 cannot bend.
    if (action.endless()) return action;
    return {action.duration(),
            [=](Playback& playback, bool backwards) -> Step {
                // Both ends bypass the curve, because some curves miss them: exponential gives
                // 1/1024 at 0. Steps that compare with exactly 0 or 1 depend on this.
                return
                    [=, step = action.begin(playback, backwards)](double t) { step(t == 0 || t == 1 ? t : curve(t)); };
            },
            action.firstFrame()};
}

// Turns an easing-in curve into an easing-out one, or back: squaring gives 0.0625 at 0.25, its
// mirror image 0.4375.
template <class Curve>
auto mirrored(Curve curve) {
    return [curve](double t) { return 1 - curve(1 - t); };
}

/// An easing-in curve over the first half, and its mirror image over the second.
template <class Curve>
auto inAndOut(Curve curve) {
    return [curve](double t) { return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

auto power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double exponential(double t) {
    return std::exp2(10 * (t - 1));
}

/// A fall and three ever smaller bounces, all under the same gravity.
double bounce(double t) {
    // The value 1 is the ground, and each arc is a parabola around its peakTime, where the value
    // is peak. For t = 0.5 the time is 1.375, which falls in the second arc: 0.75 + 0.125 * 0.125
    // = 0.765625.
    struct Arc {
        double end, peakTime, peak;
    };
    constexpr Arc arcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double time = t * arcs[3].end;
    // The search leaves out the last arc, so that t = 1, which is before no arc's end, falls to
    // it.
    const Arc& arc = *std::find_if(arcs, arcs + 3, [time](const Arc& a) { return time < a.end; });
    return arc.peak + (time - arc.peakTime) * (time - arc.peakTime);
}

}  // namespace

// A negative duration counts as zero. Copies of an action share one begin function, which makes
// them cheap to pass around.
Action::Action(double duration, Begin begin, std::optional<SpriteFrame> firstFrame)
    : duration_(std::max(duration, 0.0)), begin_(std::make_shared<Begin>(std::move(begin))), firstFrame_(firstFrame) {}

bool Action::endless() const {
    return duration_ == forever;
}

void Playback::tick(float dt) {
    // Begun at the first tick, not before, so the starting values are those the node has by then.
    if (!step) step = action.begin(*this, false);
    elapsed += dt;
    seek(action, step, elapsed, false);
    if (isOver(action, elapsed)) stopped = true;
}

// An empty list takes no time and is over at once. Members behind an endless one are never
// reached.
Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return chain(duration, std::ssize(*shared), [shared](long index) -> const Action& { return (*shared)[index]; });
}

Action together(std::vector<Action> members) {
    double duration = 0;
    std::optional<SpriteFrame> firstFrame;
    for (const Action& member : members) {
        duration = std::max(duration, member.duration());
        // The last member with a frame wins, as its step also runs last.
        if (member.firstFrame()) firstFrame = member.firstFrame();
    }
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(members));
    auto begin = [shared, duration](Playback& playback, bool backwards) -> Step {
        std::vector<Step> steps;
        // Every member is begun before any is moved, so each reads the node as it was before the
        // others changed it.
        for (const Action& member : *shared) steps.push_back(member.begin(playback, backwards));
        return [=, &playback, steps = std::move(steps)](double progress) mutable {
            const double now = secondsAt(progress, duration, backwards);
            for (std::size_t i = 0; i < steps.size() && !playback.stopped; ++i) {
                const Action& member = (*shared)[i];
                // Backwards, the members are aligned at their common end: in a whole of 2 seconds,
                // one of 0.5 waits until 1.5 have passed. Until then its seconds are negative and
                // it is skipped.
                const double seconds = backwards ? now - (duration - member.duration()) : now;
                if (!steps[i] || seconds < 0) continue;
                seek(member, steps[i], seconds, backwards);
                // Dropping the step keeps a finished member from running again, which matters most
                // for instant effects.
                if (isOver(member, seconds)) steps[i] = nullptr;
            }
        };
    };
    return {duration, begin, firstFrame};
}

Action repeat(int times, Action action) {
    // Zero times infinity is not a number, hence the separate case for no repeats.
    const double duration = times > 0 ? times * action.duration() : 0;
    return chain(duration, times, [action = std::move(action)](long) -> const Action& { return action; });
}

Action repeatForever(Action action) {
    // What takes no time is repeated once a tick.
    if (action.duration() <= grace) {
        // In chain such an action would be over again and again within one tick, and the loop
        // would not end. Here it is begun and taken straight to its end.
        return {forever, [action](Playback& playback, bool) -> Step {
                    return [action, &playback](double) { action.begin(playback, false)(1); };
                }};
    }
    return chain(forever, std::numeric_limits<long>::max(),
                 [action = std::move(action)](long) -> const Action& { return action; });
}

// Both the direction given to begin and the progress are flipped, so composites inside also take
// their members in reverse, and reversing twice cancels out. An endless action has no end to start
// from and is returned as it is.
Action reversed(Action action) {
    if (action.endless()) return action;
    return {action.duration(), [action](Playback& playback, bool backwards) -> Step {
                return [step = action.begin(playback, !backwards)](double progress) { step(1 - progress); };
            }};
}

Action delay(float seconds) {
    return {seconds, [](Playback&, bool) -> Step { return [](double) {}; }};
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Playback&) { function(); });
}

Action callWithNode(std::function<void(Node&)> function) {
    return instant([function = std::move(function)](Playback& playback) { function(playback.node); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Playback& playback) { playback.node.removeDuring(playback); });
}

// A jump without hops, so it too adds up with other moves.
Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(float seconds, Vec2 distance) {
    return jumpBy(seconds, distance, 0, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int hops) {
    return travel(seconds, constant(position), height, hops);
}

Action jumpBy(float seconds, Vec2 distance, float height, int hops) {
    return travel(
        seconds, [distance](Vec2 from) { return from + distance; }, height, hops);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return scaling(seconds, constant(Vec2{scaleX, scaleY}));
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return scaling(seconds, [=](Vec2 from) { return Vec2{from.x * factorX, from.y * factorY}; });
}

Action rotateTo(float seconds, float degrees) {
    // The start is shifted by whole turns so that the way to the target is short and ends on
    // exactly the angle asked for: from 350 to 10 it runs from -10 to 10.
    const auto sameAngleNearTarget = [=](const Node& node) { return degrees - shortestTurn(node.rotation(), degrees); };
    return tween(seconds, sameAngleNearTarget, constant(degrees), &Node::setRotation);
}

// Unlike rotateTo this takes no short cut, so 720 really makes two turns.
Action rotateBy(float seconds, float degrees) {
    return tween(
        seconds, &Node::rotation, [=](float from) { return from + degrees; }, &Node::setRotation);
}

Action skewTo(float seconds, Vec2 degrees) {
    // Here the target is shifted and the start kept: from 350 to 10 it runs up to 370.
    const auto target = [=](Vec2 from) {
        return from + Vec2{shortestTurn(from.x, degrees.x), shortestTurn(from.y, degrees.y)};
    };
    return tween(seconds, &Node::skew, target, &Node::setSkew);
}

Action skewBy(float seconds, Vec2 degrees) {
    return tween(
        seconds, &Node::skew, [=](Vec2 from) { return from + degrees; }, &Node::setSkew);
}

Action fadeTo(float seconds, int opacity) {
    return fading(seconds, constant(static_cast<float>(opacity)));
}

Action fadeBy(float seconds, int change) {
    return fading(seconds, [=](float from) { return from + static_cast<float>(change); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tinting(seconds, constant(color));
}

Action tintBy(float seconds, int red, int green, int blue) {
    // The target is clamped before the tween starts, so a change cut off at a limit is not given
    // back: 200 + 100 stops at 255, and a later -100 leads to 155.
    return tinting(seconds, [=](Color from) {
        return Color{channel(from.r + red), channel(from.g + green), channel(from.b + blue)};
    });
}

Action animate(std::vector<SpriteFrame> frames, float frameSeconds, AfterAnimation after) {
    if (frames.empty()) return delay(0);
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    const auto count = static_cast<double>(shared->size());
    auto begin = [=](Playback& playback, bool backwards) -> Step {
        auto* sprite = dynamic_cast<Sprite*>(&playback.node);
        // On a node that is no sprite nothing is shown, but the action still takes its time.
        if (!sprite) return [](double) {};
        return [=, before = sprite->frame()](double progress) {
            // With four frames, 0.5 gives frame 2, and 1 would give 4 but is held at 3. The grace
            // keeps a progress a hair too small from showing the frame before.
            const auto index = static_cast<std::size_t>(std::clamp(progress * count + grace, 0.0, count - 1));
            // Played backwards, the run ends at progress 0, so that is when the earlier frame
            // returns.
            if (after == AfterAnimation::Restore && progress == (backwards ? 0 : 1)) {
                sprite->setFrame(before);
            } else if ((*shared)[index].texture) {
                sprite->setFrame((*shared)[index]);
            }
        };
    };
    // Shown early, the first frame would be taken for the one to restore.
    const bool showsEarly = after == AfterAnimation::KeepLastFrame && shared->front().texture;
    return {count * frameSeconds, begin, showsEarly ? std::optional(shared->front()) : std::nullopt};
}

Action easeIn(float rate, Action action) {
    return eased(std::move(action), power(rate));
}

Action easeOut(float rate, Action action) {
    // The inverse of the easing-in power, not its mirror image: with a rate of 2, a progress of
    // 0.25 becomes 0.5.
    return eased(std::move(action), power(1.0 / rate));
}

Action easeInOut(float rate, Action action) {
    return eased(std::move(action), inAndOut(power(rate)));
}

Action sineIn(Action action) {
    return eased(std::move(action), sine);
}

Action sineOut(Action action) {
    return eased(std::move(action), mirrored(sine));
}

Action sineInOut(Action action) {
    return eased(std::move(action), inAndOut(sine));
}

Action exponentialIn(Action action) {
    return eased(std::move(action), exponential);
}

Action exponentialOut(Action action) {
    return eased(std::move(action), mirrored(exponential));
}

Action exponentialInOut(Action action) {
    return eased(std::move(action), inAndOut(exponential));
}

Action backOut(Action action) {
    constexpr double tenPercentOvershoot = 1.70158;
    // The inner curve first dips to about -0.1; mirrored, it passes the target by a tenth before
    // settling.
    return eased(std::move(action), mirrored([](double t) { return t * t * (t + tenPercentOvershoot * (t - 1)); }));
}

Action bounceInOut(Action action) {
    // The bounce comes at the end of its curve, so it is mirrored first to serve as the easing-in
    // half that inAndOut expects.
    return eased(std::move(action), inAndOut(mirrored(bounce)));
}

Action elasticOut(Action action) {
    constexpr double period = 0.3;
    // Swings around the target ever less: about 1.35 at 0.15, then 0.875 at 0.3.
    return eased(std::move(action), [](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period); });
}

}  // namespace engine
