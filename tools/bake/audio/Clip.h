#pragma once

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;

/// The nearest whole number of frames.
std::size_t framesIn(double seconds);

/// Stereo sound in memory, with full scale at 1.
struct Clip {
    static constexpr std::size_t channels = 2;

    /// Left and right by turns.
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    void resize(std::size_t frames) { samples.resize(frames * channels); }
};

}  // namespace bake
