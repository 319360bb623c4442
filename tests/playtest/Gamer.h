#pragma once

#include <optional>

#include "playtest/Robot.h"

/// The robot at its desk, with one store for all its sittings. When a hero falls it does as many players do: it closes
/// the game, starts it again and replays the turn from the autosave. If that does not help it goes back to the save
/// before the battle, and in the end, while there is no cleared game to lose, to a new game.
class Gamer {
public:
    /// Whether the developer's switches for endless SP and triple experience are on.
    enum class Play { Fair, Assisted };

    /// `afterFrame` goes to every game that is launched, in a view of `view` pixels.
    Gamer(std::uint32_t seed, Play play, TestHost::FrameWatcher afterFrame = {}, engine::Size view = TestSetup{}.view);

    void act();
    /// Plays until the credits begin.
    void playThrough();
    TestGame& game() { return *game_; }
    const Robot::Diary& diary() const { return diary_; }
    long frames() const { return earlierFrames_ + game_->frame(); }

private:
    void launch();
    bool heroJustFell();
    void secondThoughts();

    Play play_;
    TestSetup setup_;
    TestHost::FrameWatcher afterFrame_;
    Robot::Diary diary_;
    std::optional<TestGame> game_;
    std::optional<Robot> robot_;
    long earlierFrames_ = 0;
    int turn_ = 0;
    int triesOfTurn_ = 0;
    int fallenBeforeTurn_ = 0;
};
