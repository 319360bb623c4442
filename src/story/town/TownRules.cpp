/*
 * Works out walking times, which places are open and the tint of the hour, keeping no state of its
 * own.
 */
#include "story/town/TownRules.h"

#include <algorithm>

#include "story/plot/Exploration.h"
#include "story/plot/StoryClock.h"

using namespace engine;

int travelMinutes(Vec2 from, Vec2 to) {
    // Must agree with `secondsPerTownMinute`: 1 / 0.05 = 20. A way of 335.4 units gives 67.08, cut
    // to 67.
    constexpr float minutesPerSecond = 20;
    return static_cast<int>((to - from).length() / walkingSpeed * minutesPerSecond);
}

bool isAreaOpen(Area area) {
    return isDaytimeHalfDay() || explorationOf(area) >= fullyExplored;
}

Rgba hourTint(World world, int minuteOfDay) {
    constexpr float minutesOfTwilight = 180;
    constexpr float strengthAtCurfew = 48;
    const auto minutesLeft = static_cast<float>(curfewHour(world) * 60 - minuteOfDay);
    // 180 minutes before curfew give 0, 90 give 24 and curfew itself 48; earlier times would go
    // negative and are held at 0.
    const int strength = std::max(0, static_cast<int>((1 - minutesLeft / minutesOfTwilight) * strengthAtCurfew));

    const Color base = world == World::Day ? Color{230, 70, 26} : Color{230, 230, 200};
    const int shift = world == World::Day ? -strength / 5 : strength / 5;
    const auto shifted = [&](int channel) { return static_cast<std::uint8_t>(channel + shift); };
    return withOpacity({shifted(base.r), shifted(base.g), shifted(base.b)}, strength);
}
