#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The chemist: arrows, bottles and ailments.
class Yoriko : public Player {
public:
    Yoriko() : Player(UnitId::Yoriko) {}

private:
    bool runSkill(int index) override;

    bool exe_ALCHEMY();
    bool exe_THERMITE();
    bool exe_MASTERED();
    bool exe_PLATINA();
    bool exe_DAIA();
    bool exe_PEARCH();
    bool exe_ACID();
    bool exe_VITAMIN();
    bool exe_TETSU_HAW();
    bool exe_CLEAN();

    /// Bends the bow through the poses, the last of which makes the string sound. Gives the tick.
    int bendBow(Poses poses = {0, 1, 2, 3, 4, 5, 6});
    /// Lets go. True once the arrow is away, after `seconds`.
    bool loose(float seconds);
    static void showArrow(engine::Vec2 at);
    void showStreak(int opacity, engine::Color tint, float seconds, float length) const;
    bool drink(bool ready, float frameSeconds, int label, engine::Vec2 labelAt);
    bool coatedArrow(int effect, int label);
    /// Four phases: backs off, lobs the bottles, and shoots them over the enemy. True in the frame they break.
    bool shootBottles(Poses bottles, float stepSpeed);
    /// True once both kicks are over.
    bool kickTwice();
    void throwVials();
    bool vialsLand();
    /// Aims a burning arrow, and holds it at least until the enemy is in place. True in the frame it is shot.
    bool shootFire(bool enemyInPlace);
};
