/*
 * Plays the duel by taps, drags and single frames, then reads back the phase, the hero's numbers,
 * the sounds and the texts on screen. Both suites are aliases of DuelFixture, whose fight() runs
 * the duel up to the point where skills and buttons answer; what the opening should see is set
 * before it, the rest after it. Column 0 costs 30 SP and column 1 costs 50, out of 120 unless a
 * test sets more, and the expected totals of the chains follow from that. The places of the
 * queue's chips are also tested alone, by their geometry.
 */
#include "duel/DuelFixture.h"
#include "duel/SkillBar.h"
#include "sound/Sounds.h"
#include "state/Ids.h"
#include "toolkit/Names.h"

using enum RealTimePhase;

namespace {

using DuelSkills = DuelFixture;
using DuelButtons = DuelFixture;

// The first tap starts a skill and pays at once, 1000 - 30 = 970. Later taps only queue, so the
// screen already tells what will be left, 970 - 10 * 30 = 670, while hero.Sp is still above that.
TEST_F(DuelSkills, AChainHoldsTenSkillsAndPaysForEachAsItStarts) {
    hero.Sp = hero.SpMax = 1000;
    fight();
    tapSkill(0);
    ASSERT_EQ(phase(), Special);
    EXPECT_EQ(hero.Sp, 970);
    tapSkill(0);
    EXPECT_EQ(pBattleInfo->comboCount, 0) << "too soon after the last tap";

    // Twelve taps against a limit of ten: the last two must change nothing. The waits of 0.3
    // seconds keep each tap far enough from the one before to count.
    for (int taps = 0; taps < 12; ++taps) {
        game.wait(0.3f);
        tapSkill(0);
    }
    EXPECT_EQ(pBattleInfo->comboCount, 10);
    EXPECT_TRUE(game.shows("（残 670）"));
    EXPECT_GT(hero.Sp, 670);
    ASSERT_TRUE(reaches(Battling));
    // The skill that opened the chain and the ten queued ones each count as a use, 1 + 10.
    EXPECT_EQ(hero.skillExp[0], 11);
    EXPECT_EQ(pBattleInfo->comboCount, 0);
    // The label with the remaining SP is looked for only after one more frame, which gives the
    // screen the chance to follow the cleared count.
    game.step();
    EXPECT_FALSE(game.shows("（残"));
}

// A queued skill reserves its cost at the tap. The first tap pays 30 of 120, column 1 reserves 50
// and leaves 40, its second tap is refused, column 0 reserves 30 and leaves 10, and the last tap
// is refused.
TEST_F(DuelSkills, AChainTakesOnlyWhatTheSpWillCover) {
    fight();
    for (const int column : {0, 1, 1, 0, 0}) {
        tapSkill(column);
        game.wait(0.3f);
    }
    EXPECT_EQ(pBattleInfo->comboCount, 2);
    ASSERT_TRUE(reaches(Battling));
    EXPECT_EQ(hero.Sp, 120 - 30 - 50 - 30);
    // With 10 SP left not even the cheaper of the two skills can start.
    tapSkill(0);
    EXPECT_EQ(phase(), Battling);
}

TEST_F(DuelSkills, AChainThatOutlivesItsTargetIsForgotten) {
    fight();
    // Set after the opening strike, so that the first skill fells the goblin while two more are
    // queued.
    goblin.Hp = 1;
    for (int taps = 0; taps < 3; ++taps) {
        tapSkill(0);
        game.wait(0.3f);
    }
    ASSERT_EQ(pBattleInfo->comboCount, 2);
    ASSERT_TRUE(reaches(Leave));
    // Just the skill that ran is paid, 120 - 30; the two left over cost nothing, and no hit count
    // or chain damage stays behind.
    EXPECT_EQ(hero.Sp, 90);
    EXPECT_EQ(hero.hitCount, 0);
    EXPECT_EQ(hero.chainDamage, 0);
}

TEST(ChainChips, FourStandApartBetweenThePauseButtonAndTheRunningNameClearOfTheBars) {
    // A chip is 128 x 48 at 0.625, which is 80 x 30; the pause button reaches x 69, the name window spans x 287 to
    // 513 from y 534 up, and the bars end at y 536.
    constexpr engine::Size chip{80, 30};
    const engine::Rect pause{5, 531, 64, 64}, name{287, 534, 226, 51};
    // placeOf gives a chip's centre, so half the chip's size is taken off to get the corner from
    // which the Rect is measured.
    const auto boxOf = [&](std::size_t index) {
        return engine::Rect{ChainChips::placeOf(index) - engine::Vec2{chip.width, chip.height} / 2, chip};
    };
    for (std::size_t index = 0; index < ChainChips::chipsInSight; ++index) {
        const engine::Rect box = boxOf(index);
        EXPECT_TRUE(box.intersection(pause).empty()) << index;
        EXPECT_LE(box.maxX(), name.x) << index << " stands left of the running name";
        // y grows upwards: the chips lie above the bars and must end below the top of the layout
        // at 600.
        EXPECT_GT(box.y, 536) << index;
        EXPECT_LE(box.maxY(), 600) << index;
        for (std::size_t other = 0; other < index; ++other)
            EXPECT_TRUE(box.intersection(boxOf(other)).empty()) << index << " and " << other;
    }
    EXPECT_GT(ChainChips::placeOf(0).x, ChainChips::placeOf(1).x) << "The next to run stands nearest the name";
}

TEST_F(DuelSkills, NoQueuedNameIsEverCoveredWhileAChainComesAndGoes) {
    // Buying this puts the speed plate on the screen, one more thing that the chips must keep
    // clear of.
    env.boughtContents.insert(ContentId::BattleSpeed);
    hero.Sp = hero.SpMax = 1000;
    fight();
    const auto& chips = *game.all<ChainChips>().front();
    const engine::Node& speedPlate = *game.sprite("name_panel.png");
    // Every chip, the word that greets it, the count of those beyond and the speed button, as seen in this frame. A
    // chip's name and plate show together, neither without the other.
    const auto check = [&](std::string_view when) {
        // The speed plate is in the list in every frame; the others join it only while they can be
        // seen, since a box at opacity 0 may lie over another without harm.
        std::vector<engine::Rect> boxes{speedPlate.boxInScene()};
        if (const engine::Label* pool = game.label("（残")) boxes.push_back(pool->boxInScene());
        for (const auto& chip : chips.children()) {
            const auto& pieces = chip->children();
            // The word and the count stand by themselves.
            if (dynamic_cast<const engine::Sprite*>(chip.get()) || dynamic_cast<const engine::Label*>(chip.get())) {
                if (chip->opacity() > 0) boxes.push_back(chip->boxInScene());
                continue;
            }
            if (pieces.size() == 2)
                EXPECT_EQ(pieces.front()->opacity(), pieces.back()->opacity()) << when << " at frame " << game.frame();
            // The front piece stands for the whole chip.
            if (pieces.front()->opacity() > 0) boxes.push_back(pieces.front()->boxInScene());
        }
        // Each pair is compared once, since other stays below one.
        for (std::size_t one = 0; one < boxes.size(); ++one)
            for (std::size_t other = 0; other < one; ++other)
                EXPECT_TRUE(boxes[one].intersection(boxes[other]).empty())
                    << when << ": " << one << " covers " << other << " at frame " << game.frame();
    };
    tapSkill(0);
    for (int taps = 0; taps < 10; ++taps) {
        // The frames are stepped one by one, where other tests simply wait between taps, so that
        // an overlap of a single frame is caught too.
        for (int frame = 0; frame < 18; ++frame) {
            game.step();
            check("queuing");
        }
        tapSkill(0);
    }
    ASSERT_EQ(pBattleInfo->comboCount, 10);
    // What has already had its turn is taken off the queue's length. More than four must still
    // wait, or there would be no counted rest to look for.
    const int waiting = pBattleInfo->comboCount - pBattleInfo->comboIndex;
    ASSERT_GT(waiting, 4);
    EXPECT_TRUE(game.shows("+" + std::to_string(waiting - 4))) << "four chips are in sight, and the rest counted";
    while (phase() == Special) {
        game.step();
        check("running");
    }
}

TEST_F(DuelSkills, TheSpBarIsAsFullAsItsNumberWhileAChainReservesPartOfIt) {
    // With endless SP nothing is paid, so the bar stays full at 1000 while three skills of 50 queued behind the first
    // reserve 150 of it. The bar is 256 wide from x 122, and the reserved part begins at 122 + 256 * 0.85 = 339.
    // Its number stands from about x 200 to 300, and a jewel of its frame at 372.
    hero.Sp = hero.SpMax = 1000;
    env.debugInfiniteSp = true;
    fight();
    tapSkill(0);
    for (int queued = 0; queued < 3; ++queued) {
        game.wait(0.3f);
        tapSkill(1);
    }
    game.wait(0.5f);
    ASSERT_EQ(pBattleInfo->comboCount, 3);
    EXPECT_TRUE(game.shows("1000/1000"));
    EXPECT_TRUE(game.shows("（残 850）"));

    const Picture frame = game.render();
    const engine::Rect shown = game.runtime().visibleArea();
    const engine::Size view = game.runtime().viewSize();
    const auto colorAt = [&](float x) {
        // Goes from the layout to the scene, then to the visible part of it, and is then scaled to
        // the pixels of the view.
        const engine::Vec2 point = game.inLayout({x, 490}) - shown.origin();
        const auto pixelX = static_cast<int>(point.x * view.width / shown.width);
        const auto pixelY = static_cast<int>(point.y * view.height / shown.height);
        // The picture's rows count from the top while y grows upwards, so the row is flipped; the
        // - 1 puts y 0 on the last row.
        return frame.at(pixelX, frame.height - 1 - pixelY);
    };
    const auto brightness = [](engine::Rgba color) { return color.r + color.g + color.b; };
    // 170 lies left of the bar's number, and 350 between the start of the reserved part at 339 and
    // the jewel at 372.
    const engine::Rgba left = colorAt(170), reserved = colorAt(350);
    EXPECT_GT(left.b, 128) << "the SP that the chain leaves";
    EXPECT_GT(reserved.b, reserved.r) << "the reserved SP is the bar's own colour";
    EXPECT_GE(brightness(reserved), brightness(left)) << "and paler, not a dark gap";
}

TEST_F(DuelSkills, OnlyTheLastTwoFramesOfASwingAreCountered) {
    hero.Sp = hero.SpMax = 1000;
    fight();
    // The frames tried below count from 0, so the last two are 3 and 4 only as long as the swing
    // has five.
    ASSERT_EQ(goblin.attackFrames, 5);
    for (const auto& [frame, countered] : {std::pair{0, false}, {2, false}, {3, true}, {4, true}}) {
        // Set right before the tap with no step between, so the tap meets exactly this frame.
        goblin.setAnimation(frame);
        tapSkill(0);
        EXPECT_EQ(pBattleInfo->counterFlag, countered) << frame;
        ASSERT_TRUE(reaches(Battling));
    }
}

TEST_F(DuelSkills, ATouchFiresOnlyTheButtonItBeganOn) {
    fight();
    // The finger lifts away from the button that it pressed, so nothing may fire.
    game.drag(game.inLayout({80, 120}), game.inLayout({240, 120}));
    EXPECT_EQ(phase(), Battling);

    tapSkill(0);
    ASSERT_TRUE(reaches(Battling));
    // Now the drag ends on the button but begins above it. It could start a skill only if the
    // press of the earlier tap were kept; 90 SP shows that just that one tap was paid.
    game.drag(game.inLayout({80, 190}), game.inLayout({80, 140}));
    EXPECT_EQ(phase(), Battling) << "the earlier press is still remembered";
    EXPECT_EQ(hero.Sp, 90);
}

TEST_F(DuelSkills, ALongVerticalDragSwapsTheRows) {
    // The sixth skill is slot 5, the first of the lower row; with fewer there is no second row to
    // swap in.
    teach(6);
    fight();
    tap({90, 50});
    EXPECT_EQ(phase(), Battling) << "the lower row is out of use";

    game.press(game.inLayout({600, 250}));
    // The finger rises to 295 and comes back to 255, close to where it began, so the touch counts
    // as a tap before the hero and moves him forward.
    for (const int y : {255, 275, 295, 275, 255}) game.moveTo(game.inLayout({600, y}));
    game.release(game.inLayout({600, 255}));
    EXPECT_EQ(hero.posture, Posture::Offensive) << "there and back is a tap";

    game.drag(game.inLayout({100, 220}), game.inLayout({100, 360}), 10);
    // This drag runs behind the hero, where a tap would step back to Balanced. The posture stays,
    // so a swipe is not taken for a tap as well.
    EXPECT_EQ(hero.posture, Posture::Offensive);
    // Leaves the rows time to change places; tapSkill then presses slot 5, which now stands in the
    // upper row.
    game.wait(0.2f);
    tapSkill(0);
    EXPECT_TRUE(game.shows("アクアリウス"));
}

TEST_F(DuelSkills, ASwipeCountsFromTheFingersFirstMove) {
    teach(6);
    fight();
    game.press(game.inLayout({100, 220}));
    // A single jump only marks where the finger is, so no distance has been counted when it lifts.
    game.moveTo(game.inLayout({100, 290}));
    game.release(game.inLayout({100, 290}));
    game.wait(0.2f);
    tapSkill(0);
    EXPECT_TRUE(game.shows("斬駆")) << "70 points from the press, but not yet from the first move";
    ASSERT_TRUE(reaches(Battling));

    game.press(game.inLayout({100, 220}));
    // The first move marks the finger and the second sets the direction; 66 points onwards turn the page.
    for (const int y : {225, 235, 270, 301}) game.moveTo(game.inLayout({100, y}));
    game.release(game.inLayout({100, 301}));
    game.wait(0.2f);
    tapSkill(0);
    EXPECT_TRUE(game.shows("アクアリウス"));
}

// Five skills fill one row. The drag is the one that swaps the rows when six are known, and here
// column 0 must still hold the first skill.
TEST_F(DuelSkills, FiveSkillsNeverSwapRows) {
    teach(5);
    fight();
    game.drag(game.inLayout({100, 220}), game.inLayout({100, 360}), 10);
    game.wait(0.2f);
    tapSkill(0);
    EXPECT_TRUE(game.shows("斬駆"));
}

TEST_F(DuelSkills, TheUseThatRaisesASkillIsAnnounced) {
    // One use short of the ten that raise the skill.
    hero.skillExp[1] = 9;
    fight();
    // Rules out a 2 that was on the screen before, so the one found later comes from the
    // announcement.
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains("2")));
    tapSkill(1);
    EXPECT_TRUE(heard(sound::correct));
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"2", "49"}));
    // The use that raises the skill is itself paid at 50, 120 - 50, although 49 is on the screen
    // by now.
    EXPECT_EQ(hero.Sp, 70);
}

