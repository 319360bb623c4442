/*
 * Plays short scripts through the story scene and checks what then stands on the screen, in the
 * clock, the flags and the input mode. A test sets env() and any story or picture files first,
 * because the scene works from them once it opens, and then starts a script with play or by
 * changing scene. From there it drives the story as a player would, by taps, next and choose, with
 * waits in seconds between them. Where a single wrong frame matters, the test calls step itself
 * and looks after every frame.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/BitmapFont.h"
#include "engine/DrawList.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "story/OptionsPanel.h"
#include "story/StoryFixture.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Mode = StoryInputMode;

std::string numberedLines(int from, int to) {
    std::string script;
    for (int line = from; line < to; ++line) script += fmt::format("$ID:{0} | $TEXT:line {0} | $END: | ", line);
    return script;
}

// The fixture is a protected base, so its helpers can be used in the tests, which derive from this
// class, but not from outside.
class StoryPlayer : public testing::Test, protected StoryFixture {
protected:
    /// Where the sprites of a picture stand in the layout, leaving out the face in the text window.
    std::vector<int> placesOf(std::string_view path) const {
        std::vector<int> places;
        for (const engine::Sprite* sprite : all<engine::Sprite>()) {
            // The texture is tested first, as a sprite may have none. A face in the text window
            // uses the same picture as the portrait and differs only in being drawn at less than
            // full scale.
            if (!sprite->texture() || sprite->texture()->path != path || sprite->scale().x < 1) continue;
            // The cast drops any fraction, so that places compare as whole numbers.
            places.push_back(static_cast<int>(Util::toLayout(sprite->boxInScene().center()).x));
        }
        return places;
    }
    void pressSkipFourTimes() {
        // With clearCount at 1 the four presses bring up the question of the skip jump, which the
        // caller has to answer. With no cleared game they bring up nothing.
        for (int press = 0; press < 4; ++press) tapButton("menu_skip.png");
    }
    void acceptPopup() {
        wait(0.3f);
        tapButton("pop_yes.png");
    }
    void pressPlus(OptionsPanel::Row row) {
        // Taps 20 to the right of the control's centre, which is where its plus lies. The options
        // must be open, or at(0) finds no panel.
        tap(all<OptionsPanel>().at(0)->control(row)->boxInScene().center() + engine::Vec2{20, 0});
    }
};

TEST_F(StoryPlayer, ALineIsTypedOutAndATapFirstCompletesThenPassesIt) {
    // The long text at this speed must still be incomplete when the second tap lands. Were it
    // complete by then, that tap would pass the line, and the check for its last words would fail.
    env().messageSpeed = 0;
    play(2, "$CHARANAME:NAME_KAKERU | $TEXT:あいうえおかきくけこさしすせそたちつてとなにぬねの | $STOPTIME:1 | $END:");
    EXPECT_EQ(label("【翔】")->color(), (engine::Color{250, 181, 45}));
    tapAt(400, 250);
    EXPECT_TRUE(shows("あいう") && !shows("かきくけこ")) << "A tap within the pause counts for nothing";
    // Outlasts the $STOPTIME of 1. After it a tap counts again, first to complete the text and
    // bring the end mark, then to pass the line.
    wait(1);
    tapAt(400, 250);
    EXPECT_TRUE(shows("なにぬねの") && sprite("end_mark.png"));
    tapAt(400, 250);
    // The script has a single line, so passing it leads on from script 2 to 3.
    EXPECT_EQ(story().scriptId(), 3);
}

// Looks at every frame from the start button to the full quote, since a window that flashes up for
// one frame would slip past a check made after a wait.
TEST_F(StoryPlayer, ANewGameOpensOnItsQuoteWithNoEmptyWindowBeforeIt) {
    writeStory(1, "$FONTSCREEN:BLACKFONTSCREEN | $TEXT:a quote | $END: | $TEXT:after it | $END:");
    goTo(SceneId::Title);
    wait(2);
    tapButton("title_menu_start.png");
    // The way in takes half a second, and the quote fades in over 1.25 seconds more.
    constexpr int framesToTheQuote = 30 * 7 / 4 + 2;
    const engine::Label* quote = nullptr;
    // The limit is 30 * 7 / 4 + 2 = 54 frames: 52 for the 1.75 seconds at 30 frames a second, and
    // two to spare. The loop ends sooner once the quote is opaque.
    for (int frame = 0; frame < framesToTheQuote && !(quote && quote->opacity() == engine::opaque); ++frame) {
        step();
        const engine::Sprite* curtain = sprite("BG/0.jpg");
        // The window may already be in the scene, provided that the curtain is there too and fully
        // opaque. A curtain still fading does not count.
        EXPECT_FALSE(sprite("text_window.png") && !(curtain && curtain->opacity() == engine::opaque))
            << "an empty window shows at frame " << frame;
        quote = label("a quote");
    }
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->opacity(), engine::opaque);
    tapAt(400, 300);
    ASSERT_TRUE(waitForText("after it"));
    EXPECT_TRUE(sprite("text_window.png"));
}

TEST_F(StoryPlayer, AutoModeWaitsAndSkipModeStopsAtUnreadText) {
    env().skipMode = SkipMode::ReadOnly;
    env().readTextFlags[2] = {0xff, 0b11};
    play(2, numberedLines(0, 20));
    tapButton("menu_auto.png");
    ASSERT_TRUE(waitUntil([] { return story().lineIndex() == 1 && story().lineComplete(); }));
    // The two waits bracket the pause of auto mode: 1.4 seconds after the line is complete it must
    // still stand, and by 1.6 seconds it must have moved on.
    wait(1.4f);
    EXPECT_EQ(story().lineIndex(), 1);
    wait(0.2f);
    EXPECT_EQ(story().lineIndex(), 2);

    // Pressed while auto mode runs. When skipping ends at the unread line the mode is Normal, so
    // auto mode does not come back.
    tapButton("menu_skip.png");
    wait(2);
    EXPECT_EQ(story().lineIndex(), 10);
    EXPECT_EQ(story().mode(), Mode::Normal);
    EXPECT_EQ(env().readTextFlags[2][1], 0b111);
}

TEST_F(StoryPlayer, LeavingOrLoadingAtAnyLineChangesNothing) {
    // Stale answers to begin with. A 1 taken as the answer to the first choice would lead into the
    // $SELECT1 block that holds "wrong".
    env().choiceResults.fill(1);
    play(2,
         "$BG:BG_PARK | $BGM:BGM_NORMAL | $TIME:08010900 | $TEXT:a | $END: | $TEXT:b | $CHOICE:left,right | $END: | "
         "$SELECT1_START: | $TEXT:wrong | $END: | $SELECT1_END: | "
         "$SELECT2_START: | $TEXT:c | $ADDTIME:30 | $CHOICE:up,down | $END: | $SELECT2_END: | "
         "$SELECT1_START: | $TEXT:d | $SETFLAG:FLG_A | $END: | $SELECT1_END: | $TEXT:e | $END:");
    struct Line {
        const char* text;
        int clock;
        const char* choice;
    };
    // The clock packs month, day, hour and minute, so 8010900 is 9:00 on the 1st. A line costs one
    // minute, except "c", whose $ADDTIME of 30 takes the place of that minute: 9:01 becomes 9:31.
    // A Line without a third value has a null choice and is passed with next.
    for (const auto [text, time, choice] : {Line{"a", 8010900}, Line{"b", 8010901, "right"}, Line{"c", 8010931, "up"},
                                            Line{"d", 8010932}, Line{"e", 8010933}}) {
        // The line is come back to in two ways: through another scene with the environment kept,
        // and then through a saved slot with part of it wiped.
        leaveAndReturn();
        env().previousSceneId = SceneId::GameStory;  // As the save screen leaves it.
        ASSERT_TRUE(ConfigDataManager::Save(SaveKind::Slot, 0));
        goTo(elsewhere);
        // Wiped between saving and loading, so that what shows afterwards can only have come from
        // the slot.
        env().choiceResults = noChoices;
        env().storyTextIndex = env().storyBgNumber = 0;
        ASSERT_TRUE(ConfigDataManager::Load(LoadKind::Slot, 0));
        // Must be set before the scene opens, as it makes the story go on from storyTextIndex
        // instead of its first line.
        env().resumeStoryText = true;
        goTo(SceneId::GameStory);

        ASSERT_EQ(story().lineText(), text);
        EXPECT_EQ(clockReading(), time);
        // Picture and music are named by the first line alone, so at the later lines the return
        // has to restore them from what came before.
        EXPECT_TRUE(sprite("park.png"));
        EXPECT_EQ(audio.music(), music::life1);
        choice ? choose(choice) : next();
    }
    // The line that sets the flag was entered three times, by choice, by return and by load, and
    // still leaves a single entry.
    EXPECT_THAT(env().scenarioFlags, ElementsAre("a"));
}

TEST_F(StoryPlayer, AResumeOutsideTheScriptFindsItsNearestLine) {
    // With three lines, 99 is brought down to the last and -7 up to the first. An empty script
    // still yields one line, "…", whatever the index.
    for (const auto& [index, script, shown] :
         {std::tuple{99, numberedLines(0, 3), "line 2"}, {-7, numberedLines(0, 3), "line 0"}, {4, "", "…"}}) {
        // Leaves the story first, so that play opens the scene anew and the flag and index set
        // here are taken up.
        goTo(elsewhere);
        env().resumeStoryText = true;
        env().storyTextIndex = index;
        play(2, script);
        EXPECT_EQ(story().lineText(), shown);
    }
}

// The second answer is refused with a sound and a message until story 1001 stands in
// everPassedStories.
TEST_F(StoryPlayer, TheLastBattleCannotBeChosenBeforeTheGoodEnding) {
    play(45, "$CHOICE:帰る,夢を解放する | $END: | $SELECT2_START: | $SETFLAG:FLG_LASTBATTLE | $END: | $SELECT2_END:");
    choose("夢を解放する");
    EXPECT_THAT(audio.takeEffects(), Contains(sound::incorrect));
    EXPECT_TRUE(shows("今は選択する勇気がない"));
    env().everPassedStories.insert(1001);
    // The refusal must leave the question open: after the return the same answer is chosen again,
    // and only then does it lead on to script 46.
    leaveAndReturn();
    choose("夢を解放する");
    next();
    EXPECT_EQ(story().scriptId(), 46);
}

TEST_F(StoryPlayer, PortraitsTakeTheirPlacesAndSurviveAMissingPicture) {
    // The lists of $DISPCHARA, $DISPFACE and $MOTION are matched by position, so in the second
    // line the missing face and JUMP belong to the first portrait, and NEAR_LEFT to the second.
    play(2, fmt::format("{0}FACE_NORMAL_E_ANGRY_ACS2,FACE_NORMAL | $CHARANAME:NAME_SOTA | $END: | "
                        "{0}FACE_LOST,FACE_NORMAL | $MOTION:JUMP,NEAR_LEFT | $END: | "
                        "{0}FACE_NORMAL,FACE_NORMAL | $MOTION:SHAKE | $END: | "
                        "$DISPCHARA:NONE,DISP_SOTA,DISP_KAKERU | $DISPFACE:NONE,FACE_ANGRY,FACE_NORMAL | "
                        "$ITEM:ITEM_KEY | $END:",
                        "$DISPCHARA:DISP_SOTA,DISP_KAKERU | $DISPFACE:"));
    // Two portraits stand at the thirds of 800 in whole numbers: 800 / 3 = 266 and 1600 / 3 = 533.
    EXPECT_THAT(placesOf("sota/normal.png"), ElementsAre(266));
    EXPECT_THAT(placesOf("kakeru/normal.png"), ElementsAre(533));
    EXPECT_TRUE(sprite("emotion_anger.png") && sprite("accessory2.png"));
    EXPECT_FALSE(sprite("text_symbol.png")) << "The speaker's face takes the emblem's place";
    next();
    // Lets the change of portraits and their motion run out before places are measured.
    wait(1);
    EXPECT_THAT(placesOf("sota/normal.png"), ElementsAre());
    // The missing picture takes only its own portrait away. The other is still moved by its
    // motion, from 533 to 357.
    EXPECT_THAT(placesOf("kakeru/normal.png"), ElementsAre(357));
    next();
    wait(1);
    EXPECT_EQ(placesOf("sota/normal.png").size(), 1u);
    next();
    wait(1);
    // With three entries the second stands on the left and the third on the right, at 800 / 6 =
    // 133 and 4000 / 6 = 666. The first is NONE, which leaves the middle at 400 to the item.
    EXPECT_THAT(placesOf("sota/angry.png"), ElementsAre(133));
    EXPECT_THAT(placesOf("kakeru/normal.png"), ElementsAre(666));
    EXPECT_THAT(placesOf("key.png"), ElementsAre(400));
}

TEST_F(StoryPlayer, TheNextLinesBackdropsAndTheFontPagesOfTheirWordsAreAskedForWhileALineIsRead) {
    constexpr char32_t rare = U'鯨';
    const engine::Glyph* glyph = runtime().font(mainFont).glyph(rare);
    // The path of the glyph's texture is read further down, so both pointers have to hold.
    ASSERT_TRUE(glyph && glyph->frame.texture);
    std::set<std::string> asked;
    // Hooked in before play, so that requests made in the very first frames are collected too. The
    // set gathers them over all frames, as a texture need not be wanted in every one.
    afterFrame = [&](TestHost& host, auto) {
        for (const engine::Texture* texture : host.wantedTextures()) asked.insert(texture->path);
    };
    play(2, "$TEXT:a | $END: | $TEXT:b | $END: | $BG:BG_BEACH | $SCENE:CARD | $TEXT:鯨 | $END:");
    ASSERT_TRUE(waitUntil([] { return story().lineComplete(); }));
    // The beach is not in the scene yet, which shows that its request does not come from drawing
    // it.
    EXPECT_FALSE(sprite("beach.png"));
    EXPECT_THAT(asked,
                testing::IsSupersetOf(std::vector<std::string>{"beach.png", "card.png", glyph->frame.texture->path}));
}

// Heights count up from the bottom. The picture of 60 reaches from 20 to 80; growth from its top
// keeps 80 and makes it 75 high, down to 5. The picture of 1200 reaches 650, above the view, so it
// grows from 600 instead: its top goes to 600 + 50 * 1.25 = 662.5 and its bottom to 600 - 1150 *
// 1.25 = -837.5.
TEST_F(StoryPlayer, AZoomGrowsAPortraitDownFromItsHighestPointInView) {
    struct Case {
        std::string picture;
        int pictureHeight;
        float x, topBefore, topAfter, bottomAfter;
    };
    // Pictures stand centred 50 above the bottom of the 600-high layout, and grow to 1.25.
    const Case cases[] = {{"kakeru/normal.png", 60, 266, 80, 80, 5},
                          {"sota/angry.png", 1200, 533, 650, 662.5f, -837.5f}};
    for (const Case& c : cases) files.overlay[c.picture] = Picture(40, c.pictureHeight, {90, 120, 200}).png();
    play(2,
         "$DISPCHARA:DISP_KAKERU,DISP_SOTA | $DISPFACE:FACE_NORMAL,FACE_ANGRY | $END: | "
         "$DISPCHARA:DISP_KAKERU,DISP_SOTA | $DISPFACE:FACE_NORMAL,FACE_ANGRY | $MOTION:ZOOMIN,ZOOMIN | $END:");
    // Looks the sprite up on every call, so that after next it measures the portrait of the second
    // line. The sprite must exist, which the first loop asserts.
    const auto box = [this](const Case& c) { return sprite(c.picture)->boxInScene(); };
    for (const Case& c : cases) {
        ASSERT_TRUE(sprite(c.picture)) << c.picture;
        EXPECT_FLOAT_EQ(box(c).maxY(), c.topBefore) << c.picture;
    }
    next();
    wait(1);
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(box(c).maxY(), c.topAfter) << c.picture;
        EXPECT_FLOAT_EQ(box(c).y, c.bottomAfter) << c.picture;
        EXPECT_FLOAT_EQ(Util::toLayout(box(c).center()).x, c.x) << "It grows to both sides";
    }
}

TEST_F(StoryPlayer, TimedLinesMoveOnByThemselvesAndKeepOverlaysShut) {
    play(2,
         "$BG:BG_PARK | $SCENE:CARD | $END: | $BG:BG_BEACH | $BGEFFECT:BLACKFADE | $END: | "
         "$FONTSCREEN:BLACKFONTSCREEN | $TEXT:alone | $END: | $BG:BG_LOST | $TEXT:after | $END:");
    // Both buttons are pressed while the card stands, and neither may open its overlay or change
    // the mode.
    tapButton("menu_backlog.png");
    tapButton("menu_option.png");
    EXPECT_EQ(story().mode(), Mode::Normal);
    wait(4);
    EXPECT_TRUE(sprite("card.png"));
    ASSERT_TRUE(waitUntil([] { return story().awaitsTap(); }));
    EXPECT_EQ(story().lineIndex(), 2);
    tapAt(400, 250);
    wait(3);
    EXPECT_TRUE(shows("after") && sprite("beach.png"));
    EXPECT_FALSE(shows("alone") || sprite("card.png") || sprite("park.png"));
}

TEST_F(StoryPlayer, TheNextSceneAndItsTimeShowOnlyUnderItsCard) {
    play(2,
         "$BG:BG_PARK | $TIME:08020100 | $TEXT:a | $END: | "
         "$BG:BG_BEACH | $TIME:08030820 | $SCENE:CARD | $END: | $TEXT:b | $END:");
    next();
    // Gives the card three seconds to appear, at 30 frames a second.
    for (int frame = 0; frame < 30 * 3 && !sprite("card.png"); ++frame) {
        step();
        const engine::Sprite* beach = sprite("beach.png");
        const engine::Sprite* curtain = sprite(filterPicture);
        // Covered means that the card is up or the curtain is fully opaque. Only then may the new
        // backdrop be visible or the clock leave the 2nd.
        const bool covered = sprite("card.png") || (curtain && curtain->opacity() == engine::opaque);
        EXPECT_FALSE(beach && beach->opacity() > 0 && !covered)
            << "the beach shows before its card, at frame " << frame;
        EXPECT_TRUE(covered || shows(" 2日")) << "the morning's clock shows over the night, at frame " << frame;
    }
    EXPECT_TRUE(sprite("card.png"));
    ASSERT_TRUE(waitForText("b"));
    EXPECT_TRUE(sprite("beach.png") && shows(" 3日"));
}

TEST_F(StoryPlayer, AFlashGlowsOverTheSceneAndDiesAway) {
    play(2, "$BG:BG_PARK | $TEXT:a | $END: | $EFFECT:REDSCREEN | $TEXT:b | $END:");
    next();
    int brightest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The filter is not in the scene in every frame, so a missing one is passed over. If it
        // never came, brightest would stay 0 and the first check would fail.
        if (const engine::Sprite* filter = sprite(filterPicture)) brightest = std::max(brightest, filter->opacity());
        step();
    }
    EXPECT_GT(brightest, 0);
    EXPECT_LE(brightest, engine::opaque * 3 / 4) << "The park shows through";
    EXPECT_FALSE(sprite(filterPicture)) << "Gone within a second";
}

TEST_F(StoryPlayer, AStoryThatOpensOnASceneCardShowsItAtOnceWithNothingBefore) {
    writeStory(2, "$BG:BG_PARK | $SCENE:CARD | $END: | $TEXT:after | $END:");
    env().storyId = 2;
    // Only asks for the scene and leaves the stepping to the loop, so that its first frames can be
    // seen one by one.
    requestScene(SceneId::GameStory);
    int frame = 0;
    for (; frame < 30 && !sprite("card.png"); ++frame) {
        step();
        const engine::Sprite* curtain = sprite(filterPicture);
        const bool covered = sprite("card.png") || (curtain && curtain->opacity() == engine::opaque);
        EXPECT_FALSE((sprite("text_window.png") || sprite("park.png")) && !covered)
            << "the room or an empty window shows at frame " << frame;
    }
    EXPECT_LE(frame, 3) << "The card is up as the story opens";
    // Then it stands for 1.75 + 2.5 seconds and leaves in two fades of a second each.
    constexpr int framesOfTheCard = 30 * 25 / 4;
    // The count goes on from the first loop, so time runs from the request: 30 * 25 / 4 = 187
    // frames for the 6.25 seconds. The card's line must hold that long and give way within 0.2
    // seconds more.
    for (; frame < framesOfTheCard && story().lineIndex() == 0; ++frame) step();
    EXPECT_EQ(story().lineIndex(), 0) << "left the card at frame " << frame;
    ASSERT_TRUE(waitUntil([] { return story().lineIndex() == 1; }, 0.2f));
    EXPECT_TRUE(sprite("park.png") && !sprite("card.png"));
}

TEST_F(StoryPlayer, TheSkipJumpRunsUpToTheChoiceAndLeavesNothingOnScreen) {
    play(2, "$SCENE:CARD | $BG:BG_PARK | $END: | $SCENE:CARD | $BG:BG_BEACH | $SETFLAG:FLG_A | $END: | " +
                numberedLines(2, 9) + "$CHOICE:go");
    wait(3);
    pressSkipFourTimes();
    EXPECT_FALSE(Screen::popupOpen()) << "Not in the first play-through";
    // The four earlier presses still count, so once clearCount is raised a single further press
    // brings the question.
    env().clearCount = 1;
    tapButton("menu_skip.png");
    acceptPopup();
    wait(10);
    EXPECT_EQ(story().lineText(), "line 7");
    EXPECT_TRUE(story().awaitsTap() && sprite("beach.png") && !sprite("card.png"));
    EXPECT_THAT(env().scenarioFlags, ElementsAre("a"));
}

TEST_F(StoryPlayer, AJumpWithNowhereToGoStillEndsTheCard) {
    env().clearCount = 1;
    play(2, "$SCENE:CARD | $END: | $TEXT:last | $END:");
    pressSkipFourTimes();
    acceptPopup();
    // Checked straight after the popup, without waiting out the card. With no choice ahead the
    // jump goes to the last line.
    EXPECT_EQ(story().lineText(), "last");
}

TEST_F(StoryPlayer, TheBacklogOpensAtTheNewestLineAndGivesTheChoiceBack) {
    play(2, numberedLines(0, 30) + "$CHARANAME:NAME_SOTA | $TEXT:well? | $CHOICE:go");
    tapButton("menu_skip.png");
    ASSERT_TRUE(waitUntil([] { return story().awaitsChoice(); }));
    tapButton("menu_backlog.png");
    const engine::Label* log = label("line 29\n\n【選択肢】[蒼太]\nwell?");
    ASSERT_TRUE(log);
    // The lower end of the log rests on the bottom of the screen, which means that it opens
    // scrolled to its end.
    EXPECT_NEAR(log->boxInScene().y, 0, 1);
    // Taps the answer lying under the open backlog. It must not be taken, so the story is still at
    // its choice after closing.
    tap(*story().choices().front().button);
    tap(*sprite("close_button.png"));
    EXPECT_EQ(story().lineText(), "well?");
    EXPECT_EQ(story().mode(), Mode::Choice);
}

/// Where in the frame's draw list pictures are drawn, in order.
class DrawOrder {
public:
    // Keeps a reference into the list, so the object must be used before another frame is drawn.
    // The list needs at least one pass, of which the last is examined.
    explicit DrawOrder(const engine::DrawList& list) : pass_(list.passes.back()) {}

    /// Of the last batch drawn with any of these pictures; -1 when there is none.
    int last(std::initializer_list<std::string_view> pictures) const {
        // Batches are drawn in the order of their index, so a higher result lies above a lower
        // one.
        int found = -1;
        for (int batch = 0; batch < std::ssize(pass_.batches); ++batch) {
            const engine::Texture* texture = pass_.batches[batch].brush.texture;
            if (texture && std::ranges::find(pictures, texture->path) != pictures.end()) found = batch;
        }
        return found;
    }
    /// Of the first batch that draws this picture over the whole layout; -1 when there is none.
    int firstCovering(std::string_view picture) const {
        for (int batch = 0; batch < std::ssize(pass_.batches); ++batch) {
            const engine::Batch& drawn = pass_.batches[batch];
            if (!drawn.brush.texture || drawn.brush.texture->path != picture) continue;
            // The infinities let the first corner set all four bounds. A batch without indices
            // keeps a width of minus infinity and is not taken for a covering one.
            float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
            for (int index = drawn.firstIndex; index < drawn.firstIndex + drawn.indexCount; ++index) {
                const engine::Vec2 corner = pass_.vertices[pass_.indices[index]].position;
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
            // Compares size alone, and for the batch as a whole, so several quads in one batch are
            // measured by their common box.
            if (right - left >= LayoutSize.width && top - bottom >= LayoutSize.height) return batch;
        }
        return -1;
    }

private:
    const engine::Pass& pass_;
};

TEST_F(StoryPlayer, WhateverDimsTheStoryCoversItsPortraitsAndFaceAndTheDialogStandsAbove) {
    env().clearCount = 1;
    // The skip jump's question comes after lines have run by, so every line shows the two.
    std::string script;
    for (int line = 0; line < 9; ++line) {
        script += fmt::format(
            "$DISPCHARA:DISP_SOTA,DISP_KAKERU | $DISPFACE:FACE_NORMAL,FACE_NORMAL | "
            "$CHARANAME:NAME_SOTA | $TEXT:line {} | $END: | ",
            line);
    }
    play(2, script);
    wait(1);
    // Each entry pairs the way to open an overlay with the way to close it again, since all of
    // them are tried in turn on the same running story.
    const struct {
        std::string_view name;
        std::function<void()> open;
        std::string_view dialog;
        std::function<void()> close;
    } overlays[] = {
        {"backlog", [&] { tapButton("menu_backlog.png"); }, "Image/UI/close_button.png",
         [&] { tap(*sprite("close_button.png")); }},
        {"options", [&] { tapButton("menu_option.png"); }, "Image/UI/btn_back_game.png",
         [&] { tapButton("btn_back_game.png"); }},
        {"question over the options",
         [&] {
             tapButton("menu_option.png");
             tapButton("btn_back_title.png");
         },
         "Image/UI/popup_bg.png",
         [&] {
             // Answering no closes only the question. The options under it are still open and need
             // their own button.
             wait(0.3f);
             tapButton("pop_no.png");
             tapButton("btn_back_game.png");
         }},
        {"question of the skip jump", [&] { pressSkipFourTimes(); }, "Image/UI/popup_bg.png",
         [&] {
             wait(0.3f);
             tapButton("pop_no.png");
         }},
    };
    for (const auto& overlay : overlays) {
        SCOPED_TRACE(overlay.name);
        overlay.open();
        wait(0.5f);
        const DrawOrder order(runtime().drawList());
        // The face in the text window uses the portrait's picture, so the last batch found takes
        // in the face as well.
        const int portraits = order.last({"sota/normal.png", "kakeru/normal.png"});
        const int dimmer = order.firstCovering(blackPicture);
        // Without this check, portraits that were not drawn at all would give -1, and any dimmer
        // would seem to lie above them.
        EXPECT_GE(portraits, 0);
        EXPECT_GT(dimmer, portraits);
        EXPECT_GT(order.last({overlay.dialog}), dimmer);
        overlay.close();
        // An overlay left open would spoil the next entry, so the test stops here instead of going
        // on.
        ASSERT_EQ(story().mode(), Mode::Normal);
        ASSERT_FALSE(Screen::popupOpen());
    }
}

TEST_F(StoryPlayer, OptionsApplyAtOnceAndHideAFourthDifficulty) {
    env().boughtContents = {ContentId::DifficultyOption};
    env().battleDifficulty = Difficulty::Hard;
    play(2, numberedLines(0, 3));
    tapButton("menu_auto.png");
    tapButton("menu_option.png");
    EXPECT_FALSE(shows("戦闘速度"));
    // A tap on the middle of the slider sets the volume to half, at once and before the panel is
    // closed.
    tap(*all<OptionsPanel>().at(0)->control(OptionsPanel::MusicVolume));
    EXPECT_NEAR(env().bgmVolume, 0.5f, 0.01f);
    // Four presses leave the difficulty at Hard, and only the fifth turns it to Carnage.
    for (int press = 1; press <= 5; ++press) {
        pressPlus(OptionsPanel::BattleDifficulty);
        EXPECT_EQ(env().battleDifficulty, press < 5 ? Difficulty::Hard : Difficulty::Carnage);
    }
    EXPECT_EQ(label("修羅")->color(), (engine::Color{255, 15, 15}));
    pressPlus(OptionsPanel::Skipping);
    tapButton("btn_back_game.png");
    // Auto mode was on when the options were opened, but the story comes back in Normal.
    EXPECT_EQ(story().mode(), Mode::Normal);
    // Put to another value in memory, so that ReadOnly after the load proves that the choice was
    // saved.
    env().skipMode = SkipMode::All;
    ConfigDataManager::Load(LoadKind::System);
    EXPECT_EQ(env().skipMode, SkipMode::ReadOnly);

    tapButton("menu_option.png");
    tapButton("btn_back_title.png");
    acceptPopup();
    EXPECT_EQ(env().sceneId, SceneId::Title);
}

TEST_F(StoryPlayer, ADeathStoryCannotBeLeft) {
    play(170, numberedLines(0, 1));
    // The buttons are still on the screen but disabled, in script 170 from its first line.
    for (const char* way : {"menu_status.png", "menu_save.png", "menu_load.png", "menu_option.png"}) {
        EXPECT_FALSE(button(way)->enabled()) << way;
    }
}

TEST_F(StoryPlayer, ARouteChapterCostsAMinuteEveryOtherLine) {
    setClock(8031500);
    play(131, numberedLines(0, 6));
    for (int line = 0; line < 6; ++line) next();
    // Six lines cost three minutes here, 15:00 to 15:03, where an ordinary script takes a minute
    // for each.
    EXPECT_EQ(clockReading(), 8031503);
}

}  // namespace
