/*
 * Sends touches, drags and wheel turns through the test host and checks how buttons, menus, lists,
 * sliders and steppers answer them. The controls sit on a backdrop layer that records the touches
 * reaching it, so a test can tell a swallowed touch from one let through. Button clicks are
 * counted in the fixture, which can also run an extra handler after each click.
 */
#include "engine/Controls.h"
#include "engine/ScrollView.h"
#include "support/Printers.h"
#include "support/TestHost.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A screen's own layer, which notes the ids of the touches that reach it.
class Backdrop : public Layer {
public:
    std::vector<int> began;
    int ended = 0;

protected:
    void touchesBegan(std::span<const Touch> touches) override { began.push_back(touches.front().id); }
    void touchesEnded(std::span<const Touch>) override { ++ended; }
};

class Input : public testing::Test {
protected:
    static constexpr Vec2 middle{400, 300};
    static constexpr Vec2 outside{20, 20};

    Button* addButton() {
        return backdrop->add(std::make_shared<Menu>())->add(std::make_shared<Button>("up.png", "down.png", [this] {
            ++clicks;
            if (afterClick) afterClick();
        }));
    }

    ScrollView* addList(float contentHeight) {
        auto* list = backdrop->add(
            std::make_shared<ScrollView>(Size{200, 200}, Size{200, contentHeight}, ScrollView::Direction::Vertical));
        list->setPosition({300, 200});
        return list;
    }

    TestHost host{{.files = {{"up.png", Picture(100, 40).png()},
                             {"down.png", Picture(100, 40).png()},
                             {"thumb.png", Picture(20, 20).png()}}}};
    Backdrop* backdrop = host.scene().add(std::make_shared<Backdrop>());
    int clicks = 0;
    // Held by the fixture and not by the button, so a handler that removes the button does not
    // destroy the function being run.
    std::function<void()> afterClick;
};

TEST_F(Input, TouchesTakeTheLowestFreeId) {
    host.press(outside, 70);
    host.press(outside, 80);
    host.release(outside, 70);
    // Id 0 became free with the release of 70, so 90 takes it although 80 still holds 1.
    host.press(outside, 90);
    EXPECT_THAT(backdrop->began, ElementsAre(0, 1, 0));
}

