/*
 * Implements the engine's audio service and holds the state that ties a sound id to what is
 * playing: an id belongs either to the one music track or to a channel, and decoded effects are
 * shared between the cache and the channels that play them.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/Sdl.h"
#include "engine/Services.h"

struct Mix_Chunk;

namespace desktop {

/// The sound device. Music is decoded as it plays; effects are decoded whole and kept. Without a device it warns once,
/// and nothing can be played.
class Mixer : public engine::Audio {
public:
    Mixer(const engine::Files& files, engine::Shell& shell);
    ~Mixer() override;

    engine::SoundId play(Kind kind, std::string_view path, bool loop, float volume) override;
    void stop(engine::SoundId id) override;
    void pause(engine::SoundId id) override;
    void resume(engine::SoundId id) override;
    void setVolume(engine::SoundId id, float volume) override;
    void pauseAll() override;
    void resumeAll() override;

private:
    struct Track;

    bool playMusic(const std::string& path, int repeats, int volume, engine::SoundId id);
    bool playEffect(const std::string& path, int repeats, int volume, engine::SoundId id);
    std::shared_ptr<Mix_Chunk> effect(const std::string& path);
    int freeChannel();
    bool isMusic(engine::SoundId id) const;
    std::optional<int> channelOf(engine::SoundId id) const;

    struct Channel {
        engine::SoundId id = engine::noSound;
        std::shared_ptr<Mix_Chunk> effect;
    };

    const engine::Files& files_;
    engine::Shell& shell_;
    // Empty when there is no sound. Declared before the sounds, so it is destroyed after them.
    std::optional<SdlSubsystem> device_;
    engine::SoundId nextId_ = 0;
    std::unique_ptr<Track> track_;
    // The index is the SDL_mixer channel number, so entries are reused, not removed, while the
    // mixer is open.
    std::vector<Channel> channels_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
    // Counts what effects_ holds, not what only a channel still keeps.
    std::size_t effectBytes_ = 0;
    std::set<std::string> unplayable_;
};

}  // namespace desktop
