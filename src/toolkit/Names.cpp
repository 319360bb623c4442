/*
 * Turns the game's numbers into display texts through constant tables in which a value is the
 * index of its row. Areas, difficulties and the two options share one bounds-checked lookup. Music
 * is found in two ways: by index for its path, and by path for its title.
 */
#include "toolkit/Names.h"

#include <algorithm>
#include <span>

#include "sound/Sounds.h"

namespace {

struct Track {
    std::string_view path;
    std::string_view title;
};

/// In the order of the sound room. Saves store the favourites by their index.
constexpr Track tracks[Util::trackCount] = {
    {music::title, "WorldOfPeace"},  {music::tactics, "戦前線"},    {music::battle2, "Combat"},
    {music::battle3, "Advance"},     {music::battleBoss, "Braver"}, {music::everyday, "街並み"},
    {music::life1, "朝の日差し"},    {music::life2, "平凡非凡"},    {music::life3, "花咲きロード"},
    {music::comedy, "どこの馬の骨"}, {music::warning, "闇路"},      {music::memories, "夕焼けと約束"},
    {music::nightCity, "夜道"},      {music::result, "最果て"},     {music::ending, "旅の帰路"},
    {music::another, "使命"},        {music::inParty, "If"},        {music::truth, "真実"},
    {music::setting, "計略"},
};

// Indexed by the numeric value of the area, so the rows have to keep the order of those values.
constexpr std::string_view areaNames[] = {"自宅",   "学校",     "公園", "商店街", "駅前",
                                          "図書館", "郊外の森", "海辺", "天界"};
// The options count from 1.
constexpr std::string_view difficultyNames[] = {"", "お手軽", "普通", "難しい", "修羅"};
constexpr std::string_view tapEffectNames[] = {"", "なし", "タップ時", "ドラッグ時", "タップ&\nドラッグ"};
constexpr std::string_view skipModeNames[] = {"", "全て", "既読のみ"};

std::string_view nameOf(std::span<const std::string_view> names, auto value) {
    // A negative value turns into a huge index here, so the one comparison below rejects both ends
    // of the range.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view Util::getAreaName(Area area) {
    return nameOf(areaNames, area);
}

std::string_view Util::getBGMData(int index) {
    return index >= 0 && index < trackCount ? tracks[index].path : "";
}

std::string_view Util::getBGMName(std::string_view path) {
    // The path has to match in full. Were a path listed twice, the first row would give the title.
    const auto* track = std::ranges::find(tracks, path, &Track::path);
    return track == std::end(tracks) ? "" : track->title;
}

std::string_view Util::getDifficultyName(Difficulty difficulty) {
    return nameOf(difficultyNames, difficulty);
}

std::string_view Util::getTapTypeOption(TapEffectMode mode) {
    return nameOf(tapEffectNames, mode);
}

std::string_view Util::getSkipModeOption(SkipMode mode) {
    return nameOf(skipModeNames, mode);
}
