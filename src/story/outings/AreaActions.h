#pragma once

#include <initializer_list>
#include <string_view>

/// Ten actions for each area by day, then ten for each by night, then the candidates that lead to another story.
namespace ActionId {
inline constexpr int perArea = 10;
enum : int { FirstByDay = 1, FirstByNight = 71, FirstQuiz = 141, LastQuiz = 147, Encounter = 148 };
}  // namespace ActionId

/// A line of an action's narration.
struct Narration {
    enum class When { Always, Found, Missed };

    constexpr Narration(const char* line, When shown = When::Always) : text(line), when(shown) {}

    std::string_view text;
    When when;
};

constexpr Narration ifFound(const char* line) {
    return {line, Narration::When::Found};
}
constexpr Narration ifMissed(const char* line) {
    return {line, Narration::When::Missed};
}
/// Stands for the line that announces the item.
inline constexpr Narration theFind = ifFound("");

/// The chance of turning up an item, and the table it is drawn from.
struct Find {
    int percent = 0;
    int table = 0;
};
inline constexpr Find noFind;

/// A way to spend time in a town area.
struct AreaAction {
    std::string_view label;  ///< The menu adds the minutes.
    int minutes;
    int gain;  ///< In exploration; it counts only by day.
    Find find;
    std::initializer_list<Narration> narration;
};

/// `index` counts from 0, area by area in the order of the arrivals.
const AreaAction& dayAction(int index);
const AreaAction& nightAction(int index);
