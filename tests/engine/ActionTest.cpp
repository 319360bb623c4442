/*
 * Runs actions on a sprite in a test host and checks their timing, their order and the values they
 * leave. Calls made by note append letters to log, so the string tells which steps ran and in what
 * order, while position, opacity, rotation and texture rectangle show the other effects. A host
 * step lasts a thirtieth of a second at time scale 1, and most expected numbers follow from that.
 */
#include "engine/Action.h"

#include "support/Printers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

class Actions : public testing::Test {
protected:
    Action note(char letter) {
        return call([this, letter] { log += letter; });
    }

    TestHost host{{.files = {{"strip.png", Picture(30, 10).png()}}}};
    std::shared_ptr<Sprite> node = share(host.scene().add(std::make_shared<Sprite>()));
    std::string log;
};

TEST_F(Actions, StartAtTheNextTickFromTheValuesOfThatMoment) {
    node->run(sequence(note('a'), fadeOut(1)));
    EXPECT_EQ(log, "");
    // Written after run but before the first tick, so the fade starts from 100 and is at 50
    // halfway.
    node->setOpacity(100);
    host.wait(0.5f);
    EXPECT_EQ(log, "a");
    EXPECT_NEAR(node->opacity(), 50, 1);
}

TEST_F(Actions, TimeLeftOverPassesOnAndNoCallIsSkipped) {
    node->run(sequence(delay(0.01f), note('a'), delay(0), repeat(3, sequence(delay(0.001f), note('b'))),
                       moveBy(1, {300, 0})));
    // One step is 0.0333 s. The delays use 0.01 + 3 * 0.001 = 0.013 s of it, and the remaining
    // 0.0203 s at 300 units a second give 6.1.
    host.step();
    EXPECT_EQ(log, "abbb");
    EXPECT_THAT(node->position(), IsAt(6.1, 0));
}

TEST_F(Actions, RoundDurationsTakeExactlyTheirFramesAtEveryTimeScale) {
    // 0.6 s is 18 frames of 1/30 s, or 12 and 9 at the faster scales. A rounding error in the
    // summed time must not cost an extra frame.
    for (const auto& [scale, frames] : {std::pair{1.0f, 18}, {1.5f, 12}, {2.0f, 9}}) {
        log.clear();
        host.runtime().setTimeScale(scale);
        node->run(sequence(together(delay(0.2f), delay(0.6f)), note('a')));
        host.step(frames - 1);
        EXPECT_EQ(log, "") << scale;
        host.step();
        EXPECT_EQ(log, "a") << scale;
    }
}

TEST_F(Actions, StepsAfterRemoveSelfStillRunThoughNothingElseHoldsTheNode) {
    const std::weak_ptr<Node> watcher = node;
    node->run(sequence(removeSelf(), note('a'), delay(0.5f), note('b')));
    node->run(sequence(delay(0.1f), note('x')));
    // Once the scene lets go as well, the sequence that removed the node keeps it alive until b is
    // logged. The other sequence ends with the removal, so x is missing.
    node.reset();
    host.step();
    EXPECT_TRUE(host.scene().children().empty());
    host.wait(1);
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Actions, RemovalStopsTheSubtreeEvenFromInsideACall) {
    node->add(std::make_shared<Node>())->run(sequence(delay(0.2f), note('x')));
    node->run(sequence(callWithNode([](Node& self) { self.removeFromParent(); }), note('y')));
    host.step();
    // Putting the node back shows that its actions were dropped and not merely paused.
    host.scene().add(node);
    host.wait(1);
    EXPECT_EQ(log, "");
}

TEST_F(Actions, ACallMayReplaceTheActionsOfItsOwnNode) {
    const auto restart = [this] {
        node->stopAllActions();
        node->run(note('b'));
    };
    node->run(sequence(note('a'), call(restart), note('x')));
    host.step(2);
    EXPECT_EQ(log, "ab");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, StoppingByTagLeavesTheOthers) {
    constexpr int tag = 7;
    node->run(sequence(moveBy(1, {100, 0}), note('x')), tag);
    node->run(moveBy(1, {0, 100}));
    host.wait(0.5f);
    // The tag covers the whole sequence, so its note is dropped along with the rest of its move.
    node->stopAction(tag);
    host.wait(1);
    EXPECT_THAT(node->position(), IsAt(50, 100));
    EXPECT_EQ(log, "");
}

