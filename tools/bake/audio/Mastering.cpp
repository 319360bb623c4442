/*
 * Brings finished sounds to a set loudness without letting peaks pass a ceiling. Music is folded
 * into a seamless loop and measured as a whole; effects are trimmed, faded and measured at their
 * loudest moment. Both end in amplify, after all steps that change the peaks.
 */
#include "audio/Mastering.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double musicLoudness = -18;
// In dBFS. Encoding moves peaks a little, and effects must leave room for the music under them.
constexpr double musicCeiling = -1.6;
constexpr double effectCeiling = -4;
// In dB below an effect's peak.
constexpr double onsetLevel = -45;
constexpr double tailLevel = -52;
constexpr double fadeSeconds = 0.02;

// 20 dB is a factor of ten, so -20 gives 0.1.
double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Clip& clip) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    // A peak of zero would make amplify divide by zero.
    if (peak == 0) throw std::runtime_error("the sound is silent");
    return peak;
}

auto makeMeter(int mode) {
    // ebur128_destroy takes the address of the pointer, hence the wrapper.
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(Clip::channels, sampleRate, mode));
    if (!meter) throw std::runtime_error("cannot make a loudness meter");
    return meter;
}

double integratedLoudness(const Clip& clip) {
    const auto meter = makeMeter(EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), clip.samples.data(), clip.frames());
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double loudestMoment(const Clip& clip) {
    const auto meter = makeMeter(EBUR128_MODE_M);
    // Momentary loudness covers the last 400 ms, so reading it every 20 ms comes close to the
    // loudest window.
    const std::size_t step = framesIn(0.02);
    double loudest = -HUGE_VAL;
    for (std::size_t frame = 0; frame < clip.frames(); frame += step) {
        ebur128_add_frames_float(meter.get(), &clip.samples[frame * Clip::channels],
                                 std::min(step, clip.frames() - frame));
        double loudness = 0;
        ebur128_loudness_momentary(meter.get(), &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

void amplify(Clip& clip, double decibels, double ceiling) {
    // The smaller gain wins, so a sound with high peaks stays below its target. With a peak of
    // 0.5, 6 dB would be a factor of 2, but a ceiling of -1.6 dB allows only 1.66.
    const auto gain = static_cast<float>(std::min(amplitudeOf(decibels), amplitudeOf(ceiling) / peakOf(clip)));
    for (float& sample : clip.samples) sample *= gain;
}

void trim(Clip& clip) {
    const auto louderThan = [peak = peakOf(clip)](double level) {
        return [limit = peak * amplitudeOf(level)](float sample) { return std::abs(sample) > limit; };
    };
    auto& samples = clip.samples;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), louderThan(tailLevel));
    // Keeps 0.02 s after the last loud sample for fadeOut to work on, padded with silence if the
    // clip is shorter.
    clip.resize((samples.rend() - last) / Clip::channels + framesIn(fadeSeconds));
    const auto first = std::ranges::find_if(samples, louderThan(onsetLevel));
    // Steps back to a left sample, or the channels would swap: from index 1001 it erases 1000
    // samples.
    samples.erase(samples.begin(), first - (first - samples.begin()) % std::ptrdiff_t{Clip::channels});
}

void fadeOut(Clip& clip) {
    const std::size_t count = std::min(framesIn(fadeSeconds) * Clip::channels, clip.samples.size());
    for (std::size_t back = 0; back < count; ++back) {
        // Counts from the end, so the very last sample becomes 0.
        clip.samples[clip.samples.size() - 1 - back] *= static_cast<float>(back) / static_cast<float>(count);
    }
}

}  // namespace

Clip masterLoop(Clip clip, std::size_t loopFrames) {
    const std::size_t length = loopFrames * Clip::channels;
    // What rings on past the loop's end is added to its start, where it sounds when the loop
    // repeats. With a length of 4, sample 9 lands on 1.
    for (std::size_t i = length; i < clip.samples.size(); ++i) clip.samples[i % length] += clip.samples[i];
    clip.resize(loopFrames);
    amplify(clip, musicLoudness - integratedLoudness(clip), musicCeiling);
    return clip;
}

Clip masterEffect(Clip clip, double loudness) {
    // Trimming comes first, so that the fade falls on the end that remains.
    trim(clip);
    fadeOut(clip);
    amplify(clip, loudness - loudestMoment(clip), effectCeiling);
    return clip;
}

}  // namespace bake
