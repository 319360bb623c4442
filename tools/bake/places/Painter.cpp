/*
 * Paints a model by tracing rays, four samples to a pixel, and finishes with a thin wash.
 * Painter::paint first fills samples_ row by row, then averages the soft part of the light between
 * neighbours, and only then turns samples into pixels, with ink lines, sunbeams and spilled light.
 * The later passes find a sample at y * columns_ + x, so the order of filling matters. Samples are
 * appended and not cleared, so one Painter serves one picture.
 */
#include "places/Painter.h"

#include "interface/Sky.h"
#include "places/Skies.h"
#include "places/Surfaces.h"

namespace bake::places {

namespace {

/// Samples for each pixel, across and down.
constexpr int fineness = 2;
/// Soft light is gathered from one direction for each sample of a square this wide, then averaged over the square.
constexpr int gatherWidth = 6;
constexpr int gatherCount = gatherWidth * gatherWidth;
constexpr float sunReach = 150;
constexpr Vec3 inkTint{0.46f, 0.40f, 0.52f};

// What one ray found. Soft light is kept apart from the surface colour until the end, so that
// averaging it smooths the light without blurring patterns. A null shape means that the ray met
// nothing.
struct Sample {
    const Shape* shape = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How wide a pixel is at this point.
    float pixelSize = 0;
    /// The colour is `crisp + body * soft`.
    Vec3 crisp;
    // Zero for sky and for things that glow, so soft light does not touch them; brightness() also
    // tells glowing things by it.
    Vec3 body;
    Vec3 soft;
};

bool isFoliage(const Shape& shape) {
    return shape.surface.pattern == Pattern::Foliage;
}

/// One of the evenly spread directions about `up`.
Vec3 gatherDirection(int turn) {
    constexpr float goldenAngle = 2.39996f;
    // The square root of the share spreads the directions evenly over a disc, which favours those
    // near "up". Its height runs from about 0.99 at turn 0 to 0.12 at turn 35, so no direction
    // dips below the surface.
    const float share = (static_cast<float>(turn) + 0.5f) / gatherCount;
    const float angle = goldenAngle * static_cast<float>(turn);
    return {std::sqrt(share) * std::cos(angle), std::sqrt(1 - share), std::sqrt(share) * std::sin(angle)};
}

std::uint32_t pixelOf(Vec3 color) {
    // Light may add up to more than 1; without the clamp it would spill into the next channel's
    // bits.
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255); };
    return 0xFF000000 | byte(color.x) << 16 | byte(color.y) << 8 | byte(color.z);
}

class Painter {
public:
    Painter(const Model& model, const Lighting& lighting, int width, int height)
        : model_(model),
          view_(model.view),
          lighting_(lighting),
          width_(width),
          height_(height),
          columns_(width * fineness),
          tracer_(model.shapes),
          sky_(paintSky(model, lighting, view_.horizon, width, height)) {
        // Only z and x turn, which leaves the y axis upright.
        turnPair(facing_.z, facing_.x, view_.turn);
    }

    Canvas paint() {
        samples_.reserve(static_cast<std::size_t>(columns_) * height_ * fineness);
        for (int y = 0; y < height_ * fineness; ++y) {
            for (int x = 0; x < columns_; ++x) {
                // As 13 and 36 share no factor, each 6 by 6 square of samples uses all 36
                // directions once, and neighbours get distant ones: the first row starts 0, 13,
                // 26, 3.
                const int turn = (y % gatherWidth * gatherWidth + x % gatherWidth) * 13 % gatherCount;
                samples_.push_back(sampleAlong(rayThrough(x, y), turn));
            }
        }
        // The window runs from -3 to +2 steps, off centre by half a sample; the passes with
        // negative strides shift it back. On a flat surface one row pass and one column pass
        // together take in all 36 directions.
        for (const int stride : {1, columns_, -1, -columns_}) spreadSoftLight(stride);
        Canvas picture = pictureOf([this](int x, int y) { return inked(y * columns_ + x); });
        if (model_.beams > 0) {
            Canvas beams = pictureOf([this](int x, int y) { return beamAt(x, y); });
            beams.blur(3);
            picture.scoped([&] { picture.blend(CAIRO_OPERATOR_SCREEN).draw(beams, {}, model_.beams); });
        }
        Canvas lights = pictureOf([this](int x, int y) { return brightness(samples_[y * columns_ + x]); });
        // The second blur works on the already blurred canvas: a tight glow goes on at 0.4, then a
        // wide one at 0.8.
        for (const double sigma : {3.0, 16.0}) {
            lights.blur(sigma);
            picture.scoped([&] { picture.blend(CAIRO_OPERATOR_SCREEN).draw(lights, {}, sigma < 5 ? 0.4 : 0.8); });
        }
        return picture;
    }

private:
    Ray rayThrough(int column, int row) const {
        const float x = (static_cast<float>(column) + 0.5f) / fineness;
        const float y = (static_cast<float>(row) + 0.5f) / fineness;
        if (view_.isMap) {
            // Map rays are parallel but slanted, so fronts show as well as roofs: a point 10
            // metres up appears 9 metres of ground further up the picture.
            const Vec3 down = unit({0, -1, 0.9f});
            const Vec3 ground = Vec3{x, 0, static_cast<float>(height_) - y} * (1 / view_.focalLength);
            // Starts 150 back along the ray, so that it passes through the wanted point at the
            // eye's height.
            return {view_.eye + ground - down * sunReach, down};
        }
        // A pixel on the horizon's row looks level. Moving the horizon shifts the picture instead
        // of tilting the view.
        return {view_.eye,
                unit(facing_.outward({x - static_cast<float>(width_) / 2, view_.horizon - y, view_.focalLength}))};
    }

