#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The senior: lance combinations and thunder.
class Kokone : public Player {
public:
    Kokone() : Player(UnitId::Kokone) {}

private:
    bool runSkill(int index) override;

    bool exe_GEKISAI();
    bool exe_KASSYUUSOU();
    bool exe_INAZUMA();
    bool exe_RENBAKUSOU();
    bool exe_IKAZUTI();
    bool exe_HIKOU();
    bool exe_TENRAIHA();
    bool exe_RAIDEN();
    bool exe_RENBAKUSANYASOU();
    bool exe_SINSOU();

    /// The ways in which one cut is turned to make a combination of it.
    enum class Cut { Plain, Flipped, Mirrored, Slanted, SlantedMirrored };

    static void showCut(int effect, float frameSeconds, Cut cut);
    /// Plays one thrust of a combination. True when it has hit, after `seconds`, and the next phase has begun.
    bool thrust(Poses poses, float seconds, const std::function<void()>& onSecondPose = {});
    bool bolt(int effect, std::string_view hitSound);
    /// The sixth and seventh hits of her longest combination. True when they are over.
    bool aerialFinish();
};
