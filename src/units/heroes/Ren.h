#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The would-be dark knight: two knives, and curses paid for in his own blood.
class Ren : public Player {
public:
    Ren() : Player(UnitId::Ren) {}

private:
    bool runSkill(int index) override;

    bool exe_KILLSLASH();
    bool exe_VANISH();
    bool exe_DARK_BIND();
    bool exe_FATALRUSH();
    bool exe_SOULCRUSH();
    bool exe_RISKEDGE();
    bool exe_WITTCARS();
    bool exe_CHAOSSTLENGTH();
    bool exe_LIFEABSORB();
    bool exe_DEADEND();

    /// A spell, with his hands weaving until it is released. `ready` says whether it may be cast.
    bool curse(bool ready, const std::function<void()>& onCast, float charge, const std::function<void()>& onRelease);
    /// Cuts unseen, to the sound of knives. True after `seconds`.
    bool cutUnseen(float seconds);
    /// Reappears while running through the enemy. True once he stands behind it.
    bool runThrough(float fadeSpeed, float speed);
    /// Deals damage to himself. It counts into the chain like any hit.
    void hurtSelf(int amount);
};
