/*
 * Turns the raw text of script tags into numbers, enum values, unit numbers and views. Constant
 * tables pair spellings with meanings; the enum readers hand one to `firstWord`, which looks for
 * each spelling in table order, and the number readers share `leadingNumber`. `face` draws on both
 * a table and `integer`, taking its value apart from the end. No state is kept between calls.
 * `list` and `face` return views into the caller's characters, so that buffer has to outlive their
 * results.
 */
#include "story/script/TagValues.h"

#include <algorithm>
#include <charconv>

#include "state/Ids.h"

namespace TagValues {
namespace {

constexpr auto npos = std::string_view::npos;

template <class T>
struct Word {
    std::string_view spelling;
    T meaning;
};

// The first word found counts, so one that holds another stands before it. The odd spellings are the file format.

constexpr Word<FontSize> fontSizes[] = {
    {"DEF_SIZE", FontSize::Default}, {"TINY", FontSize::Tiny},   {"SMALL", FontSize::Small},
    {"MEDIUM", FontSize::Medium},    {"LARGE", FontSize::Large},
};
// `NEAR_RIGHT_KEEP` contains `NEAR_RIGHT`: were the shorter one first, the longer could never be
// found. `NO` stands before all the others, so a text with those two letters anywhere gives
// `Motion::None`, whatever else it holds.
constexpr Word<Motion> motions[] = {
    {"NO", Motion::None},
    {"JUMP", Motion::Jump},
    {"DOWN", Motion::Down},
    {"MOVE_OUT", Motion::MoveOut},
    {"MOVE_IN", Motion::MoveIn},
    {"ZOOMIN", Motion::ZoomIn},
    {"ZOOMOUT", Motion::ZoomOut},
    {"NEAR_RIGHT_KEEP", Motion::NearRightKeep},
    {"NEAR_RIGHT", Motion::NearRight},
    {"NEAR_LEFT_KEEP", Motion::NearLeftKeep},
    {"NEAR_LEFT", Motion::NearLeft},
    {"SHAKE", Motion::Shake},
};
constexpr Word<ScreenEffect> effects[] = {
    {"NO_EFFECT", ScreenEffect::None},         {"GRIND", ScreenEffect::Grind},
    {"BLACKSCREEN", ScreenEffect::BlackFlash}, {"WHITESCREEN", ScreenEffect::WhiteFlash},
    {"REDSCREEN", ScreenEffect::RedFlash},     {"BLUESCREEN", ScreenEffect::BlueFlash},
    {"DYE_BLACK_BG", ScreenEffect::DyeBlack},  {"DYE_BLUE_BG", ScreenEffect::DyeBlue},
    {"DYE_RED_BG", ScreenEffect::DyeRed},
};
// The `_L` rows come first for the same reason: `BLACKFADE_L` also contains `BLACKFADE` and would
// otherwise read as `Black`.
constexpr Word<BackgroundFade> backgroundFades[] = {
    {"NO_BGEFFECT", BackgroundFade::None}, {"BLACKFADE_L", BackgroundFade::LongBlack},
    {"BLACKFADE", BackgroundFade::Black},  {"WHITEFADE_L", BackgroundFade::LongWhite},
    {"WHITEFADE", BackgroundFade::White},
};
constexpr Word<FontScreen> fontScreens[] = {{"BLACKFONTSCREEN", FontScreen::Black},
                                            {"WHITEFONTSCREEN", FontScreen::White}};
constexpr Word<WindowChange> windowChanges[] = {{"TRUE", WindowChange::Show}, {"FALSE", WindowChange::Hide}};
// `face` cuts the key where one of these begins, so the leading `_E_` belongs to the match and
// leaves the key with it.
constexpr Word<Emotion> emotions[] = {
    {"_E_ANGRY", Emotion::Anger},
    {"_E_IMPACT", Emotion::Impact},
    {"_E_TROUBLE", Emotion::Trouble},
    {"_E_HURRY", Emotion::Hurry},
};
constexpr Word<int> heroNames[] = {
    {"SOTA", UnitId::Sota}, {"KAKERU", UnitId::Kakeru}, {"YONA", UnitId::Yona},     {"KANAE", UnitId::Kanae},
    {"REN", UnitId::Ren},   {"KOKONE", UnitId::Kokone}, {"YORIKO", UnitId::Yoriko}, {"YUKI", UnitId::Yuki},
};
constexpr Word<Area> areas[] = {
    {"AREA_HOME", Area::Home},       {"AREA_SCHOOL", Area::School},
    {"AREA_PARK", Area::Park},       {"AREA_SHOPMALL", Area::ShoppingStreet},
    {"AREA_STATION", Area::Station}, {"AREA_SUBURBS", Area::Forest},
    {"AREA_BEACH", Area::Beach},     {"AREA_ANOTHER", Area::Heaven},
};

// An empty result means that no spelling occurred, which differs from a word that means none:
// `NO_EFFECT` gives `ScreenEffect::None`, while an empty text gives nullopt.
template <class T, std::size_t N>
std::optional<T> firstWord(const Word<T> (&words)[N], std::string_view text) {
    for (const auto& [spelling, meaning] : words) {
        if (contains(text, spelling)) return meaning;
    }
    return std::nullopt;
}

/// `from_chars` takes neither leading spaces nor a plus sign. It leaves the 0 when it finds no number that fits.
template <class T>
T leadingNumber(std::string_view value) {
    // A value of nothing but spaces gives npos here; `min` turns that into the size, since
    // removing more than the view holds is undefined.
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    if (value.starts_with('+')) value.remove_prefix(1);
    // Cutting at the first other character keeps `from_chars` from reading exponents, `inf` or
    // `nan` as a float: `1e5` gives 1 and `nan` gives 0. An int ends at the point by itself, so
    // `2.7` gives 2.
    value = value.substr(0, value.find_first_not_of("-.0123456789"));
    T number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

}  // namespace

std::vector<std::string_view> list(std::string_view value) {
    std::vector<std::string_view> pieces;
    // Each turn takes off one piece and its comma; what follows the last comma is added below.
    // Empty pieces stay: `a,,b` gives `a`, an empty piece and `b`.
    for (std::size_t comma; (comma = value.find(',')) != npos; value.remove_prefix(comma + 1)) {
        pieces.push_back(value.substr(0, comma));
    }
    pieces.push_back(value);
    return pieces;
}

int integer(std::string_view value) {
    return leadingNumber<int>(value);
}

float decimal(std::string_view value) {
    // Below 2147483647, the largest 32-bit int, so the result can be cast to int without overflow:
    // `5000000000` gives 1e9.
    constexpr float fitsAnInteger = 1e9f;
    return std::clamp(leadingNumber<float>(value), -fitsAnInteger, fitsAnInteger);
}

std::string text(std::string_view value) {
    // Two characters, a backslash and an n, as they stand in the script.
    constexpr std::string_view lineBreak = "\\n";
    std::string result;
    for (std::size_t at; (at = value.find(lineBreak)) != npos; value.remove_prefix(at + lineBreak.size())) {
        result.append(value.substr(0, at)).push_back('\n');
    }
    result.append(value);
    return result;
}

// Works from the back: `K_E_HURRY_ACS2` first yields accessory 2 and the key `K_E_HURRY`, then the
// icon `Hurry` and the key `K`. In the other order the accessory step, which cuts `value` anew,
// would put the emotion back into the key.
Face face(std::string_view value) {
    constexpr std::string_view accessoryMark = "_ACS";
    Face result{.key = value};
    if (const std::size_t at = value.find(accessoryMark); at != npos) {
        // A mark with no number after it gives accessory 0, not an empty one.
        result.accessory = integer(value.substr(at + accessoryMark.size()));
        result.key = value.substr(0, at);
    }
    for (const auto& [suffix, icon] : emotions) {
        if (const std::size_t at = result.key.find(suffix); at != npos) {
            result.icon = icon;
            result.key = result.key.substr(0, at);
            break;
        }
    }
    return result;
}

std::optional<FontSize> fontSize(std::string_view text) {
    return firstWord(fontSizes, text);
}

std::optional<Motion> motion(std::string_view text) {
    return firstWord(motions, text);
}

std::optional<ScreenEffect> effect(std::string_view text) {
    return firstWord(effects, text);
}

std::optional<BackgroundFade> backgroundFade(std::string_view text) {
    return firstWord(backgroundFades, text);
}

std::optional<FontScreen> fontScreen(std::string_view text) {
    return firstWord(fontScreens, text);
}

std::optional<WindowChange> windowChange(std::string_view text) {
    return firstWord(windowChanges, text);
}

// The units come in the order of the table, not of the text, and a name that occurs twice counts
// once. With no name found the list is empty.
std::vector<int> heroes(std::string_view text) {
    std::vector<int> units;
    for (const auto& [name, unit] : heroNames) {
        if (contains(text, name)) units.push_back(unit);
    }
    return units;
}

std::optional<int> area(std::string_view value) {
    for (const auto& [word, place] : areas) {
        if (value == word) return static_cast<int>(place);
    }
    return std::nullopt;
}

}  // namespace TagValues
