#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The brawler: an axe, two fists and the strength of the earth.
class Yuki : public Player {
public:
    Yuki() : Player(UnitId::Yuki) {}

private:
    bool runSkill(int index) override;

    bool exe_GAROUGEKI();
    bool exe_ROUOUDA();
    bool exe_TIMYAKUJIN();
    bool exe_KOUGOUSOUGEKI();
    bool exe_INFIGHT();
    bool exe_GAROUJUGEKI();
    bool exe_TIMYAKUSYUJIN();
    bool exe_TIROUKOUSOUJIN();
    bool exe_SOUKAZIROUGEKI();
    bool exe_GOUSYOUTENRAIGEKI();

    /// Stands firm, shows `gather` once `ready`, and `release` after `charge` seconds. True from then on.
    bool brace(bool ready, const std::function<void()>& gather, float charge, const std::function<void()>& release);
    /// Fades on the spot, and appears at `x` half a second after the stillness. True in that frame.
    bool stepInTo(float x);
    bool dashIn();
    static void showAxeTrail(float x, float rotation);
    void swingAxe();
    void rainPunches();
};