TEST_F(Input, AButtonSwallowsItsTouchAndFiresOnReleaseInside) {
    Button* button = addButton();
    // Neither full transparency nor the plain layer added on top may keep the button from its
    // touch.
    button->setOpacity(0);
    backdrop->add(std::make_shared<ColorLayer>(Rgba{}));
    host.press(middle);
    EXPECT_EQ(button->texture()->path, "down.png");
    host.moveTo(outside);
    EXPECT_EQ(button->texture()->path, "up.png");
    host.release(outside);
    EXPECT_EQ(clicks, 0);

    // The picture is 100 x 40, so this is the button's corner, which still counts as inside.
    host.tap(middle + Vec2{50, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(backdrop->began.empty());
    EXPECT_EQ(backdrop->ended, 0);
}

TEST_F(Input, AButtonThatIsSwitchedOffWhileHeldDoesNotFireAndLetsTouchesThrough) {
    const std::function<void(Button&)> changes[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { dynamic_cast<Menu&>(*button.parent()).setEnabled(false); },
        [](Button& button) { button.parent()->setVisible(false); },
        [](Button& button) { button.parent()->removeFromParent(); },
    };
    // Buttons of earlier rounds may stay on the backdrop; being switched off or hidden, they must
    // not take the touches of later ones.
    for (const auto& change : changes) {
        backdrop->began.clear();
        Button* button = addButton();
        host.press(middle);
        // The last change takes the menu out of the tree, so the button pointer is not used after
        // this call.
        change(*button);
        host.release(middle);
        host.tap(middle);
        EXPECT_EQ(clicks, 0);
        // The held touch was swallowed when pressed, so the one entry comes from the tap after the
        // change.
        EXPECT_EQ(backdrop->began.size(), 1U);
    }
}

TEST_F(Input, AButtonMayRemoveEverythingFromItsOwnHandler) {
    addButton();
    afterClick = [this] { host.scene().removeAllChildren(); };
    host.tap(middle);
    host.tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, AMenuWorksAgainAfterItsTouchWasLostToTheBackground) {
    addButton();
    host.press(middle);
    // The press gets no release, and the menu must not go on waiting for one.
    host.runtime().enterBackground();
    host.runtime().enterForeground();
    host.tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, RowsAndColumnsAreCentredByScaledSizes) {
    Button* first = addButton();
    auto& menu = dynamic_cast<Menu&>(*first->parent());
    Button* second = menu.add(std::make_shared<Button>("up.png", "", nullptr));
    second->setScale(0.5f);
    // The widths 100 and 50 with a gap of 10 make 160, from 320 to 480, so the centres are 370 and
    // 455. In a column the heights 40 and 20 make 70, from 335 down to 265.
    menu.arrangeInRow(10);
    EXPECT_THAT(first->boxInScene().center(), IsAt(370, 300));
    EXPECT_THAT(second->boxInScene().center(), IsAt(455, 300));
    menu.arrangeInColumn(10);
    EXPECT_THAT(first->boxInScene().center(), IsAt(400, 315));
    EXPECT_THAT(second->boxInScene().center(), IsAt(400, 275));
}

TEST_F(Input, AListGlidesOnAfterADragAndComesToRestWithinItsContent) {
    ScrollView* list = addList(1000);
    // The top of the content is at offset 200 - 1000 = -800, where a list starts. The drag that
    // follows begins outside the list and must not move it.
    EXPECT_THAT(list->offset(), IsAt(0, -800));
    host.drag(outside, middle);
    EXPECT_THAT(list->offset(), IsAt(0, -800));

    host.drag(middle, middle + Vec2{50, 90});
    host.wait(3);
    const Vec2 rest = list->offset();
    EXPECT_EQ(rest.x, 0);
    // The drag alone reaches -710, so a value above -700 shows that the list went on gliding after
    // the release.
    EXPECT_GT(rest.y, -700);
    host.step();
    EXPECT_EQ(list->offset(), rest);

    host.wheel(middle, 100);
    host.drag(middle, middle - Vec2{0, 90});
    // A drag may pull the content past its top; the wait then brings it back to -800.
    EXPECT_LT(list->offset().y, -800);
    host.wait(3);
    EXPECT_THAT(list->offset(), IsAt(0, -800));
}

TEST_F(Input, ShortContentRestsAtTheTopAndASharingListTellsItsDelegateFirst) {
    ScrollView* list = addList(50);
    list->setSwallowsTouches(false);
    // Stays -1 if the delegate is not called; 0 means that it was called before the backdrop
    // counted the end.
    int endedBefore = -1;
    list->setDelegate({.scrollTouchEnded = [&](const Touch&) { endedBefore = backdrop->ended; }});
    host.drag(middle, middle - Vec2{0, 60});
    host.wait(2);
    // Content of 50 in a view of 200 rests at 200 - 50 = 150, which puts it at the top.
    EXPECT_THAT(list->offset(), IsAt(0, 150));
    EXPECT_EQ(endedBefore, 0);
    EXPECT_EQ(backdrop->ended, 1);
}

TEST_F(Input, APinchZoomsWithinTheRange) {
    ScrollView* list = addList(1000);
    list->setZoomRange(0.5f, 2);
    host.press(middle, 0);
    host.press(middle + Vec2{20, 0}, 1);
    // The fingers go from 20 to 30 units apart, a zoom of 1.5. At 300 it would be 15, which the
    // range cuts to 2.
    host.moveTo(middle + Vec2{30, 0}, 1);
    EXPECT_FLOAT_EQ(list->zoom(), 1.5f);
    host.moveTo(middle + Vec2{300, 0}, 1);
    EXPECT_EQ(list->zoom(), 2);
}

TEST_F(Input, ASliderReachesBothEndsAndAStepperReportsAtItsBoundToo) {
    std::vector<float> values;
    const auto note = [&](float value) { values.push_back(value); };
    backdrop->add(std::make_shared<Slider>("up.png", "down.png", "thumb.png", 0.3f, note))->setPosition(middle);
    backdrop->add(std::make_shared<Stepper>("thumb.png", Stepper::Range{1, 2, 0.5f}, 1.5f, note))->setPosition(outside);
    host.press(middle);
    // The slider keeps following its touch far outside its box and holds the value at 1, then at 0
    // for the release.
    host.moveTo({700, 100});
    host.release({0, 500});
    // Right of the centre steps up and left steps down: 1.5 goes to 2, stays at 2 but is reported
    // again, then returns to 1.5.
    for (const int side : {10, 10, -10}) host.tap(outside + Vec2{side, 0});
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0, 2, 2, 1.5f));
}

}  // namespace
