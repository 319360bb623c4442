/*
 * Renders a score to sound in two steps: abc2midi writes a MIDI file to a scratch path, and a
 * FluidSynth player performs its bytes from memory. The player advances as the synthesiser
 * renders, so each call of record carries on where the last one stopped. perform records a moment
 * first, asks the player for the length, then records the rest and the ringing after it.
 */
#include "audio/Score.h"

#include <fluidsynth.h>
#include <fmt/core.h>
#include <glib.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

// Has to match the division in the MIDI file, since secondsOf turns ticks into quarters with it.
constexpr double ticksPerQuarter = 480;
constexpr double tailSeconds = 4;
constexpr int midiChannels = 16;
constexpr int reverbController = 91;
/// For voices that do not set their own.
constexpr int reverbSend = 60;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using GlibText = std::unique_ptr<char, decltype(&g_free)>;

/// abc2midi seeks in its output, so it cannot write to a pipe.
class ScratchFile {
public:
    ScratchFile() {
        char* name = nullptr;
        const int descriptor = g_file_open_tmp("bake-XXXXXX.mid", &name, nullptr);
        if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
        // Just the name is needed, because abc2midi opens the file itself.
        close(descriptor);
        name_.reset(name);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(name()); }

    const char* name() const { return name_.get(); }

private:
    GlibText name_{nullptr, g_free};
};

Bytes toMidi(const Path& score) {
    const ScratchFile midi;
    const Path source = std::filesystem::absolute(score);
    std::array<const char*, 5> command{"abc2midi", source.c_str(), "-o", midi.name(), nullptr};
    char* printed = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, const_cast<char**>(command.data()), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                      &printed, nullptr, &status, nullptr)) {
        throw std::runtime_error("cannot run abc2midi");
    }
    const GlibText owner(printed, g_free);
    const std::string remarks = printed;
    // The exit status alone is not enough, since a run with remarks may still report success, so
    // the printed text is searched too.
    if (status != 0 || remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw std::runtime_error(fmt::format("{}:\n{}", score.string(), remarks));
    }
    // The bytes are read before `midi` goes out of scope and deletes the file.
    return readFile(midi.name());
}

Owned<fluid_settings_t> makeSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // Unpacking only the instruments in use saves most of the time that a tune takes.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // A reset at the start of the tune would undo the reverb sends that makeSynth has set.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

Owned<fluid_synth_t> makeSynth(fluid_settings_t* settings) {
    // The first synthesiser fills tables that all share, and a second one does not wait for that.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    Owned<fluid_synth_t> synth(new_fluid_synth(settings), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), PELLUCOR_SOUND_FONT, 0) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the instruments from " PELLUCOR_SOUND_FONT);
    }
    for (int channel = 0; channel < midiChannels; ++channel) {
        fluid_synth_cc(synth.get(), channel, reverbController, reverbSend);
    }
    return synth;
}

void record(fluid_synth_t* synth, Clip& clip, std::size_t frames) {
    const std::size_t start = clip.samples.size();
    clip.resize(clip.frames() + frames);
    // Taken after the resize, which may move the samples. Left and right start at offsets 0 and 1
    // and step by the channel count, which interleaves them.
    float* out = &clip.samples[start];
    fluid_synth_write_float(synth, static_cast<int>(frames), out, 0, Clip::channels, out, 1, Clip::channels);
}

double secondsOf(fluid_player_t* player) {
    // abc2midi ends each track a few ticks late, so the length is rounded to eighth notes.
    const double quarters = std::round(2 * fluid_player_get_total_ticks(player) / ticksPerQuarter) / 2;
    // The tempo is in microseconds a quarter: 7690 ticks are 32.04 eighths, so 16 quarters, which
    // at 500000 last 8 seconds.
    return quarters * fluid_player_get_midi_tempo(player) / 1e6;
}

}  // namespace

Performance perform(const Path& score) {
    const Bytes midi = toMidi(score);
    // The synthesiser uses the settings and the player uses the synthesiser, so they are declared
    // in this order and destroyed in reverse.
    const auto settings = makeSettings();
    const auto synth = makeSynth(settings.get());
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Performance performance;
    // The player knows the length and the tempo only once it is under way.
    record(synth.get(), performance.clip, framesIn(0.1));
    const double seconds = secondsOf(player.get());
    if (seconds <= 0) throw std::runtime_error(fmt::format("{} has no notes", score.string()));
    performance.scoreFrames = framesIn(seconds);
    // The moment already recorded counts as part of the score, so a score of 8 seconds gives a
    // clip of about 12.1.
    record(synth.get(), performance.clip, framesIn(seconds + tailSeconds));
    return performance;
}

}  // namespace bake