    Vec3 skyToward(Vec3 direction) const {
        const Vec3 seen = facing_.inward(direction);
        // Undoes the projection of rayThrough to find the sky's pixel. A reflected ray may point
        // backwards, so the absolute depth folds it to the front, and the minimum keeps the
        // division finite; Bitmap::at clamps what falls outside the picture.
        const float scale = view_.focalLength / std::max(std::abs(seen.z), 0.01f);
        if (view_.isMap) return tone(lighting_.midSky);
        return sky_
            .at(0.5f + seen.x * scale / static_cast<float>(width_),
                (view_.horizon - seen.y * scale) / static_cast<float>(height_))
            .color;
    }

    Vec3 shadeOn(Vec3 normal) const {
        // Keeps faces apart even without sun: with the sun straight overhead, a floor gets 1.06
        // and a ceiling 0.80.
        const float form = 0.93f + 0.06f * normal.y + 0.07f * dot(normal, model_.toSun) + 0.03f * normal.x;
        return (model_.indoors ? lighting_.indoorShade : lighting_.shade) * form;
    }

    /// Sunlight comes in two flat steps.
    float sunOn(Vec3 point, Vec3 normal) const {
        const float facing = dot(normal, model_.toSun);
        if (facing <= 0 || tracer_.isBlocked({point, model_.toSun}, sunReach)) return 0;
        // A facing of 0.3 gives 0.7, and one of 0.8 the full 1.
        return 0.7f * ramp(0, 0.08f, facing) + 0.3f * ramp(0.45f, 0.55f, facing);
    }

    Vec3 lampsOn(Vec3 point, Vec3 normal, Vec3 jitter) const {
        Vec3 light;
        for (const Lamp& lamp : model_.lamps) {
            const Vec3 way = lamp.position + jitter - point;
            // Lamps out of reach or behind the surface are dropped before the costly shadow ray.
            // This also keeps nearness from going negative under the square root below.
            if (dot(way, way) > lamp.reach * lamp.reach || dot(way, normal) < 0) continue;
            const float distance = length(way);
            const float nearness = 1 - distance / lamp.reach;
            if (tracer_.isBlocked({point, unit(way)}, distance)) continue;
            // Halfway to the edge of its reach, a lamp straight in front gives 0.35 * 1.5, about
            // 0.53 of its colour.
            light += lamp.color * (nearness * std::sqrt(nearness) * (0.6f + 0.9f * dot(way, normal) / distance));
        }
        return light;
    }

    // Follows a single bounce: what it meets gets plain shade, without sun, lamps or a further
    // reflection, so two facing mirrors cannot recurse.
    Vec3 mirrored(const Ray& ray) const {
        const std::optional<Hit> hit = tracer_.nearest(ray);
        if (!hit) return skyToward(ray.direction) * 1.15f;
        const Finish finish = finishAt(*hit, ray.at(hit->distance), lighting_.isDark);
        return finish.glows ? finish.color * 1.3f : finish.color * shadeOn(hit->normal());
    }

