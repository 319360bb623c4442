/*
 * Blurs pixels in place, first along the rows and then along the columns, since a Gaussian splits
 * into the two directions. Each line is copied into floats, filtered three times between two
 * buffers and rounded back once. The variances of successive filters add up, so each pass takes a
 * third of the wanted variance.
 */
#include "paint/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace bake {
namespace {

constexpr int passes = 3;
constexpr int channels = 4;
using Sample = std::array<float, channels>;

/// A box of whole samples and one partly counted sample on each side, which lets it have any variance.
struct Kernel {
    int radius;
    float edgeWeight;
};

// A plain box of radius r has the variance r(r + 1) / 3. The radius is the largest whole one that
// does not exceed `variance`, and the edge samples make up the rest. A variance of 3 gives a
// radius of 2, which alone reaches 2, and an edge weight of 5 / 12.
Kernel kernelOf(double variance) {
    const double r = std::floor((std::sqrt(12 * variance + 1) - 1) / 2);
    const double edge = (2 * r + 1) * (variance - r * (r + 1) / 3) / (2 * ((r + 1) * (r + 1) - variance));
    return {static_cast<int>(r), static_cast<float>(edge)};
}

// Keeps a running sum, so the work per pixel does not grow with the radius. Beyond the ends, the
// end pixel repeats. `in` must not be empty, and `out` must be another buffer of the same size,
// because samples behind i are still read.
void filter(const std::vector<Sample>& in, std::vector<Sample>& out, Kernel kernel) {
    const int last = static_cast<int>(in.size()) - 1;
    const auto at = [&](int i) -> const Sample& { return in[std::clamp(i, 0, last)]; };
    const float share = 1 / (static_cast<float>(2 * kernel.radius + 1) + 2 * kernel.edgeWeight);

    Sample sum{};
    for (int i = -kernel.radius; i <= kernel.radius; ++i) {
        for (int c = 0; c < channels; ++c) sum[c] += at(i)[c];
    }
    for (int i = 0; i <= last; ++i) {
        const Sample before = at(i - kernel.radius - 1);
        const Sample leaving = at(i - kernel.radius);
        const Sample after = at(i + kernel.radius + 1);
        for (int c = 0; c < channels; ++c) {
            out[i][c] = (sum[c] + kernel.edgeWeight * (before[c] + after[c])) * share;
            // `after` enters and `leaving` drops out, which centres the sum on i + 1.
            sum[c] += after[c] - leaving[c];
        }
    }
}

/// Blurs `count` lines of `length` pixels; the steps lead to the next line, and to the next pixel of a line.
void blurLines(std::span<std::uint32_t> pixels, std::size_t count, std::size_t lineStep, std::size_t length,
               std::size_t pixelStep, Kernel kernel) {
    std::vector<Sample> line(length);
    std::vector<Sample> filtered(length);
    std::array<std::uint8_t, channels> bytes{};
    for (std::size_t n = 0; n < count; ++n) {
        for (std::size_t i = 0; i < length; ++i) {
            std::memcpy(bytes.data(), &pixels[n * lineStep + i * pixelStep], channels);
            std::ranges::copy(bytes, line[i].begin());
        }
        for (int pass = 0; pass < passes; ++pass) {
            filter(line, filtered, kernel);
            line.swap(filtered);
        }
        for (std::size_t i = 0; i < length; ++i) {
            for (int c = 0; c < channels; ++c) {
                bytes[c] = static_cast<std::uint8_t>(std::clamp(line[i][c] + 0.5f, 0.0f, 255.0f));
            }
            std::memcpy(&pixels[n * lineStep + i * pixelStep], bytes.data(), channels);
        }
    }
}

}  // namespace

void blurPixels(std::span<std::uint32_t> pixels, int width, double sigma) {
    if (sigma <= 0 || pixels.empty()) return;
    const Kernel kernel = kernelOf(sigma * sigma / passes);
    const std::size_t height = pixels.size() / width;
    // Both calls reach the same pixels: in a picture 4 wide, column 3 of row 2 is 2 * 4 + 3 * 1
    // here and 3 * 1 + 2 * 4 below.
    blurLines(pixels, height, width, width, 1, kernel);
    blurLines(pixels, width, 1, height, width, kernel);
}

}  // namespace bake
