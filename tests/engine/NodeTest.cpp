/*
 * Exercises the scene graph: child lookup by tag, the life of removed nodes, nested transforms,
 * text measuring and picture loading. Tests that need a scene or a frame step build a TestHost
 * first; the transform test gets by with bare nodes.
 */
#include "engine/Node.h"

#include "support/Printers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

TEST(Nodes, TagsAreFoundInDrawOrderAmongDirectChildren) {
    TestHost host;
    Node& scene = host.scene();
    constexpr int tag = 2147483646;
    // Added first but drawn last: z sorts the siblings as early, late, high, and equal z keeps the
    // order of adding.
    Node* high = scene.add(std::make_shared<Node>(), 2147483646, tag);
    Node* early = scene.add(std::make_shared<Node>(), 1, tag);
    Node* late = scene.add(std::make_shared<Node>(), 1, tag);
    scene.add(std::make_shared<Node>())->add(std::make_shared<Node>(), 0, 5);

    EXPECT_EQ(scene.child(tag), early);
    EXPECT_EQ(scene.lastChild(tag), high);
    EXPECT_EQ(scene.child(5), nullptr);
    EXPECT_EQ(scene.child(noTag), nullptr);

    // Takes out only early, the first in draw order; the same call on an absent tag, further down,
    // changes nothing.
    scene.removeChild(tag);
    EXPECT_EQ(scene.child(tag), late);
    high->setZ(0);
    EXPECT_EQ(scene.child(tag), high);
    scene.removeChildren(tag);
    scene.removeChild(tag);
    EXPECT_EQ(scene.children().size(), 1U);
}

TEST(Nodes, ARemovedNodeLivesUntilTheFrameEnds) {
    TestHost host;
    Node* node = host.scene().add(std::make_shared<Node>());
    const std::weak_ptr<Node> watcher = share(node);
    node->removeFromParent();
    EXPECT_FALSE(watcher.expired());
    host.step();
    EXPECT_TRUE(watcher.expired());
}

TEST(Nodes, AreScaledThenTurnedClockwiseAboutTheirAnchorAndCarryTheirChildren) {
    Node parent;
    parent.setContentSize({40, 20});
    parent.setAnchor(anchor::center);
    parent.setPosition({100, 100});
    parent.setScale(2, 1);
    parent.setRotation(90);
    Node* child = parent.add(std::make_shared<Node>());
    child->setPosition({40, 20});

    // The child lies (20, 10) from the anchor; scaled that is (40, 10), turned clockwise (10,
    // -40), and added to (100, 100) it gives (110, 60).
    EXPECT_THAT(child->toScene({}), IsAt(110, 60));
    EXPECT_THAT(parent.toLocal({110, 60}), IsAt(40, 20));
    const Rect box = parent.boundingBox();
    EXPECT_THAT(box.origin(), IsAt(90, 60));
    EXPECT_THAT(box.size().center(), IsAt(10, 40));

    // Zero scale has no inverse, so no point maps back into the node.
    parent.setScale(0);
    EXPECT_FALSE(parent.covers({100, 100}));
}

TEST(Labels, MeasureTheirTextAtOnce) {
    TestHost host;
    const struct {
        std::string text;
        float wrap;
        Size size;
    } cases[] = {
        {"夢のA1ｱ", 0, {112, 32}},
        {"　夢  ", 0, {96, 32}},
        {"夢\n\n欠片", 0, {64, 96}},
        {"あいうえお", 100, {96, 64}},
        {"あいう", 96, {96, 32}},
        {"", 0, {0, 0}},
        // A closing mark hangs in the margin rather than start a line of its own.
        {"あいう。", 96, {96, 32}},
        {"あいう。」え", 96, {96, 64}},
        {"あいうえ。", 96, {96, 64}},
    };
    // Full-width characters measure 32 and half-width ones 16, so the first case is 2 * 32 + 3 *
    // 16 = 112 wide.
    for (const auto& [text, wrap, size] : cases) {
        Label label("main_fonts.fnt", "before");
        label.setWrapWidth(wrap);
        label.setText(text);
        EXPECT_EQ(label.contentSize(), size) << text;
    }
}

TEST(Pictures, KnowTheirSizeWithoutAWindowAndAMissingOneIsReportedOnce) {
    TestHost host({.files = {{"wide.png", Picture(2176, 3).png()}, {"text.png", "not a picture"}}});
    EXPECT_EQ(Sprite::fromFile("wide.png")->contentSize(), Size(2176, 3));
    EXPECT_EQ(Sprite::fromFile("BG/0.jpg")->contentSize(), Size(800, 600));
    // Four failed loads of two paths leave two warnings.
    for (const char* path : {"text.png", "none.png", "none.png", "text.png"}) EXPECT_FALSE(Sprite::fromFile(path));
    EXPECT_EQ(host.shell.warnings.size(), 2U);
}

}  // namespace