TEST_F(DuelButtons, TapsBesideTheHeroStepThroughThePostures) {
    fight();
    const struct {
        engine::Vec2 tap;
        Posture posture;
        float x;
        bool sounds;
    } steps[] = {
        {beforeHero, Posture::Offensive, 355, true},  {beforeHero, Posture::Offensive, 355, false},
        {behindHero, Posture::Balanced, 295, true},   {behindHero, Posture::Defensive, 235, true},
        {behindHero, Posture::Defensive, 235, false},
    };
    // Each change of posture moves the hero by 60 points, and a tap beyond either end changes
    // nothing and stays silent. heard() empties the list of effects, so every step hears only its
    // own sound.
    for (const auto& step : steps) {
        tap(step.tap);
        EXPECT_EQ(hero.posture, step.posture);
        EXPECT_EQ(hero.battleSprite->position().x, step.x);
        EXPECT_EQ(heard(sound::next), step.sounds);
    }
}

TEST_F(DuelButtons, FirstAidTradesSpForHp) {
    fight();
    const struct {
        Posture posture;
        int hpMax, hp, sp, hpAfter, spAfter;
    } cases[] = {
        {Posture::Balanced, 200, 100, 15, 110, 0},   {Posture::Defensive, 200, 100, 20, 116, 5},
        {Posture::Defensive, 1000, 100, 15, 150, 0}, {Posture::Defensive, 1000, 980, 15, 1000, 0},
        {Posture::Balanced, 200, 100, 14, 100, 14},  {Posture::Balanced, 200, 200, 50, 200, 50},
    };
    // First aid costs 15 SP. Of 200 HP a balanced hero regains 10 and a defensive one 16; the same
    // share of 1000 would be 80, but the gain stops at 50, and the HP stop at HpMax. With 14 SP,
    // or with full HP, the tap changes nothing and costs nothing. All four values are set anew, so
    // no case depends on the one before.
    for (const auto& c : cases) {
        hero.posture = c.posture;
        hero.HpMax = c.hpMax;
        hero.Hp = c.hp;
        hero.Sp = c.sp;
        tap(firstAidButton);
        EXPECT_EQ(std::pair(hero.Hp, hero.Sp), std::pair(c.hpAfter, c.spAfter));
    }
}

