/*
 * Builds a sound effect from its layers. For each repeat of a layer, glide gives a pitch per
 * frame, tone or noise turns the pitches into a signal, and envelope shapes it as it is added to
 * one mono mix. The mix then loses its drift and gets its echoes separately for each channel. One
 * generator with a fixed seed runs through the layers in order, so a recipe sounds the same each
 * time, and an extra draw changes the random values after it.
 */
#include "audio/Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "paint/Random.h"

namespace bake {
namespace {

using Signal = std::vector<double>;

constexpr double turn = 2 * std::numbers::pi;
constexpr double highestHz = 14000;
constexpr double wobbleSemitones = 1;

struct Partial {
    double ratio;
    double gain;
    /// How much faster than the whole tone it dies away.
    double damping = 0;
};

// Stride 2 keeps the odd harmonics. The gain is ratio^-rollOff, so the third harmonic has 1/9 in a
// triangle and 1/3 in a square.
std::vector<Partial> harmonics(int stride, double rollOff) {
    constexpr int highest = 15;
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= highest; harmonic += stride) {
        const auto ratio = static_cast<double>(harmonic);
        partials.push_back({ratio, std::pow(ratio, -rollOff)});
    }
    return partials;
}

std::vector<Partial> partialsOf(Wave wave) {
    switch (wave) {
    case Wave::Triangle: return harmonics(2, 2);
    case Wave::Square: return harmonics(2, 1);
    case Wave::Saw: return harmonics(1, 1);
    case Wave::Bell: return {{1, 1}, {2.01, 0.25, 2}, {2.76, 0.45, 3}, {5.4, 0.2, 7}, {8.93, 0.1, 12}};
    default: return {{1, 1}};
    }
}

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

/// The pitch of every frame.
Signal glide(const Layer& layer, double semitones) {
    Signal pitches(framesIn(layer.length));
    // The glide covers equal intervals in equal times: from 400 to 100 Hz the span is 0.25, and
    // halfway the pitch is 400 * 0.25^0.5 = 200.
    const double span = layer.to > 0 ? layer.to / layer.hz : 1;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double wobble = wobbleSemitones * std::sin(turn * layer.wobble * time);
        pitches[i] = std::min(layer.hz * std::pow(span, time / layer.length) * ratioOf(semitones + wobble), highestHz);
    }
    return pitches;
}

Signal tone(const Layer& layer, const Signal& pitches) {
    const std::vector<Partial> partials = partialsOf(layer.wave);
    Signal signal(pitches.size());
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(signal.size());
        for (const Partial& partial : partials) {
            // Partials fade out towards the top, where they would fold back as stray tones.
            const double audible = std::clamp(4 * (1 - partial.ratio * pitches[i] / highestHz), 0.0, 1.0);
            signal[i] +=
                audible * partial.gain * std::exp(-partial.damping * progress) * std::sin(phase * partial.ratio);
        }
        // Adding up the phase keeps the wave unbroken while the pitch moves. It is not wrapped at
        // a full turn, because the bell's uneven ratios would then jump.
        phase += turn * pitches[i] / sampleRate;
    }
    return signal;
}

/// White noise through a state-variable filter, brought to a fixed power so that gains compare with those of tones.
Signal noise(const Layer& layer, const Signal& pitches, Random& random) {
    Signal signal(pitches.size());
    double bandState = 0;
    double lowState = 0;
    double energy = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double g = std::tan(std::numbers::pi * pitches[i] / sampleRate);
        // A higher pitch widens the band and lets more noise through; dividing by the root of g
        // evens the level along a glide.
        const double white = random.between(-1, 1) / std::sqrt(g);
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / layer.q));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        signal[i] = layer.wave == Wave::Rumble ? low : band;
        energy += signal[i] * signal[i];
    }
    const double scale = 0.5 / std::sqrt(energy / static_cast<double>(signal.size()));
    for (double& sample : signal) sample *= scale;
    return signal;
}

double envelope(const Layer& layer, double time) {
    if (time < layer.rise) return std::pow(std::sin(turn / 4 * time / layer.rise), 2);
    return std::pow((layer.length - time) / (layer.length - layer.rise), layer.fall);
}

void addLayer(Signal& mix, const Layer& layer, Random& random) {
    const bool noisy = layer.wave == Wave::Noise || layer.wave == Wave::Rumble;
    for (int repeat = 0; repeat < layer.times; ++repeat) {
        const Signal pitches = glide(layer, repeat * layer.step + layer.scatter * random.between(-1, 1));
        const Signal signal = noisy ? noise(layer, pitches, random) : tone(layer, pitches);
        // The first repeat keeps its time. A shift under half of `every` keeps the others in
        // order: the second starts by 1.45 and the third no sooner than 1.55.
        const double stagger = layer.scatter > 0 && repeat > 0 ? random.between(-0.45, 0.45) : 0;
        const std::size_t start = framesIn(layer.at + (repeat + stagger) * layer.every);
        const double gain = layer.gain * std::pow(layer.fade, repeat);
        mix.resize(std::max(mix.size(), start + signal.size()));
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // Driven before the envelope, so the distortion does not thin out as the layer fades.
            const double shaped = layer.drive > 0 ? std::tanh(layer.drive * signal[i]) : signal[i];
            mix[start + i] += gain * shaped * envelope(layer, static_cast<double>(i) / sampleRate);
        }
    }
}

/// Takes out what lies below hearing, which would only use up headroom.
void removeDrift(Signal& signal) {
    constexpr double cutoffHz = 30;
    double drift = 0;
    for (double& sample : signal) {
        drift += (sample - drift) * turn * cutoffHz / sampleRate;
        sample -= drift;
    }
}

/// The signal with dull echoes at each delay, which fall by 60 dB in `seconds`.
Signal inRoom(const Signal& dry, double seconds, std::span<const std::size_t> delays) {
    constexpr double wetGain = 0.09;
    constexpr double brightness = 0.6;
    Signal heard = dry;
    for (const std::size_t delay : delays) {
        // With a delay of a tenth of `seconds` this is about 0.5, and ten rounds bring the echo to
        // 0.001, which is -60 dB.
        const double feedback = std::pow(0.001, static_cast<double>(delay) / sampleRate / seconds);
        Signal line(delay);
        double echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written `delay` frames ago, so it is read before it is
            // overwritten. Smoothing inside the loop dulls each echo further.
            echo += (line[i % delay] - echo) * brightness;
            line[i % delay] = dry[i] + feedback * echo;
            heard[i] += wetGain * echo;
        }
    }
    return heard;
}

}  // namespace

Clip synthesise(const Recipe& recipe) {
    constexpr std::array<std::array<std::size_t, 5>, Clip::channels> roomDelays = {
        {{887, 1123, 1361, 1609, 1951}, {941, 1187, 1433, 1709, 1879}}};

    Random random(1);
    Signal mix;
    for (const Layer& layer : recipe.layers) addLayer(mix, layer, random);
    // inRoom returns as many frames as it is given, so the echoes need this silence to ring in.
    mix.resize(mix.size() + framesIn(std::max(recipe.room, 0.02)));
    removeDrift(mix);

    Clip clip;
    clip.resize(mix.size());
    for (std::size_t channel = 0; channel < Clip::channels; ++channel) {
        const Signal heard = recipe.room > 0 ? inRoom(mix, recipe.room, roomDelays[channel]) : mix;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            clip.samples[i * Clip::channels + channel] = static_cast<float>(heard[i]);
        }
    }
    return clip;
}

}  // namespace bake
