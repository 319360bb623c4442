#pragma once

#include "state/Ids.h"
#include "units/Player.h"

/// The footballer: kicks, fire and support.
class Kakeru : public Player {
public:
    Kakeru() : Player(UnitId::Kakeru) {}

private:
    bool runSkill(int index) override;

    bool exe_CLEAR();
    bool exe_OVERHEAD();
    bool exe_FIREBALL();
    bool exe_TOHARD();
    bool exe_SCISSORS();
    bool exe_AGILITY();
    bool exe_DELAY();
    bool exe_LOSSTIME();
    bool exe_SQUEEZE();
    bool exe_FLAMETRICK();

    /// Five phases: vanishes, reappears before the enemy and kicks three times. `showKick` is told of the reappearing
    /// as kick 0.
    void tripleKick(const std::function<void(int kick)>& showKick);
    /// Winds up for `wait` seconds and swings. True when the foot meets the ball.
    bool kickBall(float wait);
    /// One frame of a double back somersault. True when it is complete.
    bool somersault();
    bool support(const std::function<void()>& show, std::string_view sound);
    /// The middle of the ultimate skill: the enemy is kicked to the right, up, and down to the left.
    void juggleEnemy();
    /// Its end: the enemy is volleyed into the air and shot down with a ball of flame.
    void shootAtEnemy();
    static void burst(engine::Vec2 center);
};