    Sample sampleAlong(const Ray& ray, int turn) const {
        const std::optional<Hit> hit = tracer_.nearest(ray);
        // The point is set even for sky, because beamAt measures its depth from it.
        if (!hit) return {.point = ray.at(sunReach), .crisp = skyToward(ray.direction)};
        const Shape& shape = *hit->shape;
        const bool isLeaf = isFoliage(shape) && dot(shape.bough, shape.bough) > 0;
        Sample sample{&shape, ray.at(hit->distance), isLeaf ? unit(shape.bough) : hit->normal(),
                      (view_.isMap ? 1 : hit->distance) / view_.focalLength};
        const Finish finish = finishAt(*hit, sample.point, lighting_.isDark);
        // At a distance equal to the visibility, haze is 0.8 * 0.63, about 0.5. A map has no near
        // and far, so its haze is constant.
        const float haze = view_.isMap ? 0.06f : 0.8f * (1 - std::exp(-hit->distance / model_.visibility));
        const Vec3 air = tone(mix(lighting_.horizon, lighting_.midSky, 0.4));
        if (finish.glows) {
            sample.crisp = blend(finish.color, air, haze / 2);
            return sample;
        }

        // Lifts the start of later rays off the surface, or they would hit it at once; the gap
        // grows with distance. A leaf's rays start outside its bough, which would otherwise shade
        // it.
        const Vec3 above = sample.point + shape.bough + sample.normal * (0.002f + 0.1f * sample.pixelSize);
        const Vec3 gather = Axes::around(sample.normal).outward(gatherDirection(turn));
        const float sun = sunOn(above, sample.normal);
        // Reaches from 0.3 to 1.62 indoors and from 0.8 to 2.12 outdoors. Since it varies between
        // samples, the averaged shade of a corner fades out instead of ending in a line.
        const float cornerReach = (model_.indoors ? 0.3f : 0.8f) + static_cast<float>(turn * 5 % 7) * 0.22f;
        const bool inCorner = !isLeaf && tracer_.isBlocked({above, gather}, cornerReach);
        // One ray only says blocked or open; the averaging makes degrees of it. With 9 of 36
        // blocked, red becomes 0.25 * 0.62 + 0.75 * 1.04, about 0.94.
        sample.soft = shadeOn(sample.normal) * (inCorner ? Vec3{0.62f, 0.58f, 0.68f} : ones * 1.04f) +
                      lampsOn(above, sample.normal, gather * 0.1f);
        Vec3 color = finish.color;
        if (isFoliage(shape)) {
            const Vec3 shaded = blend({0.46f, 0.62f, 0.86f}, {1, 1.08f, 1.05f}, ramp(-0.9f, 0.5f, sample.normal.y));
            color = color * blend(shaded, {1.2f, 1.1f, 0.9f}, sun);
            if (lighting_.isDark) color = blend(color, Vec3{0.55f, 0.85f, 0.9f} * color.y, 0.5f);
        }
        sample.body = color * ((1 - haze) * (1 - finish.mirror));
        // Sunlight goes into the crisp part, which is not averaged, so its shadows keep sharp
        // edges.
        sample.crisp = air * haze + sample.body * lighting_.sun * (sun * (model_.indoors ? 1.3f : 1));
        if (finish.mirror > 0) {
            const Vec3 normal = unit(sample.normal + finish.ripple);
            Vec3 bounce = ray.direction - normal * (2 * dot(ray.direction, normal));
            // A ripple can tilt the normal so far that the bounce enters the surface; this turns
            // it back out.
            if (dot(bounce, sample.normal) < 0) bounce = bounce - sample.normal * (2 * dot(bounce, sample.normal));
            sample.crisp += mirrored({above, bounce}) * (finish.mirror * (1 - haze));
        }
        return sample;
    }

    /// Averages the soft light along rows or columns, but never across an edge.
    void spreadSoftLight(int stride) {
        // Results go to a separate list, so each average reads only values from before this pass.
        std::vector<Vec3> spread(samples_.size());
        for (int index = 0; index < std::ssize(samples_); ++index) {
            const Sample& sample = samples_[index];
            if (sample.shape == nullptr) continue;
            float count = 0;
            for (int step = -gatherWidth / 2; step < gatherWidth / 2; ++step) {
                const int other = index + step * stride;
                if (other < 0 || other >= std::ssize(samples_) || samples_[other].shape != sample.shape) continue;
                // Normals more than about 37 degrees apart count as an edge, so the walls of one
                // block do not share light.
                if (dot(samples_[other].normal, sample.normal) < 0.8f) continue;
                spread[index] += samples_[other].soft;
                ++count;
            }
            spread[index] = spread[index] * (1 / std::max(count, 1.0f));
        }
        for (std::size_t index = 0; index < spread.size(); ++index) samples_[index].soft = spread[index];
    }

    /// Whether an ink line runs on `sample`, along its border with `other`.
    static bool hasOutline(const Sample& sample, const Sample& other) {
        const Shape& shape = *sample.shape;
        // A crease within one shape, from about 41 degrees, is inked on both sides.
        if (other.shape == &shape) return dot(sample.normal, other.normal) < 0.75f;
        if (isFoliage(shape) || shape.surface.glows || shape.form == Form::Card) return false;
        if (shape.surface.pattern == Pattern::Water) return false;
        // Between two shapes the line falls on the nearer one only. On a map all samples have the
        // same pixel size, so there the one more than 0.3 higher takes it.
        return other.shape == nullptr || other.pixelSize > sample.pixelSize ||
               (other.pixelSize == sample.pixelSize && other.point.y < sample.point.y - 0.3f);
    }

