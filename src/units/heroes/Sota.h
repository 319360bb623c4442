#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The protagonist: sword, water and ice.
class Sota : public Player {
public:
    Sota() : Player(UnitId::Sota) {}

private:
    bool runSkill(int index) override;

    bool exe_KIRIKAKE();
    bool exe_ITTOURYOUDAN();
    bool exe_SPREAD();
    bool exe_GEKKOUZAN();
    bool exe_ICICLE();
    bool exe_AQUARIUS();
    bool exe_SUISYOGEKI();
    bool exe_DOUSATU();
    bool exe_RYUUSEI();
    bool exe_KOKUSEN();

    /// Chants from the first frame on. True once the spell may go off.
    bool chant();
    /// Two phases: vanishes, and reappears before the enemy. True in the frame of reappearing.
    bool closeIn();
    bool freezeEnemy();
    static void showIcicle(int index);
    static void shatterIce();
};
