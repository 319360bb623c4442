#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Action.h"
#include "engine/Services.h"
#include "sound/Sounds.h"

/// One looping track at a time.
class BGMManager {
public:
    /// Asking for the path that was asked for last changes nothing, even if that track is paused or failed to start.
    void play(std::string_view path);
    void stop();
    void pause() const;
    void resume() const;
    bool isPlaying() const { return track_ != engine::noSound; }
    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    std::string path_;
    engine::SoundId track_ = engine::noSound;
    float volume_ = 1;
};

/// Effects are not tracked: whoever wants to stop one keeps its id.
class SEManager {
public:
    engine::SoundId play(std::string_view path, bool loop) const;
    float volume() const { return volume_; }
    /// Sounds that are playing keep their volume.
    void setVolume(float volume) { volume_ = volume; }

private:
    float volume_ = 1;
};

/// The game's music and sound effects. The application creates and destroys the one instance.
class SoundManager {
public:
    static SoundManager* create();
    static SoundManager* getInstance() { return s_manager.get(); }
    static void destroy() { s_manager.reset(); }

    BGMManager& getBGMManager() { return music_; }
    SEManager& getSEManager() { return effects_; }

    void PlayBGM(std::string_view path) { music_.play(path); }
    void StopBGM() { music_.stop(); }
    void PauseBGM() const { music_.pause(); }
    void ResumeBGM() const { music_.resume(); }
    bool isBGMPlaying() const { return music_.isPlaying(); }
    float getVolumeBGM() const { return music_.volume(); }
    void setVolumeBGM(float volume) { music_.setVolume(volume); }

    engine::SoundId PlaySE(std::string_view path, bool loop = false) const { return effects_.play(path, loop); }
    void StopSE(engine::SoundId id) const;
    void PauseSE(engine::SoundId id) const;
    void ResumeSE(engine::SoundId id) const;
    /// Without an id these two act on every sound, the music too.
    void PauseSE() const;
    void ResumeSE() const;
    float getVolumeSE() const { return effects_.volume(); }
    void setVolumeSE(float volume) { effects_.setVolume(volume); }

    void pause() const;
    void resume() const;

private:
    static inline std::unique_ptr<SoundManager> s_manager;

    BGMManager music_;
    SEManager effects_;
};

// The everyday calls, in short.

void playSound(std::string_view path);
void playMusic(std::string_view path);
void stopMusic();
/// A step of an action that plays an effect.
engine::Action cueSound(std::string_view path);
