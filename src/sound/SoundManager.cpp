/*
 * Carries out music and effect requests through the engine's audio service. The music side
 * remembers one track by its id and path, while an effect's id goes back to the caller. The free
 * functions at the end go through the single instance, so they may be called only between
 * SoundManager::create and destroy.
 */
#include "sound/SoundManager.h"

using engine::Audio;
using engine::noSound;
using engine::SoundId;

namespace {

Audio& audio() {
    return engine::services().audio;
}

}  // namespace

void BGMManager::play(std::string_view path) {
    if (path == path_) return;
    stop();
    track_ = audio().play(Audio::Kind::Music, path, /*loop=*/true, volume_);
    // Stored whatever id came back, which is why a track that failed to start is not tried again
    // when asked for twice running.
    path_ = path;
}

void BGMManager::stop() {
    if (!isPlaying()) return;
    audio().stop(track_);
    track_ = noSound;
    // Forgetting the path lets the same track be started again after a stop.
    path_.clear();
}

void BGMManager::pause() const {
    if (isPlaying()) audio().pause(track_);
}

void BGMManager::resume() const {
    if (isPlaying()) audio().resume(track_);
}

void BGMManager::setVolume(float volume) {
    // Kept even in silence, so that the next track starts at this volume.
    volume_ = volume;
    if (isPlaying()) audio().setVolume(track_, volume);
}

SoundId SEManager::play(std::string_view path, bool loop) const {
    return audio().play(Audio::Kind::Effect, path, loop, volume_);
}

SoundManager* SoundManager::create() {
    // A second call keeps the existing instance, with its track and volumes.
    if (!s_manager) s_manager = std::make_unique<SoundManager>();
    return getInstance();
}

void SoundManager::StopSE(SoundId id) const {
    if (id != noSound) audio().stop(id);
}

void SoundManager::PauseSE(SoundId id) const {
    if (id != noSound) audio().pause(id);
}

void SoundManager::ResumeSE(SoundId id) const {
    if (id != noSound) audio().resume(id);
}

void SoundManager::PauseSE() const {
    audio().pauseAll();
}

void SoundManager::ResumeSE() const {
    audio().resumeAll();
}

void SoundManager::pause() const {
    PauseBGM();
    PauseSE();
}

void SoundManager::resume() const {
    ResumeBGM();
    ResumeSE();
}

void playSound(std::string_view path) {
    SoundManager::getInstance()->PlaySE(path);
}

void playMusic(std::string_view path) {
    SoundManager::getInstance()->PlayBGM(path);
}

void stopMusic() {
    SoundManager::getInstance()->StopBGM();
}

engine::Action cueSound(std::string_view path) {
    // The action runs later, when the caller's text may be gone, so it carries its own copy of the
    // path. The instance is looked up only then.
    return engine::call([path = std::string(path)] { playSound(path); });
}
