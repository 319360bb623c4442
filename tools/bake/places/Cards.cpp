/*
 * Queues one 800 by 600 picture for each night from 1 to 10 and draws it from code alone, with no
 * input files. The night number drives what differs: the chapter text, the strength of the halo
 * and how much of the moon is lit. One outline of the lit part serves twice, as the clip for the
 * big moon and as the shape of the small marks below the title.
 */
#include "places/Cards.h"

#include <fmt/format.h>

#include <array>

#include "interface/Ornaments.h"
#include "interface/Sky.h"
#include "places/Skies.h"

namespace bake::places {

namespace {

struct Chapter {
    std::string_view numeral;
    std::string_view title;
};

constexpr std::array<Chapter, 10> chapters{{
    {"一", "睡眠レター"},
    {"二", "夢の真偽"},
    {"三", "夢に囚われて"},
    {"四", "モチベーション"},
    {"五", "日常生活"},
    {"六", "休日の過ごし方"},
    {"七", "休日の過ごし方2"},
    {"八", "週の始まり"},
    {"九", "明日のために"},
    {"十", "All The Dreamer"},
}};

/// Adds the bright part of the moon of a night, counted from 1, to the path.
Canvas& phase(Canvas& canvas, Point center, double radius, int night) {
    constexpr int steps = 48;
    // The inner edge of the lit part, as a share of the radius: 0.71 on night 1 leaves a thin
    // crescent at the right, -0.05 on night 5 about a half, and -1 on night 10 a full disc.
    const double terminator = 0.9 - 1.9 * night / chapters.size();
    std::vector<Point> outline;
    for (int step = 0; step < 2 * steps; ++step) {
        const double angle = step * std::numbers::pi / steps;
        outline.push_back(center +
                          Point{std::sin(angle) * (step < steps ? 1 : -terminator), -std::cos(angle)} * radius);
    }
    return canvas.polygon(outline);
}

Canvas chapterCard(int night) {
    constexpr Point moon{400, 170};
    constexpr double moonRadius = 76;
    Model sky;
    sky.clouds = {{{40, 590}, 420, 210}, {{770, 590}, 440, 250}, {{400, 625}, 700, 110}};
    Canvas card = paintSky(sky, lighting::night, 720, 800, 600);
    ui::halo(card, moon, 230, palette::cyan.withAlpha(0.1 + 0.03 * night));
    ui::starChart(card, moon, 150, palette::gold.withAlpha(0.3));
    card.circle(moon, moonRadius).fill(palette::indigo);
    card.scoped([&] {
        // The indigo disc drawn before stays visible where the clip keeps the moon out.
        phase(card, moon, moonRadius, night).clip();
        paintMoon(card, moon, moonRadius);
    });
    ui::vignette(card, 0.5);

    const Chapter& chapter = chapters[night - 1];
    ui::heading(card, fmt::format("第{}夜", chapter.numeral), {400, 312},
                {.size = 32, .spacing = 14, .typeface = palette::headingTypeface});
    ui::divider(card, {400, 348}, 460);
    ui::heading(card, chapter.title, {400, 398}, {.size = 54, .spacing = 5, .typeface = palette::headingTypeface},
                palette::cyan);
    for (int mark = 1; mark <= std::ssize(chapters); ++mark) {
        // Centres the row on 400: the marks run from 265 to 535. A filled one shows the phase of
        // its own night, not of the card's.
        const Point at{400 + (mark - 5.5) * 30, 466};
        card.circle(at, 8).stroke(palette::gold.withAlpha(0.5), 1);
        if (mark <= night) phase(card, at, 8, mark).fill(palette::paleGold);
    }
    ui::notched(card, card.box().inset(18), 16).stroke(palette::gold.withAlpha(0.7), 1.5);
    ui::notched(card, card.box().inset(24), 16).stroke(palette::cyan.withAlpha(0.3), 1);
    return card;
}

}  // namespace

void addChapterCards(Plan& plan) {
    for (int night = 1; night <= std::ssize(chapters); ++night) {
        addPicture(plan, fmt::format("BG/card_{}.jpg", night), {}, [night] { return chapterCard(night); });
    }
}

}  // namespace bake::places
