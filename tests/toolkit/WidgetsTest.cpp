/*
 * Exercises the toolkit's widgets inside a running game: sprites, labels, popups, the tutorial,
 * touch feedback, scroll bars and lists. The fixture first moves to a quiet scene, then the tests
 * add widgets to it, play the player through the host and look at the nodes that are shown. Points
 * of the 800 x 600 layout must pass through inLayout or tapAt, since the scene may be wider than
 * the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestGame.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Screen.h"
#include "toolkit/ScrollBarView.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"

using namespace engine;

namespace {

constexpr int someTag = 77;

/// On the credits, which stay for half a minute, accept touches and have no controls of their own.
class Widgets : public testing::Test {
protected:
    Widgets() { game.goTo(SceneId::StaffRoll); }

    // Looks at the scene's direct children only; a tagged node deeper down is not counted.
    long countTagged(int tag) const { return std::ranges::count(game.scene().children(), tag, &Node::tag); }

    TestGame game;
};

}  // namespace

// A nested sprite already moves with its shifted parent, so shifting it again would misplace it.
// The count of 1 shows both that the inner sprite is not the scene's child and that a missing
// picture adds nothing.
TEST_F(Widgets, OnlyTheScenesOwnChildrenAreShiftedOnAWideScreen) {
    Sprite* outer = Util::SetCreateSprite(currentScene(), blackPicture, {100.7f, 5}, someTag);
    EXPECT_EQ(outer->position(), Vec2(350, 5));
    EXPECT_EQ(Util::SetCreateSprite(*outer, blackPicture, {100.7f, 5}, someTag)->position(), Vec2(100.7f, 5));
    EXPECT_EQ(Util::SetCreateSprite(currentScene(), "absent.png", {}, someTag), nullptr);
    EXPECT_EQ(countTagged(someTag), 1);
}

TEST(Layout, IsNotShiftedOnATallScreen) {
    // Narrower than 4:3, so there is no spare width beside the layout to shift into.
    TestGame game({.view = {600, 900}});
    EXPECT_EQ(Util::OffsetX(10), 10);
}

TEST_F(Widgets, ALabelColoursItsFirstWholeSpanAndThenDoesNotWrap) {
    const auto make = [](std::string_view text) {
        return Util::SetCreateFont(currentScene(), text, {}, someTag, 1, white, 450);
    };
    // Without the first pair of marks the letters are é, the line break, 赤 and い, so the coloured
    // one has index 2. Hex 20EE20 is 32, 238, 32. The second span stays as plain text.
    const Label* marked = make("é\n<co=20EE20>赤</co>い<co=0000ff>x</co>");
    EXPECT_EQ(marked->text(), "é\n赤い<co=0000ff>x</co>");
    EXPECT_EQ(marked->letterColor(2), (Color{32, 238, 32}));
    EXPECT_EQ(marked->letterColor(0), white);
    EXPECT_EQ(marked->letterColor(3), white);
    EXPECT_EQ(marked->wrapWidth(), 0);
    // An unclosed, unopened, reversed or unfinished span leaves both the text and the asked wrap
    // width of 450 alone.
    for (const char* broken : {"<co=ff0000>赤", "赤</co>", "</co><co=ff0000>", "<co=</co>"}) {
        EXPECT_EQ(make(broken)->text(), broken);
        EXPECT_EQ(make(broken)->wrapWidth(), 450);
    }
}

TEST(Padding, CountsCharactersNotBytes) {
    // One, two, three and four bytes long, ten in all.
    EXPECT_EQ(Util::getStringLength("aé赤😀"), 4);
    // Five places are missing, two and a half to a side: two wide spaces and a narrow one for the
    // half. With narrow spaces, as in the next line, the half is dropped.
    EXPECT_EQ(Util::SpaceFillString("夢の国", 8, Align::Center, true), "　　 夢の国　　 ");
    EXPECT_EQ(Util::SpaceFillString("夢の国", 8, Align::Center, false), "  夢の国  ");
    EXPECT_EQ(Util::SpaceFillString("夢", 3, Align::Left, true), "夢　　");
    EXPECT_EQ(Util::SpaceFillString("夢", 3, Align::Right, false), "  夢");
    // Text longer than the width comes back uncut.
    EXPECT_EQ(Util::SpaceFillString("夢の国", 2, Align::Right, false), "夢の国");
}

TEST(LoadingHints, AnyNumberNamesOneOfTheSixteen) {
    // 17 wraps round to 1. A negative number needs care, as -2 % 16 is -2 in C++ and no valid
    // index.
    EXPECT_TRUE(Util::GetLoadingHint(17).starts_with("むやみに"));
    EXPECT_TRUE(Util::GetLoadingHint(-2).starts_with("スキルチェインすると"));
    EXPECT_TRUE(Util::GetLoadingHint(15).starts_with("迎撃時に"));
}

TEST_F(Widgets, StackedPopupsAreAnsweredFromTheTop) {
    std::string answers;
    Screen::askQuestion(
        "below", [&] { answers += "yes "; }, [&] { answers += "no "; });
    Screen::showMessage("above", [&] { answers += "ok "; });
    game.wait(0.3f);
    game.tapButton("pop_ok.png");
    EXPECT_FALSE(game.shows("above"));
    EXPECT_TRUE(game.shows("below"));
    EXPECT_TRUE(Screen::popupOpen());
    game.tapButton("pop_no.png");
    // Each tap answered one popup: the question below stayed open and unanswered while the message
    // above it was dismissed.
    EXPECT_EQ(answers, "ok no ");
    EXPECT_FALSE(Screen::popupOpen());
}

TEST_F(Widgets, ATutorialPagesBothWaysClosesAfterItsLastPageAndComesOnce) {
    ASSERT_TRUE(Util::showTutorialOnce(Tutorial::Town));
    const Vec2 back{100, 300}, on{700, 300}, below{700, 5};
    // Going back from the first page stays there, and the point near the bottom edge turns no page
    // although it lies on the right. The minus picture marks the last page.
    for (const auto& [point, page] :
         {std::pair{back, "1/2"}, {below, "1/2"}, {on, "2/2"}, {back, "1/2"}, {on, "2/2"}}) {
        EXPECT_FALSE(Util::TutorialControl(game.inLayout(point)));
        EXPECT_TRUE(game.shows(page));
        EXPECT_EQ(game.sprite("minus.png") != nullptr, game.shows("2/2"));
    }
    // True tells that this tap closed the window; the taps before it gave false.
    EXPECT_TRUE(Util::TutorialControl(game.inLayout(on)));
    EXPECT_FALSE(Util::showTutorialOnce(Tutorial::Town));
    // This value opens no window, and the call still reports true.
    EXPECT_TRUE(Util::createTutorialWindow(Tutorial{3}));
    EXPECT_FALSE(Util::isTutorialOpen());
}

TEST_F(Widgets, ABoxWithoutItsFramePictureIsOnlyABackdrop) {
    // An overlay entry without a value hides the baked file, so loading the frame fails.
    game.files.overlay["Image/gne_box04.png"] = std::nullopt;
    Util::DrawBox(currentScene(), 20, 30, 100, 50, someTag, 4);
    // Must stop the test on failure, since the next line uses the child without a check for null.
    ASSERT_EQ(countTagged(someTag), 1);
    const Rect backdrop = currentScene().child(someTag)->boundingBox();
    // The backdrop reaches 10 units beyond the box on each side: 20 - 10, 30 - 10, 100 + 20 and 50
    // + 20.
    EXPECT_EQ(backdrop.origin(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(backdrop.width, 120);
    EXPECT_FLOAT_EQ(backdrop.height, 70);
}

TEST_F(Widgets, TouchFeedbackFollowsTheOptionAndIsNeverTakenForTheSpinner) {
    using enum TapEffectMode;
    for (const auto& [mode, burst, sparkles] :
         {std::tuple{None, false, false}, {Tap, true, false}, {Swipe, false, true}, {TapAndSwipe, true, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        pGameEnv->tapEffectMode = mode;
        // One drag holds both a press, for the burst, and movement, for the sparkles.
        game.drag({400, 300}, {600, 300}, 3);
        EXPECT_EQ(countTagged(TapEffectTag) > 0, burst);
        EXPECT_EQ(countTagged(SparkleTag) > 0, sparkles);
        EXPECT_FALSE(Util::IsProgressing());
        // Lets both effects die out, so that the next mode starts from a clean scene.
        game.wait(0.5f);
        EXPECT_EQ(countTagged(TapEffectTag) + countTagged(SparkleTag), 0);
    }
}

TEST_F(Widgets, TheSpinnerGivesUpAfterFifteenSeconds) {
    Util::createProgressImage();
    // Checks at 14.8 and 15.2 seconds, several frames of a thirtieth of a second to either side of
    // the limit.
    game.wait(14.8f);
    EXPECT_TRUE(Util::IsProgressing());
    game.wait(0.4f);
    EXPECT_FALSE(Util::IsProgressing());
}

TEST_F(Widgets, AScrollBarShowsThePartInSightAndMayOutliveItsView) {
    auto* view = currentScene().add(
        std::make_shared<ScrollView>(Size{200, 300}, Size{200, 900}, ScrollView::Direction::Vertical));
    ScrollBarView* bar = ScrollBarView::create(*view, ScrollBarView::BarType::VerticalInside);
    const Node& thumb = *bar->children().front();
    // A third of the content is in sight, so the thumb takes a third of the 300 units. It starts
    // at the top, y being upwards, and offset zero brings it to the bottom.
    EXPECT_EQ(thumb.boxInScene(), Rect(190, 200, 10, 100));
    view->setOffset({0, 0});
    bar->refresh();
    EXPECT_EQ(thumb.boxInScene(), Rect(190, 0, 10, 100));
    // Content that just fits leaves nothing to scroll, so the bar hides.
    view->container().setContentSize({200, 300});
    bar->refresh();
    EXPECT_FALSE(bar->visible());
    // The view must not be used from here on; the last refresh has to cope without it.
    view->removeFromParent();
    game.step();
    bar->refresh();
}

TEST_F(Widgets, AListReportsOnlyTapsOnRowsInSight) {
    const std::vector<ScrollList::Row> rows(20, {.text = "薬"});
    ScrollList& list = *Util::addLayoutGroup(someTag)->add(
        std::make_shared<ScrollList>(Rect{160, 210, 480, 380}, ScrollList::inventory, rows));
    const auto tapped = [&](float y) {
        game.tapAt(600, y);
        return list.rowAt(game.inLayout({600, y}));
    };
    EXPECT_EQ(tapped(580), 0);
    EXPECT_EQ(tapped(215), 10);
    // Below the list, whose lower edge is at 210.
    EXPECT_EQ(tapped(150), std::nullopt);

    game.drag(game.inLayout({400, 220}), game.inLayout({400, 580}));
    // The finger was lifted at the height where a tap named row 0, but a drag scrolls and picks no
    // row.
    EXPECT_EQ(list.rowAt(game.inLayout({400, 580})), std::nullopt);
    // Gives the list time to come to rest, with the last of its 20 rows at the bottom.
    game.wait(2);
    EXPECT_EQ(tapped(215), 19);

    Screen::showMessage("", {});
    game.step();
    game.wheel(game.inLayout({400, 500}), 5);
    EXPECT_EQ(tapped(215), 19) << "The list rests under a popup";

    list.select(19);
    EXPECT_EQ(game.sprite("filter.png")->boxInScene(), Rect(game.inLayout({190, 215}), Size(500, 30)));
    // Rows end at 19, so this clears the selection and takes its mark away.
    list.select(20);
    EXPECT_EQ(list.selection(), std::nullopt);
    EXPECT_EQ(game.sprite("filter.png"), nullptr);
}

TEST_F(Widgets, AListMarksItsSelectedRowThroughTheBlinkAndDrawsALongRowWhole) {
    const std::vector<ScrollList::Row> rows{
        {.text = "薬", .note = "×1個"},
        {.text = "長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長", .note = "×12個"},
        {.text = "長い名前の薬を三十文字まで並べた列がここにあって右端を越えそうです"},
    };
    constexpr Rect view{160, 210, 480, 380};
    ScrollList& list =
        *Util::addLayoutGroup(someTag)->add(std::make_shared<ScrollList>(view, ScrollList::inventory, rows));
    for (int row = 1; row <= 2; ++row) {
        const Label& text = *game.label(rows[row].text);
        const Rect box = text.boxInScene();
        EXPECT_LE(box.maxX(), game.inLayout({view.maxX(), 0}).x) << row;
        // An empty note is not looked up, because label searches for a part and would return some
        // unrelated label.
        if (const Label* note = rows[row].note.empty() ? nullptr : game.label(rows[row].note)) {
            EXPECT_LT(box.maxX(), note->boxInScene().x) << row;
        }
    }

    list.select(2);
    const Rect row = game.label(rows[2].text)->boxInScene();
    // Two seconds of frames, looked at one by one so that the dimmest moment of the blink is seen
    // too: the mark must keep an opacity of 100 or more and cover the row's middle.
    for (int frame = 0; frame < 60; ++frame) {
        game.step();
        const auto sprites = game.all<Sprite>();
        EXPECT_TRUE(std::ranges::any_of(sprites,
                                        [&](const Sprite* sprite) {
                                            return sprite->texture() &&
                                                   sprite->texture()->path.ends_with("filter.png") &&
                                                   sprite->opacity() >= 100 &&
                                                   sprite->boxInScene().contains(row.center());
                                        }))
            << "frame " << frame;
    }
}
