/*
 * Covers what a duel shows and times: waits between attacks, effects, rising numbers, portraits
 * and missing pictures. Most tests engage a pair in an arena, drive a unit frame by frame and then
 * read its fields or the nodes on the layer. Time passes only through these calls, so the number
 * of frames is part of each expectation.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace testing;

namespace {

// Runs until the animation reports its end, and fails after 300 frames rather than looping
// forever. The assertion leaves only this helper, so the calling test goes on to its own checks.
void attackOnce(Character& unit) {
    for (int frame = 0; !unit.runAnimation(); ++frame) ASSERT_LT(frame, 300);
}

}  // namespace

TEST(Attack, TheWaitFollowsSpeedAndTheLengthOfTheSwing) {
    struct Case {
        Side side;
        int speed, frames;
        bool slowed;
        float wait;
    };
    Arena arena;
    for (const auto& [side, speed, frames, slowed, wait] :
         {Case{Side::Enemy, 30, 5, false, 0.7f}, Case{Side::Enemy, 99, 5, false, 0.01f},
          Case{Side::Enemy, 100, 5, true, 1.05f}, Case{Side::Player, 100, 4, false, 0.2f},
          Case{Side::Player, 55, 7, false, 0.35f}, Case{Side::Player, 100, 7, false, 0.05f}}) {
        // A fresh pair for each case, so that neither the slowing nor the last wait carries over.
        arena.engage(UnitId::Sota, MonsterId::Goblin);
        Character& unit = side == Side::Player ? arena.hero() : arena.monster();
        unit.Qp = speed;
        unit.attackFrames = frames;
        if (slowed) unit.slowTime = 5;
        attackOnce(unit);
        EXPECT_NEAR(unit.attackWait, wait, 1e-5) << speed << ' ' << frames;
    }
}

TEST(Attack, ParalysisHoldsTheWait) {
    Arena arena;
    arena.engage(UnitId::Sota, MonsterId::Goblin);
    arena.hero().attackWait = 0.2f;
    arena.hero().paralysisTime = 5;
    // Sixty frames would outlast the 0.2 if it were running; it must come out untouched, not
    // merely positive.
    for (int frame = 0; frame < 60; ++frame) EXPECT_FALSE(arena.hero().runAnimation());
    EXPECT_EQ(arena.hero().attackWait, 0.2f);
}

TEST(Attack, AMonstersEffectFollowsTheHerosPosture) {
    Arena arena;
    for (const auto& [posture, x] : {std::pair{Posture::Defensive, 235}, {Posture::Offensive, 355}}) {
        arena.engage(UnitId::Sota, MonsterId::Goblin);
        arena.hero().posture = posture;
        attackOnce(arena.monster());
        EXPECT_EQ(arena.layer().child(EnemyAttackEffect)->position().x, x);
        // One sound per attack. Taking the list also empties it, or the second pass would find
        // two.
        EXPECT_THAT(arena.audio.takeEffects(), ElementsAre("SE/Battle/sword_ext.mp3"));
    }
}

TEST(Numbers, RiseAndGo) {
    Arena arena;
    arena.engage(UnitId::Sota, MonsterId::Goblin);
    // Zero still shows a digit, and the 0 inside 1204 keeps its place. Each number must be gone
    // before the next, since digitsShown() reads all digits in the tag range.
    for (const auto& [value, text] : {std::pair{0, "0"}, {999999, "999999"}, {1204, "1204"}}) {
        arena.hero().createDamageSprite(value, enemyHome, DamageNumberTag, true, NumberKind::Damage);
        EXPECT_EQ(arena.digitsShown(DamageNumberTag, LastDamageNumberTag), text);
        arena.wait(1.1f);
        EXPECT_THAT(arena.popups().children(), IsEmpty());
    }
}

TEST(Portrait, ReturnsToNeutralWhenItsTimeIsUp) {
    const std::string picture = Picture(8, 8).png();
    // Expression n shows picture n + 1, so expression 1 has no file here and expression 3 uses
    // character4.
    Arena arena({.files = {{"Character/chara1/character1.png", picture},
                           {"Character/chara1/character2.png", std::nullopt},
                           {"Character/chara1/character4.png", picture}}});
    const auto sota = Util::getCharacter(UnitId::Sota);
    const auto portrait = sota->createFaceImageRect({4, 4}, 1);
    const auto after = [&](int frames) {
        for (int i = 0; i < frames; ++i) sota->updateFaceMotionTime(portrait.get());
        return portrait->texture()->path;
    };

    sota->setFaceImage(portrait.get(), 1, 1);
    EXPECT_THAT(after(0), EndsWith("character1.png")) << "That expression has no picture";
    sota->setFaceImage(portrait.get(), 3, 0.1005f);  // Three frames leave less than a thousandth.
    EXPECT_THAT(after(2), EndsWith("character4.png"));
    EXPECT_THAT(after(1), EndsWith("character1.png"));
    // A duration of 0 means no limit: the expression still holds after 100 frames.
    sota->setFaceImage(portrait.get(), 3, 0);
    EXPECT_THAT(after(100), EndsWith("character4.png"));
}

TEST(Figures, AUnitFightsWithoutItsPicturesAndOutlivesItsScreen) {
    Arena arena({.files = {{"Character/chara1/animation.png", std::nullopt},
                           {"Character/chara1/map_motion.png", std::nullopt},
                           {"Character/chara1/character1.png", std::nullopt},
                           {"Character/chara1/cutin.png", std::nullopt},
                           {"Image/Battle/sword_attack.jpg", std::nullopt}}});
    arena.engage(UnitId::Sota, MonsterId::Goblin);
    Character& sota = arena.hero();
    sota.getFaceImage();
    sota.getMapAnimation();
    // No portrait was created, so the unit must accept a null one.
    sota.setFaceImage(nullptr, 3, 1);
    EXPECT_THAT(arena.perform(sota, 39).dealt, SizeIs(1));

    // Once the scene has dropped its nodes, the unit must still be able to reset and animate its
    // own sprite, which ends fully opaque.
    arena.scene().removeAllChildren();
    arena.step(2);
    sota.Reset();
    sota.runMapAnimation();
    EXPECT_EQ(sota.battleSprite->opacity(), engine::opaque);
}
