#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// Sota's sister: light magic and healing, all cast from where she stands.
class Kanae : public Player {
public:
    Kanae() : Player(UnitId::Kanae) {}

private:
    bool runSkill(int index) override;

    bool exe_RIHITO();
    bool exe_HEIL();
    bool exe_SHURAKU();
    bool exe_STRAHL();
    bool exe_CHARME();
    bool exe_SYUPIGEL();
    bool exe_CROIZ();
    bool exe_HEILEN();
    bool exe_PRL_RIHITO();
    bool exe_ZEGEN();

    /// Her cast, with `show` and its sound at the end, then `onRelease` after `charge` seconds. True from then on.
    bool lightSpell(const std::function<void()>& show, float charge, const std::function<void()>& onRelease);
    static void showCrosses();
};
