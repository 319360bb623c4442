#pragma once

#include "state/Cell.h"
#include "support/TestGame.h"

class BattleMap;
class BattleRealTime;
class Character;

/// The robot's hand in a battle: on deployment, on the grid map and in a duel.
class BattlePilot {
public:
    struct Habits {
        int whim = 0;         ///< With another the heroes go other ways.
        bool trains = false;  ///< Spends thousands of turns on the healer's practice when there is a chance.
        /// Plays as a new player does: walks each hero at the nearest enemy and attacks it, and in the duel only fires
        /// the first skill that the SP pays for. No map skills, items, postures, first aid or retreats.
        bool newcomer = false;
        bool onlyWatches = false;  ///< A newcomer who takes the duel's tutorial at its word, and fires no skill.
        /// A newcomer who does what the duel's tutorial tells when the hero is in danger: gives first aid while the SP
        /// is there and retreats once that is allowed.
        bool heedsAdvice = false;
    };

    BattlePilot(TestGame& game, Habits habits) : game_(game), habits_(habits) {}

    /// Does the next thing, if there is one to do.
    void act();

private:
    void giveOrders(const BattleMap& map);
    void chooseUnit(const BattleMap& map);
    void chooseCommand(const Character& hero);
    const Character* inTraining() const;
    const Character* skillTarget(const Character& hero) const;
    void move(const BattleMap& map, const Character& hero);
    void aimAt(const BattleMap& map, const Character* target);
    void fight(const BattleRealTime& duel);
    void giveNewcomersOrders(const BattleMap& map);
    void moveNewcomer(const BattleMap& map, const Character& hero);
    void fightAsNewcomer(const BattleRealTime& duel);
    void panTo(const BattleMap& map, Cell cell);
    bool tapPicture(std::string_view picture);

    TestGame& game_;
    Habits habits_;
    int walked_ = 0;  ///< By the acting hero, which shortens the move after a duel.
};
