/*
 * Plays a game across several launches, which share the store and the diary while game and robot
 * are built anew. After a turn that cost a hero, act launches again and has the robot load the
 * autosave.
 */
#include "playtest/Player.h"

#include <utility>

#include "battle/Board.h"
#include "playtest/Commands.h"

Player::Player(std::uint32_t seed, Play play, TestHost::FrameWatcher afterFrame)
    : play_(play),
      setup_{.store = std::make_shared<MemoryStore>(), .seed = seed << 16U},
      afterFrame_(std::move(afterFrame)) {
    launch();
}

void Player::launch() {
    constexpr int aWhile = 61;
    if (game_) earlierFrames_ += game_->frame();
    // Another seed for each launch, so a repeated turn does not start from the same one.
    ++setup_.seed;
    setup_.time += aWhile;
    // The robot refers to the game, so it goes first.
    robot_.reset();
    game_.reset();
    game_.emplace(setup_).afterFrame = afterFrame_;
    robot_.emplace(*game_, diary_);
}

void Player::act() {
    if (play_ == Play::Assisted) pGameEnv->debugInfiniteSp = pGameEnv->debugExpTriple = true;
    robot_->act();
    if (!regretsTurn()) return;
    diary_.resumesBattle = true;
    launch();
}

void Player::playThrough() {
    constexpr int mostLoads = 1500;
    const int loadsBefore = diary_.loads;
    while (pGameEnv->sceneId == SceneId::StaffRoll) act();
    while (pGameEnv->sceneId != SceneId::StaffRoll) {
        act();
        if (diary_.loads - loadsBefore > mostLoads) fail(*game_, "a battle cannot be won");
    }
}

bool Player::regretsTurn() {
    constexpr int mostTries = 8;
    // Lets turn 1 of the next battle count as new.
    if (pGameEnv->sceneId == SceneId::GameStory) turn_ = 0;
    if (pGameEnv->sceneId != SceneId::Battle || !pBattleInfo || pGameEnv->battleTurn == 0) return false;
    const Units party = currentBoard().party;
    const auto fallen = static_cast<int>(party.size() - living(party).size());
    if (turn_ != pGameEnv->battleTurn) {
        turn_ = pGameEnv->battleTurn;
        triesOfTurn_ = 0;
        fallenBeforeTurn_ = fallen;
    }
    // After eight repeats the loss is accepted.
    if (fallen <= fallenBeforeTurn_ || triesOfTurn_ == mostTries) return false;
    ++triesOfTurn_;
    return true;
}