TEST_F(DuelButtons, AGaugeSlowsDownAsItNearsItsValue) {
    hero.Hp = hero.HpMax = 500;
    fight();
    hero.Hp = 380;
    // The frame counts add up. On average 3 frames take 10 each, the next 7 take 6, the next 14
    // take 2 and the last 19 take 1: 500 - 30 - 42 - 28 - 19 = 381.
    for (const auto& [frames, text] : {std::pair{3, "470/500"}, {7, "428/500"}, {14, "400/500"}, {19, "381/500"}}) {
        game.step(frames);
        EXPECT_TRUE(game.shows(text)) << text;
    }
}

TEST_F(DuelButtons, PauseStopsEveryClock) {
    fight();
    tap(pauseButton);
    ASSERT_EQ(phase(), Stop);
    // The choice of music comes with the sound room, which has not been bought here.
    EXPECT_FALSE(game.shows("[BGM]"));
    const float elapsed = pBattleInfo->battleElapsed;
    // Set during the pause: poison and a goblin due to strike would both cost HP as soon as a
    // clock ran.
    hero.poisonTime = 5;
    goblin.attackWait = 0;
    tapSkill(0);
    game.wait(3);
    EXPECT_EQ(std::tuple(hero.Hp, hero.Sp, hero.poisonTime), std::tuple(130, 120, 5.f));
    EXPECT_EQ(pBattleInfo->battleElapsed, elapsed);

    tap(pauseButton);
    EXPECT_EQ(phase(), Battling);
    EXPECT_FALSE(game.sprite("stop_logo.png"));
}