TEST_F(Actions, MovesAddToAPositionWrittenFromOutsideAndTheLaterFadeWins) {
    node->run(moveBy(1, {100, 0}));
    node->run(fadeTo(1, 10));
    node->run(fadeTo(1, 200));
    host.wait(0.5f);
    // The move adds its remaining 50 units to whatever position it finds, which gives 550.
    node->setPosition({500, 20});
    host.wait(0.5f);
    EXPECT_THAT(node->position(), IsAt(550, 20));
    EXPECT_EQ(node->opacity(), 200);
}

TEST_F(Actions, PathsPassThroughTheirKnownPointsAndEndOnTarget) {
    const Action line = moveTo(1, {100, 0});
    const struct {
        const char* name;
        Action action;
        // Expected at t = 0.2. One hop of height 50 gives 4 * 50 * 0.2 * 0.8 = 32; easing out at
        // rate 2 gives the square root, 0.4472. In the eased sequence that is 0.1972 into the
        // second move, or 26.3 % of its 0.75.
        Vec2 afterAFifth;
    } cases[] = {
        {"jump", jumpBy(1, {100, 0}, 50, 1), {20, 32}},
        {"two dips", jumpTo(1, {100, 0}, -50, 2), {20, -48}},
        {"no hops", jumpBy(1, {100, 0}, 50, 0), {20, 0}},
        {"no duration", jumpBy(0, {100, 0}, 50, 1), {100, 0}},
        {"reversed", reversed(moveBy(1, {-100, 0})), {20, 0}},
        {"in", easeIn(2, line), {4, 0}},
        {"out", easeOut(2, line), {44.72, 0}},
        {"in and out", easeInOut(2, line), {8, 0}},
        {"sine", sineOut(line), {30.9, 0}},
        {"exponential", exponentialOut(line), {75, 0}},
        {"back", backOut(line), {70.58, 0}},
        {"elastic", elasticOut(line), {112.5, 0}},
        {"eased sequence", easeOut(2, sequence(moveBy(0.25f, {0, 30}), moveBy(0.75f, {100, -30}))), {26.3, 22.11}},
    };
    for (const auto& [name, action, afterAFifth] : cases) {
        node->setPosition({});
        node->run(action);
        host.wait(0.2f);
        EXPECT_THAT(node->position(), IsAt(afterAFifth.x, afterAFifth.y)) << name;
        host.wait(0.8f);
        EXPECT_THAT(node->position(), IsAt(100, 0)) << name;
    }
}

TEST_F(Actions, OnlyRotateToTakesTheShortestWay) {
    node->run(rotateBy(1, 350));
    host.wait(0.5f);
    EXPECT_NEAR(node->rotation(), 175, 0.01);
    host.wait(0.5f);
    // From 350 to 10 the short way is 20 degrees forward, so halfway is 360, read as 0. The long
    // way would pass 180.
    node->run(rotateTo(1, 10));
    host.wait(0.5f);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

TEST_F(Actions, EndlessRepetitionOfWhatTakesNoTimeHappensOnceATick) {
    node->run(repeatForever(note('a')));
    host.step(3);
    EXPECT_EQ(log, "aaa");
}

TEST_F(Actions, AnAnimationShowsItsFirstFrameAtOnceAndKeepsItsLastUnlessToldToRestore) {
    const auto cell = [](int index) { return frameOf("strip.png", {10 * index, 0, 10, 10}); };
    node->run(sequence(animate({cell(1), cell(2)}, 0.1f), note('a')));
    // No step has run yet, so the first cell must be in place by the time the draw list is built.
    host.runtime().drawList();
    EXPECT_EQ(node->textureRect(), cell(1).rect);
    // Two cells of 0.1 s take six frames, so the note is due on the sixth and not on the fifth.
    host.step(5);
    EXPECT_EQ(log, "");
    host.step();
    EXPECT_EQ(log, "a");
    EXPECT_EQ(node->textureRect(), cell(2).rect);

    node->run(animate({cell(0)}, 0.1f, AfterAnimation::Restore));
    host.step();
    EXPECT_EQ(node->textureRect(), cell(0).rect);
    host.step(2);
    EXPECT_EQ(node->textureRect(), cell(2).rect);
}

}  // namespace