    Vec3 inked(int index) const {
        const Sample& sample = samples_[index];
        const Vec3 color = sample.crisp + sample.body * sample.soft;
        if (sample.shape == nullptr) return color;
        for (const int other : {index - 1, index + 1, index - columns_, index + columns_}) {
            if (other < 0 || other >= std::ssize(samples_) || !hasOutline(sample, samples_[other])) continue;
            // Ink pales with distance: close by it multiplies red by 0.46, and from a pixel size
            // of 0.12, 72 metres at a focal length of 600, by about 0.79.
            return color * blend(inkTint, ones, 0.62f * ramp(0, 0.12f, sample.pixelSize));
        }
        return color;
    }

    Vec3 beamAt(int x, int y) const {
        constexpr int period = 8;
        constexpr float deepest = 30;
        // Traces two of a pixel's four samples to halve the work. The factor of 4 below more than
        // makes up for the black ones: with both open, the average is twice the beam colour.
        if (x % fineness != y % fineness) return {};
        const Ray ray = rayThrough(x, y);
        const float depth = std::min(deepest, length(samples_[y * columns_ + x].point - ray.origin));
        // Tests one point on each ray, at a depth that varies within squares of 8 by 8 samples;
        // the blur in paint() evens out the grain.
        const float share = (static_cast<float>((y % period * period + x % period) * 27 % 64) + 0.5f) / 64;
        if (tracer_.isBlocked({ray.at(depth * share), model_.toSun}, sunReach)) return {};
        return (lighting_.sun + ones * 0.08f) * 4;
    }

    /// The light that spills from a sample over its surroundings.
    Vec3 brightness(const Sample& sample) const {
        const Vec3 color = sample.crisp + sample.body * sample.soft;
        // From here down: glowing things spill 0.8 of their colour, sky seen from indoors 0.45,
        // and the rest at most 0.22, and only when brighter than 0.72.
        if (sample.shape != nullptr && dot(sample.body, ones) == 0) return color * 0.8f;
        if (sample.shape == nullptr && model_.indoors) return color * 0.45f;
        return color * (0.22f * ramp(0.72f, 1, dot(color, {0.4f, 0.45f, 0.15f})));
    }

    template <typename ColorOfSample>
    Canvas pictureOf(ColorOfSample colorOf) const {
        Canvas picture(width_, height_);
        picture.editPixels([&](std::span<std::uint32_t> pixels) {
            for (int index = 0; index < std::ssize(pixels); ++index) {
                Vec3 sum;
                for (int part = 0; part < fineness * fineness; ++part) {
                    // Pixel (3, 1) takes columns 6 and 7 of rows 2 and 3. Clamping waits until
                    // after the average, so a very bright sample can still lift its pixel.
                    sum += colorOf(index % width_ * fineness + part % fineness,
                                   index / width_ * fineness + part / fineness);
                }
                pixels[index] = pixelOf(sum * (1.0f / (fineness * fineness)));
            }
        });
        return picture;
    }

    // The model and the lighting are held by reference and must outlive the painter. Members are
    // initialised in this order, and sky_ reads view_, so view_ has to stay above it.
    const Model& model_;
    const View& view_;
    const Lighting& lighting_;
    int width_;
    int height_;
    int columns_;
    Axes facing_;
    Tracer tracer_;
    Bitmap sky_;
    std::vector<Sample> samples_;
};

/// A last thin wash over everything: the sun's colour from its side, deeper shade towards the far corner.
void wash(Canvas& picture, const Model& model, const Lighting& lighting) {
    const Box box = picture.box();
    // The top corner on the sun's side; "dim" is the opposite bottom corner. With the sun to the
    // left of an 800 by 600 picture they are (0, 0) and (800, 600).
    const Point bright{model.toSun.x < 0 ? 0 : box.width, 0};
    const Point dim{box.width - bright.x, box.height};
    const Vec3 warmth = lighting.sun * (model.indoors ? 0.6f : 0.35f);
    const Color glow{warmth.x, warmth.y, warmth.z};
    picture.scoped([&] {
        picture.blend(CAIRO_OPERATOR_SCREEN).paint(Paint::linear(bright, dim, {{0, glow}, {0.6, glow.withAlpha(0)}}));
        // White leaves a pixel unchanged under multiply, so the shade begins 45% of the way
        // across.
        picture.blend(CAIRO_OPERATOR_MULTIPLY).paint(Paint::linear(bright, dim, {{0.45, white}, {1, rgb(0xDAD6F2)}}));
    });
    ui::vignette(picture, lighting.isDark ? 0.25 : 0.1);
}

}  // namespace

Canvas paintPlace(const Model& model, const Lighting& lighting, int width, int height) {
    Canvas picture = Painter(model, lighting, width, height).paint();
    wash(picture, model, lighting);
    return picture;
}

}  // namespace bake::places
