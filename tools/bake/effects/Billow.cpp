/*
 * Turns a plain shape into fire, smoke or liquid. `billow` fills the shape on a layer of its own
 * and blurs it, so that its alpha becomes a density that falls off towards the edge. It then
 * fetches each pixel's density from a spot displaced by noise, thins it with more noise, and looks
 * up the colour in a ramp made from the substance. The noise is hashed from position and salt
 * without any stored state, so jobs on several threads cannot disturb each other through it.
 */
#include "effects/Billow.h"

#include <array>

namespace bake::fx {

// Each substance begins with a fully transparent stop, so the thin outer part of the blur
// vanishes. Raising that stop's position cuts away more of the rim.
const Substance fire{{{0.1, rgb(0xA01410, 0)},
                      {0.2, rgb(0xDC3010, 0.9)},
                      {0.42, rgb(0xFF8418)},
                      {0.66, rgb(0xFFD84C)},
                      {0.9, rgb(0xFFFCE0)}},
                     5,
                     12,
                     0.6};
const Substance smoke{{{0.1, rgb(0x28242C, 0)}, {0.3, rgb(0x403A44, 0.75)}, {0.8, rgb(0x8C8488, 0.92)}}, 4, 9, 0.7};
const Substance dust{{{0.1, rgb(0x7C5C3C, 0)}, {0.35, rgb(0xA88458, 0.65)}, {0.85, rgb(0xECD4A4, 0.9)}}, 4, 9, 0.75};
const Substance steam{{{0.08, rgb(0xC8C8D4, 0)}, {0.35, rgb(0xD8D8E4, 0.6)}, {0.85, rgb(0xFFFFFF, 0.92)}}, 6, 12, 0.75};
const Substance water{{{0.2, rgb(0xFFFFFF, 0)},
                       {0.26, rgb(0xF0FCFF)},
                       {0.38, rgb(0x7CD4FF, 0.95)},
                       {0.6, rgb(0x2478EC, 0.88)},
                       {0.74, rgb(0x48B0FF, 0.88)},
                       {0.9, rgb(0xD8F8FF)}},
                      2.5,
                      7,
                      0.6};
const Substance acid{
    {{0.2, rgb(0x3C7808, 0)}, {0.26, rgb(0x4C9010)}, {0.5, rgb(0xA0E420, 0.92)}, {0.85, rgb(0xF4FF9C)}}, 2.5, 6, 0.5};
const Substance miasma{
    {{0.1, rgb(0x38105C, 0)}, {0.28, rgb(0x54207C, 0.85)}, {0.6, rgb(0x9848C4, 0.92)}, {0.9, rgb(0xDCACF0)}},
    4,
    9,
    0.7};
const Substance darkness{
    {{0.1, rgb(0x8C30F0, 0)}, {0.24, rgb(0xC470FF, 0.95)}, {0.38, rgb(0x50149C)}, {0.62, rgb(0x0C041C)}}, 4, 12, 0.55};
const Substance spirit{
    {{0.08, rgb(0x9C48F0, 0)}, {0.25, rgb(0xC860F0, 0.7)}, {0.5, rgb(0xFF9CDC, 0.9)}, {0.8, rgb(0xFFF0FC)}},
    2.5,
    7,
    0.45};

namespace {

/// The eddies repeat this many pixels further down.
constexpr double period = 72;

// The hash relies on unsigned arithmetic wrapping around. The low 16 bits of the mixed value,
// divided by 65535, give 0 to 1 with both ends included.
double latticeValue(int x, int y, std::uint32_t salt) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U + salt * 2246822519U;
    hash = (hash ^ hash >> 13) * 1274126177U;
    return ((hash ^ hash >> 16) & 0xFFFF) / 65535.0;
}

/// Smooth noise from 0 to 1 in three octaves, taller than it is wide. `at` must not be negative.
double noise(Point at, std::uint32_t salt) {
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    double sum = 0;
    // The weights 4/7, 2/7 and 1/7 add up to 1, which keeps the sum between 0 and 1.
    double weight = 4.0 / 7;
    for (int rows = 3; rows <= 12; rows *= 2, weight /= 2, ++salt) {
        const Point place = Point{at.x * 1.5, at.y} * (rows / period);
        const int x = static_cast<int>(place.x);
        const int y = static_cast<int>(place.y);
        // The row is taken modulo `rows` so that the noise repeats downwards: 72 pixels further
        // on, `place.y` has grown by exactly 3, 6 or 12 rows and meets the same lattice values.
        const auto alongRow = [&](int row) {
            return std::lerp(latticeValue(x, row % rows, salt), latticeValue(x + 1, row % rows, salt),
                             smooth(place.x - x));
        };
        sum += weight * std::lerp(alongRow(y), alongRow(y + 1), smooth(place.y - y));
    }
    return sum;
}

/// The substance's premultiplied pixel for each of 256 densities.
std::array<std::uint32_t, 256> rampOf(const Substance& substance) {
    std::array<std::uint32_t, 256> ramp{};
    Canvas strip(ramp.size(), 1);
    strip.paint(Paint::linear({}, {ramp.size(), 0}, substance.colors));
    strip.editPixels([&](std::span<std::uint32_t> pixels) { std::ranges::copy(pixels, ramp.begin()); });
    return ramp;
}

}  // namespace

void billow(Canvas& canvas, const Substance& substance, double phase, double density,
            const std::function<void(Canvas&)>& shape) {
    if (density <= 0) return;
    const int width = canvas.width();
    const int height = canvas.height();
    Canvas layer(width, height);
    layer.translate(layer.box().center());
    shape(layer);
    layer.fill(white);
    // A large picture has large eddies.
    const double zoom = std::max(1.0, height / 160.0);
    const double sway = substance.turbulence * zoom;
    layer.blur(substance.softness * zoom);

    const auto ramp = rampOf(substance);
    layer.editPixels([&](std::span<std::uint32_t> pixels) {
        // The pixels are replaced in place while later ones still read the densities around them,
        // hence the copy.
        const std::vector<std::uint32_t> still(pixels.begin(), pixels.end());
        const auto alphaAt = [&](int x, int y) { return static_cast<double>(still[y * width + x] >> 24); };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Point at{x / zoom, y / zoom + period * phase};
                // The upper limit leaves room for the neighbour at `left + 1`: with a width of 160
                // the largest value is 158.99, so the last column read is 159.
                const double fromX = std::clamp(x + sway * 2 * (noise(at, 10) - 0.5), 0.0, width - 1.01);
                const double fromY = std::clamp(y + sway * 3 * (noise(at, 20) - 0.5), 0.0, height - 1.01);
                const int left = static_cast<int>(fromX);
                const int top = static_cast<int>(fromY);
                const auto alongRow = [&](int row) {
                    return std::lerp(alphaAt(left, row), alphaAt(left + 1, row), fromX - left);
                };
                const double alpha = std::lerp(alongRow(top), alongRow(top + 1), fromY - top);
                // Where the eddies bite fully, fire at density 1 keeps 1 - 0.6 = 0.4, and a solid
                // alpha of 255 lands near ramp entry 102. At density 0.6 those spots are gone
                // while others still glow. Densities above 1 are allowed, as the clamp holds the
                // index within the ramp.
                const double remaining = density - substance.raggedness * during(noise(at, 30), 0.25, 0.8);
                pixels[y * width + x] = ramp[static_cast<std::size_t>(std::clamp(alpha * remaining, 0.0, 255.0))];
            }
        }
    });
    canvas.draw(layer, layer.box().center() * -1);
}

}  // namespace bake::fx