TEST_F(DuelButtons, TheSoundRoomLetsThePlayerChooseTheMusicWhilePaused) {
    env.boughtContents.insert(ContentId::SoundRoom);
    fight();
    tap(pauseButton);
    // This point steps forward through the tracks and (235, 210) steps back. The duel began with
    // battle2, so one step gives battle3.
    tap({565, 210});
    EXPECT_EQ(game.audio.music(), music::battle3);
    EXPECT_TRUE(game.shows(Util::getBGMName(music::battle3)));
    // Going back ends at no music at all, the place before track 0.
    for (int taps = 0; taps < 6; ++taps) tap({235, 210});
    EXPECT_EQ(game.audio.music(), "");
    EXPECT_TRUE(game.shows("None"));
    tap({565, 210});
    EXPECT_EQ(game.audio.music(), Util::getBGMData(0));
    // 25 steps from track 0 would run past the end; the list stops at 18 and does not start over.
    for (int taps = 0; taps < 25; ++taps) tap({565, 210});
    EXPECT_EQ(game.audio.music(), Util::getBGMData(18));
    // A track chosen during the pause does not become the favourite.
    EXPECT_EQ(env.favouriteAttackBgm, noFavouriteBgm);
}

TEST_F(DuelButtons, TheSpeedButtonCyclesTheDuelsPace) {
    env.boughtContents.insert(ContentId::BattleSpeed);
    fight();
    // The pace starts at 1, so three taps go round the cycle once.
    for (const auto& [speed, text] : {std::pair{1.5f, "戦闘速度 ×1.5"}, {2, "戦闘速度 ×2.0"}, {1, "戦闘速度 ×1.0"}}) {
        tap(speedButton);
        EXPECT_TRUE(game.shows(text));
        // One frame passes before the clock is read, so the measured second runs wholly at the new
        // speed and moves battleElapsed by that speed.
        game.step();
        const float before = pBattleInfo->battleElapsed;
        game.wait(1);
        EXPECT_NEAR(pBattleInfo->battleElapsed - before, speed, 0.01);
    }
}

TEST_F(DuelButtons, ThereIsNoSpeedButtonUntilItIsBought) {
    fight();
    // The tap lands where the button would stand, and the speed stays at 1.
    tap(speedButton);
    EXPECT_EQ(env.battleSpeed, 1);
}

}  // namespace
