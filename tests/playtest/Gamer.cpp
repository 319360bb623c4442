/*
 * Keeps a robot playing over a chain of launched games and decides what to do when a party member
 * falls on the battle map. After the robot acts, the number of fallen is compared with that at the
 * start of the turn; a new fall sets flags in the diary and usually launches again. Setup, store
 * and diary outlive a launch, while the game and the robot are rebuilt.
 */
#include "playtest/Gamer.h"

#include <utility>

#include "battle/Board.h"
#include "playtest/Commands.h"

// The shift leaves the low bits to the launches, which add one apiece: seed 1 launches with 65537,
// then 65538.
Gamer::Gamer(std::uint32_t seed, Play play, TestHost::FrameWatcher afterFrame, engine::Size view)
    : play_(play),
      setup_{.store = std::make_shared<MemoryStore>(), .seed = seed << 16U, .view = view},
      afterFrame_(std::move(afterFrame)) {
    diary_.trains = play == Play::Fair;
    launch();
}

void Gamer::launch() {
    constexpr int aWhile = 61;
    // The frames must be counted before the reset, which discards the game and its counter.
    if (game_) earlierFrames_ += game_->frame();
    ++setup_.seed;
    setup_.time += aWhile;
    robot_.reset();
    game_.reset();
    game_.emplace(setup_).afterFrame = afterFrame_;
    robot_.emplace(*game_, diary_);
}

void Gamer::act() {
    if (play_ == Play::Assisted) pGameEnv->debugInfiniteSp = pGameEnv->debugExpTriple = true;
    robot_->act();
    if (heroJustFell()) secondThoughts();
}

void Gamer::playThrough() {
    constexpr int mostLoads = 5000;
    const int loadsBefore = diary_.loads;
    while (pGameEnv->sceneId == SceneId::StaffRoll) act();
    while (pGameEnv->sceneId != SceneId::StaffRoll) {
        act();
        if (diary_.loads - loadsBefore > mostLoads) fail(*game_, "a battle cannot be won");
    }
}

bool Gamer::heroJustFell() {
    // Forgetting the turn here lets turn 1 of the next battle count as new, with fresh tries and a
    // fresh count of the fallen.
    if (pGameEnv->sceneId == SceneId::GameStory) turn_ = 0;
    if (pGameEnv->sceneId != SceneId::Battle || !pBattleInfo || pGameEnv->battleTurn == 0) return false;
    const Units party = currentBoard().party;
    const auto fallen = static_cast<int>(party.size() - living(party).size());
    if (std::exchange(turn_, pGameEnv->battleTurn) != pGameEnv->battleTurn) {
        triesOfTurn_ = 0;
        fallenBeforeTurn_ = fallen;
    }
    return fallen > fallenBeforeTurn_;
}

void Gamer::secondThoughts() {
    constexpr int mostTriesOfTurn = 8;
    constexpr int mostTriesOfBattle = 20;
    // A fall costs a hero their route, and a second one ends the game; but in the last night little is left to lose.
    const bool fallLasts =
        pBattleInfo->battleKind == BattleKind::Ordinary || pBattleInfo->battleKind == BattleKind::Story;
    // Eight falls in one turn replay it; the ninth goes on to the older save.
    diary_.resumesBattle = triesOfTurn_ < mostTriesOfTurn;
    if (diary_.resumesBattle) {
        ++triesOfTurn_;
    } else if (!fallLasts) {
        return;
    } else if (diary_.loadsOfThatSave >= mostTriesOfBattle) {
        if (pGameEnv->clearCount > 0) return;
        diary_.startsOver = true;
        diary_.savedAtStory = -1;
    }
    launch();
}
