/*
 * Plays music and effects through SDL_mixer, with one music track at a time and a channel for each
 * effect in progress. play() reads a file, starts it and hands out an id; the other calls look
 * that id up as the track or as a channel, and do nothing when neither has it. A file that cannot
 * be played is remembered, so it is warned about once and not tried again. Without a device no
 * track or channel is created, so an id finds nothing.
 */
#include "desktop/Mixer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::SoundId;

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
// 12 MiB, or about 71 seconds of 16-bit stereo at 44100 samples a second.
constexpr std::size_t effectBudget = 12 << 20;
constexpr int allChannels = -1;
constexpr int forEver = -1;

/// The sound libraries complain at length about every device they try; one warning of our own says it all.
class MutedStderr {
public:
    MutedStderr() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real stream by the time the
    // body redirects it.
    int saved_ = dup(STDERR_FILENO);
};

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.7 is cut to 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The stream does not copy the bytes, so they must outlive whatever reads from it.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct Mixer::Track {
    SoundId id;
    /// The decoder reads them for as long as it lives.
    std::string bytes;
    // Declared after the bytes, so it is destroyed before them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> decoder{nullptr, Mix_FreeMusic};
};

Mixer::Mixer(const engine::Files& files, engine::Shell& shell) : files_(files), shell_(shell) {
    {
        const MutedStderr muted;
        device_.emplace(SDL_INIT_AUDIO);
        if (device_->running() && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0) return;
    }
    shell_.warn(fmt::format("no sound device, so the game runs silent ({})", SDL_GetError()));
    // An empty device_ tells the other methods to stay silent.
    device_.reset();
}

Mixer::~Mixer() {
    if (!device_) return;
    // Sounds must be freed while the mixer is still open; device_ itself goes later, with the
    // members.
    track_.reset();
    channels_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SoundId Mixer::play(Kind kind, std::string_view path, bool loop, float volume) {
    const std::string file(path);
    // New music ends the old even if the new file then cannot be played.
    if (kind == Kind::Music) track_.reset();
    if (!device_ || unplayable_.contains(file)) return engine::noSound;

    const auto start = kind == Kind::Music ? &Mixer::playMusic : &Mixer::playEffect;
    if ((this->*start)(file, loop ? forEver : 0, mixerVolume(volume), nextId_)) return nextId_++;
    unplayable_.insert(file);
    shell_.warn(fmt::format("cannot play the sound \"{}\"", path));
    return engine::noSound;
}

bool Mixer::playMusic(const std::string& path, int repeats, int volume, SoundId id) {
    track_ = std::make_unique<Track>(Track{id, files_.read(path).value_or("")});
    if (!track_->bytes.empty()) track_->decoder.reset(Mix_LoadMUS_RW(streamOf(track_->bytes), SDL_TRUE));
    Mix_VolumeMusic(volume);
    if (!track_->decoder || Mix_PlayMusic(track_->decoder.get(), repeats) != 0) return false;
    // A pause of the track before would hold for this one too.
    Mix_ResumeMusic();
    return true;
}

bool Mixer::playEffect(const std::string& path, int repeats, int volume, SoundId id) {
    const std::shared_ptr<Mix_Chunk> samples = effect(path);
    if (!samples) return false;
    const int channel = freeChannel();
    channels_[channel] = {id, samples};
    Mix_Volume(channel, volume);
    return Mix_PlayChannel(channel, samples.get(), repeats) == channel;
}

std::shared_ptr<Mix_Chunk> Mixer::effect(const std::string& path) {
    if (const auto known = effects_.find(path); known != effects_.end()) return known->second;
    // The load decodes an effect in full, so these bytes may go when the function returns.
    const std::string bytes = files_.read(path).value_or("");
    Mix_Chunk* samples = bytes.empty() ? nullptr : Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE);
    if (!samples) return nullptr;

    // An effect takes a few milliseconds to decode again, and those that play are held by their channels.
    if (effectBytes_ > effectBudget) {
        effects_.clear();
        effectBytes_ = 0;
    }
    effectBytes_ += samples->alen;
    return effects_[path] = {samples, Mix_FreeChunk};
}

int Mixer::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        // A paused channel still counts as playing, so it is not given away.
        if (Mix_Playing(channel) == 0) return channel;
    }
    channels_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

bool Mixer::isMusic(SoundId id) const {
    return track_ && track_->id == id;
}

std::optional<int> Mixer::channelOf(SoundId id) const {
    // Once a later effect has taken the channel, the old id is no longer found, so a late stop
    // cannot hit the newer sound.
    const auto found = std::ranges::find(channels_, id, &Channel::id);
    if (found == channels_.end()) return std::nullopt;
    return static_cast<int>(found - channels_.begin());
}

void Mixer::stop(SoundId id) {
    // Freeing the music also halts it.
    if (isMusic(id)) track_.reset();
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::pause(SoundId id) {
    if (isMusic(id)) Mix_PauseMusic();
    if (const auto channel = channelOf(id)) Mix_Pause(*channel);
}

void Mixer::resume(SoundId id) {
    if (isMusic(id)) Mix_ResumeMusic();
    if (const auto channel = channelOf(id)) Mix_Resume(*channel);
}

void Mixer::setVolume(SoundId id, float volume) {
    if (isMusic(id)) Mix_VolumeMusic(mixerVolume(volume));
    if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
}

void Mixer::pauseAll() {
    // Unlike the calls by id, this reaches the mixer directly, so it needs its own check for a
    // device.
    if (!device_) return;
    Mix_PauseMusic();
    Mix_Pause(allChannels);
}

void Mixer::resumeAll() {
    if (!device_) return;
    Mix_ResumeMusic();
    Mix_Resume(allChannels);
}

}  // namespace desktop
