#pragma once

#include "units/Fighter.h"
#include "units/Monsters.h"

/// A monster. Building one draws its stats and strengthens it by the story's progress and the difficulty.
class Enemy : public Fighter {
public:
    explicit Enemy(const MonsterData& data);

    int getSeqNum() const override;
    std::shared_ptr<engine::Sprite> getFaceImage() override;
    bool FirstAttack() override { return playFirstStrike(0); }
    bool SkillExe(int slot) override;

private:
    void Initialize();
    void swingFirstStrike(int index) override;
    bool exe_BASE_ENEMYSKILL();
    bool exe_SHOOTINGSTAR();
    bool exe_RINNE();
};
