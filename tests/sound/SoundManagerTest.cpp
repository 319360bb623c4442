/*
 * Checks through the recording test audio when music starts, restarts or stays silent, and which
 * sounds a change of volume reaches.
 */
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

using State = TestAudio::State;

TEST(Music, OnlyAnotherTrackOrAStopRestartsIt) {
    TestGame game;
    const auto& sounds = game.audio.sounds;
    playMusic(music::title);
    SoundManager::getInstance()->PauseBGM();
    playMusic(music::title);
    // Asking for the paused track again adds no second sound and does not resume the first.
    ASSERT_EQ(sounds.size(), 1U);
    EXPECT_EQ(sounds[0].state, State::Paused);
    EXPECT_TRUE(sounds[0].loop);

    playMusic(music::tactics);
    EXPECT_EQ(sounds[0].state, State::Stopped);
    stopMusic();
    EXPECT_EQ(game.audio.music(), "");
    playMusic(music::tactics);
    EXPECT_EQ(game.audio.music(), music::tactics);
}

TEST(Music, ATrackThatFailedIsNotTriedAgain) {
    TestGame game;
    game.audio.failing = true;
    playMusic(music::title);
    game.audio.failing = false;
    // Neither working audio nor a stop in between makes the failed track start.
    stopMusic();
    playMusic(music::title);
    EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying());
}

TEST(Volume, ReachesTheMusicAtOnceButOnlyLaterEffects) {
    TestGame game;
    playMusic(music::title);
    playSound(sound::decide);
    SoundManager::getInstance()->setVolumeBGM(0.5f);
    SoundManager::getInstance()->setVolumeSE(0.25f);
    playSound(sound::decide);
    ASSERT_EQ(game.audio.sounds.size(), 3U);
    // In order of playing: the music follows to 0.5, the earlier effect keeps 1, and the later one
    // starts at 0.25.
    for (int id = 0; const float volume : {0.5f, 1.f, 0.25f}) EXPECT_EQ(game.audio.sounds[id++].volume, volume);
}
