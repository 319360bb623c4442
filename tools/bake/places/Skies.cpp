/*
 * Paints a sky from back to front: gradient, stars, sun or moon, wisps, clouds and fireworks, each
 * over what came before. Wisps, clouds, bursts and the moon's seas are first drawn on a
 * transparent layer as large as the canvas, so that blurring, fading or glowing touches them
 * alone, and the layer is then laid on the picture. Random numbers are seeded from constants or
 * from the model's values, not from a shared generator.
 */
#include "places/Skies.h"

#include <array>

#include "interface/Ornaments.h"
#include "interface/Sky.h"
#include "paint/Random.h"

namespace bake::places {

namespace {

// Rows count downwards, so angles run clockwise on the picture: 0 is right and a quarter turn is
// down.
Point toward(double angle, double distance) {
    return Point{std::cos(angle), std::sin(angle)} * distance;
}

/// Adds a round billow with smaller ones along its edge to the path.
void billow(Canvas& canvas, Random& random, Point center, double radius, int depth) {
    // This only extends the path, and the caller fills it once, so overlapping bumps do not add up
    // in a translucent colour. Depth 1 makes 10 ellipses, and depth 2 makes 1 + 9 + 81 = 91.
    canvas.ellipse(center, radius, radius * 0.85);
    if (depth == 0) return;
    for (int bump = 0; bump < 9; ++bump) {
        const Point offset = toward(random.between(0, fullTurn), radius * 0.8);
        billow(canvas, random, center + Point{offset.x * 1.1, offset.y * 0.85}, radius * random.between(0.22, 0.46),
               depth - 1);
    }
}

/// A summer cloud: billows piled from the top down, each bright on its crown and melting into the shade below.
void paintCloud(Canvas& canvas, const SkyMark& cloud, const Lighting& lighting, double sunSide) {
    // `std::abs` is needed because converting a negative floating-point value to unsigned is
    // undefined.
    Random random(static_cast<unsigned>(std::abs(cloud.at.x * 7 + cloud.width)));
    Canvas layer(canvas.width(), canvas.height());
    const double size = std::min(cloud.width * 0.14, cloud.height * 0.36);
    // More billows are used when they are small against the cloud. A cloud of 200 by 60 has a size
    // of 21.6 and gets 12 + 20 = 32 of them.
    const int count = 12 + static_cast<int>(cloud.width * cloud.height / (size * size) * 0.8);
    for (int index = 0; index < count; ++index) {
        // Runs from near 0 at the top to near 1 at the base. The square root crowds the billows
        // towards the base, where the cloud is also widest.
        const double down = std::sqrt((index + 0.5) / count);
        const double across = random.between(-0.5, 0.5) * (0.12 + 0.88 * down * down);
        // `cloud.at` is the middle of the base, so the offset is negative and leads upwards.
        const Point center = cloud.at + Point{across * cloud.width, (down - 1) * (cloud.height - size)};
        const double radius = size * random.between(0.55, 1.1) * (1.15 - std::abs(across) - 0.2 * down);
        // Shade grows towards the base and away from the sun, since `across * sunSide` is positive
        // on the sunny side. The cap of 0.8 keeps some light in every crown.
        const double shade =
            std::clamp(0.5 * down * down - across * sunSide * 1.4 + random.between(-0.25, 0.35), 0.0, 0.8);
        const Color crown = mix(lighting.cloudLight, lighting.cloudShade, shade);
        const Point sunward = Point{sunSide * 0.5, -1} * radius;
        billow(layer, random, center, radius, 2);
        // Each billow is filled before the next one is begun, so lower billows cover the feet of
        // higher ones.
        layer.fill(Paint::linear(center + sunward * 0.7, center - sunward * 0.4,
                                 {{0, crown}, {1, mix(crown, lighting.cloudShade, 0.8)}}));
    }
    // DEST_OUT erases by the alpha of the paint, so the black itself never shows and the base
    // fades away. It has to act on the layer, as on the canvas it would cut into the sky.
    layer.blend(CAIRO_OPERATOR_DEST_OUT)
        .paint(Paint::linear(cloud.at - Point{0, size * 0.7}, cloud.at + Point{0, size * 0.5},
                             {{0, black.withAlpha(0)}, {1, black}}));
    layer.blur(0.7);
    canvas.draw(layer, {}, lighting.isDark ? 0.9 : 0.97);
}

void paintWisps(Canvas& canvas, const Lighting& lighting, double horizon, unsigned seed) {
    Random random(seed);
    Canvas layer(canvas.width(), canvas.height());
    for (int wisp = 0; wisp < 6; ++wisp) {
        const Point center{random.between(0, canvas.width()), random.between(0.05, 0.85) * horizon};
        for (int strand = 0; strand < 14; ++strand) {
            // The offset along the wisp also sets its slope: a strand 90 to the right lies about
            // 10.8 higher than the centre.
            const double along = random.between(-90, 90);
            layer
                .ellipse(center + Point{along, random.between(-7, 7) - along * 0.12}, random.between(15, 60),
                         random.between(0.8, 2.6))
                .fill(lighting.cloudLight.withAlpha(0.2));
        }
    }
    layer.blur(1.6);
    canvas.draw(layer, {}, lighting.isDark ? 0.4 : 1);
}

void paintFirework(Canvas& canvas, const SkyMark& burst, Color color) {
    Random random(static_cast<unsigned>(burst.at.x));
    Canvas layer(canvas.width(), canvas.height());
    for (const double shell : {1.0, 0.72, 0.42}) {
        // Smaller shells get fewer sparks. A burst of width 100 has 60, 43 and 25 of them, and the
        // innermost shell alone is pale gold.
        const int sparks = static_cast<int>(shell * (24 + burst.width * 0.36));
        const Color ink = shell < 0.5 ? palette::paleGold : color;
        for (int spark = 0; spark < sparks; ++spark) {
            const Point way = toward((spark + random.unit() * 0.6) * fullTurn / sparks,
                                     burst.width * shell * random.between(0.9, 1.04));
            const Point from = burst.at + way * 0.4;
            // The tip sags by 12% of the shell's radius. Both control points stay on the straight
            // line, so the trail bends only towards its end.
            const Point tip = burst.at + way + Point{0, burst.width * shell * 0.12};
            layer.moveTo(from)
                .curveTo(burst.at + way * 0.7, burst.at + way * 0.9, tip)
                .stroke(Paint::linear(from, tip, {{0, ink.withAlpha(0)}, {1, ink}}), 1.6);
            layer.circle(tip, 1.4).fill(mix(ink, white, 0.7));
        }
    }
    layer.glow(color, 5);
    ui::halo(canvas, burst.at, burst.width * 1.8, color.withAlpha(0.35));
    // Adding the light lets overlapping bursts brighten each other and the sky instead of covering
    // them.
    canvas.scoped([&] { canvas.blend(CAIRO_OPERATOR_ADD).draw(layer); });
}

}  // namespace

// The fixed seed and the placing in shares of `radius` give the moon the same face at any size.
void paintMoon(Canvas& canvas, Point center, double radius) {
    Random random(5);
    Canvas seas(canvas.width(), canvas.height());
    // The seas run together in an arc from the lower left over the top.
    for (int patch = 0; patch < 70; ++patch) {
        // No clip holds the seas inside the disc, only these ranges do. The farthest patch centre
        // lies at about 0.72 of the radius and its bumps reach 0.2 further, so larger numbers
        // could spill over the rim.
        const Point place = toward(random.between(2, 6.6), random.between(0.15, 0.68)) + Point{-0.04, -0.02};
        billow(seas, random, center + place * radius, radius * random.between(0.04, 0.15), 1);
        seas.fill(rgb(0x9EA2DC, 0.15));
    }
    for (int crater = 0; crater < 26; ++crater) {
        const Point place = center + toward(random.between(0, fullTurn), radius * random.between(0.4, 0.88));
        const double size = radius * random.between(0.015, 0.06);
        seas.circle(place, size).fill(rgb(0x9EA2DC, 0.25));
        seas.arc(place, size, 1, 4).stroke(white.withAlpha(0.6), size * 0.35);
    }
    seas.blur(0.4 + radius / 130);
    // The disc goes onto the canvas before the finished layer, or it would hide the seas. Its
    // brightest point is moved to the upper right.
    canvas.circle(center, radius)
        .fill(Paint::radial(center + Point{0.3, -0.3} * radius, radius * 1.5,
                            {{0, rgb(0xFFFBE6)}, {0.6, rgb(0xECEAF2)}, {1, rgb(0xB9C0F0)}}));
    canvas.draw(seas);
}

Canvas paintSky(const Model& model, const Lighting& lighting, double horizon, int width, int height) {
    Canvas canvas(width, height);
    canvas.paint(
        Paint::linear({0, -20}, {0, horizon}, {{0, lighting.zenith}, {0.58, lighting.midSky}, {1, lighting.horizon}}));
    if (lighting.isDark) ui::scatterStars(canvas, {0, 0, canvas.box().width, horizon * 0.9}, 320, 3);
    // `orb.width` serves as a radius here. The wide, faint halo comes first and the disc last, so
    // that each covers the middle of the one before.
    for (const SkyMark& orb : model.orbs) {
        if (lighting.isDark) {
            ui::halo(canvas, orb.at, orb.width * 2.4 + 30, palette::cyan.withAlpha(0.42));
            ui::starChart(canvas, orb.at, orb.width * 2.3, palette::cyan.withAlpha(0.16));
            paintMoon(canvas, orb.at, orb.width);
        } else {
            ui::halo(canvas, orb.at, orb.width * 12, rgb(0xFFE2A0, 0.85));
            ui::halo(canvas, orb.at, orb.width * 3, rgb(0xFFFBE0));
            canvas.circle(orb.at, orb.width).fill(rgb(0xFFFEF2));
        }
    }
    // The sum varies the wisps from view to view. It must not be negative, for the reason given in
    // `paintCloud`.
    const auto seed = static_cast<unsigned>(horizon + model.view.focalLength + model.visibility);
    paintWisps(canvas, lighting, horizon, seed);
    for (const SkyMark& cloud : model.clouds) paintCloud(canvas, cloud, lighting, model.toSun.x < 0 ? -0.7 : 0.7);
    constexpr std::array fireworkColors{rgb(0xFFC25A), rgb(0xFF74B0), rgb(0x62DCFF), rgb(0x9CFF9A), rgb(0xC08CFF)};
    for (std::size_t index = 0; index < model.fireworks.size(); ++index) {
        // The colours repeat, so the sixth burst has the colour of the first.
        paintFirework(canvas, model.fireworks[index], fireworkColors[index % fireworkColors.size()]);
    }
    return canvas;
}

}  // namespace bake::places
