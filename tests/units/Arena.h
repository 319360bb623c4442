#pragma once

#include <string>
#include <vector>

#include "state/BattleInfo.h"
#include "support/TestHost.h"
#include "units/Character.h"

/// What one skill did, from its first frame to its last.
struct Performance {
    bool ended = false;
    float seconds = 0;        ///< Of game time.
    std::vector<int> dealt;   ///< The hit points that the opponent lost, blow by blow.
    std::vector<int> gained;  ///< The changes in the user's own.
    std::vector<std::string> shouts;
    bool shook = false;
};

/// The least that a unit needs of a duel: the two records, the layer, and figures that follow `battlePos`.
/// Every draw is 0 unless the test scripts it.
class Arena : public TestHost {
public:
    explicit Arena(TestSetup setup = {});
    ~Arena();

    /// Builds the two units and puts them on the stage, in the place of any earlier pair.
    void engage(int heroNumber, int monsterNumber);
    Character& hero() const { return *env.playerCharacters[0]; }
    Character& monster() const { return *env.enemyCharacters[0]; }
    engine::Node& layer() const { return *duelLayer(); }
    engine::Node& popups() const { return *layer().child(PopupBatch); }

    /// Gives the pair stats under which the base damage of `user` is 100, both physical and magic. The user has 1000
    /// of 10000 hit points and the target 100000.
    void useRoundStats(Character& user) const;
    void setSpeed(float speed);
    /// Plays the skill, or the first strike, calling `watch` after every frame.
    Performance perform(Character& user, int skillId, const std::function<void()>& watch = {});

    /// The digits whose tags lie in the range, as they read from left to right.
    std::string digitsShown(int firstTag, int lastTag) const;

    GameEnv_t env;
    BattleInfo battle;

private:
    Character& opponentOf(const Character& unit) const { return unit.side == Side::Player ? monster() : hero(); }
};
