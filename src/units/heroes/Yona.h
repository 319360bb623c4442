#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The swordswoman: quick draws and afterimages.
class Yona : public Player {
public:
    Yona() : Player(UnitId::Yona) {}

private:
    bool runSkill(int index) override;

    bool exe_RYUTOU();
    bool exe_UKIGUMO();
    bool exe_IWAGUMO();
    bool exe_KASUMI();
    bool exe_ARAGUMO();
    bool exe_KAGEROU();
    bool exe_MEISOU();
    bool exe_TAKIOTOSHI();
    bool exe_SINKIROU();
    bool exe_TASTUGUMO();

    struct Phantom {
        int pose;
        engine::Vec2 at;
        float delay;
        bool mirrored = false;
    };

    /// An afterimage that ripples while it fades.
    void setPhantom(const Phantom& phantom) const;
    /// Two phases: vanishes among afterimages, and stays unseen. True in the frame when the wait is over.
    bool hideAmong(std::initializer_list<Phantom> phantoms);
    /// Draws the sword `seconds` into the swing. True once the blade is out.
    bool drawSword(float seconds);
    void alternateStance();
    /// Backs off as the other draws do, with the sound of her ultimate.
    bool backOffListening();

    int savedZOrder_ = 0;
};
