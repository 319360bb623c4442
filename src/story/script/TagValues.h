#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/script/TalkData.h"

/// The forms that the value of a script's tag can take. None of these fails on any input.
namespace TagValues {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The pieces between commas, verbatim. There is always at least one.
std::vector<std::string_view> list(std::string_view value);
/// The leading number, or 0.
int integer(std::string_view value);
float decimal(std::string_view value);
/// With each backslash-n made a line break.
std::string text(std::string_view value);

/// FACEKEY, then optionally an emotion such as _E_HURRY, then optionally _ACS and a number.
struct Face {
    std::string_view key;
    std::optional<Emotion> icon;
    std::optional<int> accessory;
};
Face face(std::string_view value);

// Words count wherever they stand in the text.

std::optional<FontSize> fontSize(std::string_view text);
std::optional<Motion> motion(std::string_view text);
std::optional<ScreenEffect> effect(std::string_view text);
std::optional<BackgroundFade> backgroundFade(std::string_view text);
std::optional<FontScreen> fontScreen(std::string_view text);
std::optional<WindowChange> windowChange(std::string_view text);
/// The unit numbers of the heroes named.
std::vector<int> heroes(std::string_view text);

/// Here the word must be the whole value.
std::optional<int> area(std::string_view value);

}  // namespace TagValues
