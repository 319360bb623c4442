#pragma once

/// From this hour the sun sets over a day's free time.
inline constexpr int eveningHour = 18;

/// The picture of a place at sunset, found beside its daylight picture under the same key with "_EVENING" after it.
/// `background` itself for a place that has none.
int sunsetOf(int background);
/// In the last hour of a day's free time, and on the way home after it.
bool isFreeTimeEvening();
/// What a script's `background` shows now: at sunset in the last hour of a day's free time.
int backdropNow(int background);
