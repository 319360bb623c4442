#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

#include "audio/Mp3.h"
#include "desktop/Mixer.h"
#include "support/Patience.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

using namespace bake;

namespace {

constexpr int outputRate = 44100;
constexpr int outputChannels = 2;
/// More than the device plays before a track has been read.
constexpr std::size_t spareSeconds = 5;
/// Below this a 16-bit sample is as good as silent.
constexpr int quietLevel = 8;
/// A run of silence this long is heard as a hiccup.
constexpr std::size_t longestGap = outputRate * 5 / 1000;
/// A step between neighbouring samples this many times the largest the music makes itself is heard as a click.
constexpr double clickFactor = 1.5;

using Frames = std::vector<std::int16_t>;

/// What the device played: left and right by turns.
struct Recording {
    Frames samples;

    std::size_t frames() const { return samples.size() / outputChannels; }
    int level(std::size_t frame) const {
        return std::max(std::abs(samples[frame * 2]), std::abs(samples[frame * 2 + 1]));
    }
    int step(std::size_t frame) const {
        return std::max(std::abs(samples[frame * 2] - samples[frame * 2 - 2]),
                        std::abs(samples[frame * 2 + 1] - samples[frame * 2 - 1]));
    }
    /// Where the music starts after the silence that the device plays while the track is read.
    std::size_t start() const {
        std::size_t frame = 0;
        while (frame < frames() && level(frame) <= quietLevel) ++frame;
        return frame;
    }
    std::size_t longestQuietRun(std::size_t from, std::size_t to) const {
        std::size_t longest = 0;
        std::size_t run = 0;
        for (std::size_t frame = from; frame < to; ++frame) {
            run = level(frame) <= quietLevel ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    int largestStep(std::size_t from, std::size_t to) const {
        int largest = 0;
        for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame) {
            largest = std::max(largest, step(frame));
        }
        return largest;
    }
};

/// Plays music as the game does, with SDL's disk driver writing all that the mixer sends to the device into a file.
/// The driver does not wait for a real device, so a minute of music plays in a fraction of a second.
class DiskMixer {
public:
    explicit DiskMixer(const engine::Files& files) {
        const std::string output = folder_ / "played.raw";
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        mixer_.emplace(files, shell_);
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        EXPECT_EQ(std::tie(rate, format, channels), std::make_tuple(outputRate, AUDIO_S16LSB, outputChannels));
        EXPECT_THAT(shell_.warnings, testing::IsEmpty());
    }

    /// The music from its start, at least `frames` long after the device's own silence.
    Recording play(const std::string& path, std::size_t frames) {
        return play(path, [frames] { return frames; });
    }
    /// The same, for as long as `frames` tells once the track is playing.
    Recording play(const std::string& path, const std::function<std::size_t()>& frames) {
        const std::string output = folder_ / "played.raw";
        const auto written = [&] {
            return std::filesystem::file_size(output) / (sizeof(std::int16_t) * outputChannels);
        };
        const std::size_t before = written();
        EXPECT_NE(mixer_->play(engine::Audio::Kind::Music, path, true, 1), engine::noSound) << path;
        // What the device played before the track began is silence, and the music stops after the seams asked for.
        const std::size_t wanted = frames();
        const std::size_t enough = before + spareSeconds * outputRate + wanted;
        EXPECT_TRUE(eventually([&] { return written() > enough; }));
        mixer_.reset();

        Recording all;
        all.samples.resize(written() * outputChannels);
        std::ifstream(output, std::ios::binary)
            .read(reinterpret_cast<char*>(all.samples.data()),
                  static_cast<std::streamsize>(all.samples.size() * sizeof(std::int16_t)));
        Recording music;
        const auto start = all.samples.begin() + static_cast<std::ptrdiff_t>(all.start() * outputChannels);
        music.samples.assign(start,
                             std::min(all.samples.end(), start + static_cast<std::ptrdiff_t>(wanted * outputChannels)));
        return music;
    }

private:
    TempFolder folder_;
    TestShell shell_;
    std::optional<desktop::Mixer> mixer_;
};

/// A chord over a steady offset, so that it never falls silent.
Clip chord(std::size_t frames) {
    constexpr double tones[] = {220, 277.18, 329.63};
    constexpr double loudness = 0.2;
    Clip clip;
    clip.resize(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double sample = loudness;
        for (const double tone : tones) {
            // Whole periods, so that the loop's end runs on into its start.
            const double cycles = std::round(tone * static_cast<double>(frames) / outputRate);
            sample += loudness * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(frame) /
                                          static_cast<double>(frames));
        }
        clip.samples[frame * 2] = clip.samples[frame * 2 + 1] = static_cast<float>(sample);
    }
    return clip;
}

TEST(LoopSeam, AShortLoopPlaysOnAcrossTwoSeamsWithoutAGapOrAClick) {
    constexpr std::size_t loop = outputRate / 2;
    const TestFiles files({{"BGM/bgm_loop.mp3", encodeMp3Loop(chord(loop))}});
    DiskMixer mixer(files);
    const Recording music = mixer.play("BGM/bgm_loop.mp3", 3 * loop);
    ASSERT_EQ(music.frames(), 3 * loop);

    EXPECT_LE(music.longestQuietRun(0, music.frames()), longestGap);
    // A third of the loop away from either seam is the music as it was made.
    const int own = music.largestStep(loop / 3, loop * 2 / 3);
    EXPECT_GT(own, 0);
    for (const std::size_t seam : {loop, 2 * loop}) {
        EXPECT_LE(music.largestStep(seam - loop / 3, seam + loop / 3), own * clickFactor) << "seam at " << seam;
    }
}

TEST(LoopSeam, EveryTrackOfTheGameRunsOnIntoItsStart) {
    constexpr std::size_t around = outputRate / 10;
    const TestFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(TestFiles::resourceFolder() + "/BGM")) {
        const std::string path = "BGM/" + entry.path().filename().string();
        SCOPED_TRACE(path);
        DiskMixer mixer(files);
        std::size_t loop = 0;
        const Recording music = mixer.play(path, [&] {
            loop = static_cast<std::size_t>(std::lround(Mix_MusicDuration(nullptr) * outputRate));
            return loop + around;
        });
        ASSERT_GT(loop, 2 * around);
        ASSERT_EQ(music.frames(), loop + around);
        EXPECT_LE(music.longestQuietRun(loop - around, loop + around), longestGap);
        EXPECT_LE(music.largestStep(loop - around, loop + around),
                  music.largestStep(around, loop - around) * clickFactor);
    }
}

}  // namespace
