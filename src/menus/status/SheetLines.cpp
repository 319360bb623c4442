/*
 * Turns a unit into the tappable lines of its sheet: two head lines, then one line per entry of
 * the stat table, then the battle skills and the map skills. Small builders each make one kind of
 * line, with its text, place and help, and sheetLinesOf puts them in order. Nothing is drawn or
 * stored here; the unit is only read.
 */
#include "menus/status/SheetLines.h"

#include <fmt/core.h>

#include "catalog/SkillData.h"
#include "state/Ids.h"
#include "toolkit/Labels.h"
#include "units/Character.h"

using namespace engine;

namespace {

// The member pointer serves twice: it fetches the value from whichever unit is shown, and it tells
// statLine which row needs a form of its own.
struct StatRow {
    int Character::*stat;
    Vec2 position;
    std::string_view help;
};

// The order here is the order of the lines, after the two head lines; the place on screen comes
// from each position alone.
constexpr StatRow statRows[] = {
    {&Character::Level,
     {10, 531},
     "夢世界でのキャラクターのレベルです。\n"
     "そのキャラクターの強さを示す指標となります。"},
    {&Character::Exp,
     {195, 531},
     "夢世界でのキャラクターの経験値です。\n"
     "100になるとレベルが1上がります。"},
    {&Character::HpMax,
     {10, 499},
     "夢世界でのキャラクターの体力です。\n"
     "この値が高いと最大HPが上がり、\n敵にやられにくくなります。"},
    {&Character::SpMax,
     {10, 467},
     "夢世界でのキャラクターの気力です。\n"
     "この値が高いと最大SPが上がり、\nスキルが扱いやすくなります。"},
    {&Character::Ap,
     {10, 435},
     "夢世界でのキャラクターの攻撃力です。\n"
     "この値が高いと敵により多くのダメージを与えられます。"},
    {&Character::Dp,
     {10, 403},
     "夢世界でのキャラクターの防御力です。\n"
     "この値が高いと敵からのダメージを軽減します。"},
    {&Character::Qp,
     {10, 371},
     "夢世界でのキャラクターの素早さです。\n"
     "この値が高いと通常攻撃の間隔が短くなり、\n有利に戦闘を進めることができます。"},
    {&Character::Ep,
     {195, 499},
     "夢世界でのキャラクターの回避力です。\n"
     "この値が高いと敵の攻撃を回避しやすくなります。"},
    {&Character::Htp,
     {195, 467},
     "夢世界でのキャラクターの命中力です。\n"
     "この値が高いと敵に攻撃を命中させやすくなります。"},
    {&Character::Cp,
     {195, 435},
     "夢世界でのキャラクターの気力回復力です。\n"
     "この値が高いと、敵に攻撃を命中させた時に\nより多くのSPが回復します。"},
    {&Character::Mp,
     {195, 403},
     "夢世界でのキャラクターの魔法適性値です。\n"
     "この値が高いと魔法攻撃の威力が上がり、\nまた敵からの魔法攻撃に強くなります。"},
};

/// The filling makes a line wide enough to tap.
std::string padded(std::string_view text, int width) {
    return Util::SpaceFillString(text, width, Align::Left, /*fullWidth=*/true);
}

// The leading spaces of these lines leave room for the captions that are painted on the backdrop.

SheetLine headLine(std::string_view text, int top, std::string_view help) {
    return {.text = "　　　　" + padded(text, 8), .position{65, top}, .help = std::string(help), .barWidth = 240};
}

SheetLine statLine(const Character& unit, const StatRow& row) {
    std::string value = std::to_string(unit.*row.stat);
    // Experience shows its goal as well, so 45 becomes 45, a slash and expPerLevel. Speed, on the
    // next line, loses its number altogether and shows the single character that Evaluation
    // returns.
    if (row.stat == &Character::Exp) value += fmt::format("/{}", expPerLevel);
    if (row.stat == &Character::Qp) value.assign(1, Character::Evaluation(unit.Qp));
    return {
        .text = padded("　　　" + value, 9), .position = row.position, .help = std::string(row.help), .barWidth = 110};
}

std::string colouredTypeName(int skill, bool onMap) {
    // Only one healing type gets the healing colour, and which one depends on whether the skill is
    // for the map. A type that is not in this table falls through to the plain name.
    const std::pair<SkillType, std::string_view> colours[] = {
        {SkillType::Physical, "EC87AE"},
        {SkillType::Magic, "87ECEC"},
        {SkillType::Support, "ECBC87"},
        {SkillType::PhysicalMagic, "BC87EC"},
        {onMap ? SkillType::HealAlly : SkillType::HealSelf, "87EC87"},
    };
    const std::string_view name = SkillData::getTypeName(skill);
    for (const auto& [type, colour] : colours) {
        if (type == SkillData::getType(skill)) return fmt::format("<co={}>{}</co>", colour, name);
    }
    return std::string(name);
}

SheetLine skillLine(const Character& unit, int place, int skill, int uses, bool onMap) {
    constexpr int perColumn = 6;
    // Compared with the name's size in bytes, not letters: in UTF-8 a kana takes three, so 13 of
    // them (39) keep the usual scale and 14 (42) are drawn 0.1 smaller. Map skills are never
    // shrunk.
    constexpr std::size_t longName = 40;
    const std::string_view name = SkillData::getSkillName(skill);
    const float scale = unit.getSeqNum() == UnitId::Yoriko ? 0.6f : 0.75f;
    // Six places fill a column before the next begins: place 7 is column 1, row 1, at 235, 300.
    return {.text = padded(name, 9),
            .position{10 + 225 * (place / perColumn), 330 - 30 * (place % perColumn)},
            .scale = !onMap && name.size() > longName ? scale - 0.1f : scale,
            .help = fmt::format("Lv:{}  消費SP:{}  効果タイプ:{}\n{}{}", SkillData::getSkillLevel(uses, true),
                                SkillData::getNeedSp(skill, uses), colouredTypeName(skill, onMap),
                                onMap ? "【マップ専用スキル】\n" : "", SkillData::getDescription(skill)),
            .barIndent = 0,
            .barWidth = 220};
}

}  // namespace

std::vector<SheetLine> sheetLinesOf(const Character& unit) {
    constexpr int mapSkillsShown = 2;
    std::vector<SheetLine> lines{headLine(unit.displayName, 595, unit.unitTexts[UnitText::Profile]),
                                 headLine(unit.styleLabel, 563, unit.unitTexts[UnitText::Style])};
    for (const StatRow& row : statRows) lines.push_back(statLine(unit, row));
    int place = 0;
    const auto addSkill = [&](int skill, int uses, bool onMap) {
        // An empty slot still adds a line, which keeps the index of every later line fixed, but it
        // takes no place on screen. If the second slot is empty, the third skill moves up to place
        // 1 and is still the third skill line.
        lines.push_back(skill == noSkill ? SheetLine{} : skillLine(unit, place++, skill, uses, onMap));
    };
    for (int slot = 0; slot < skillSlots; ++slot) addSkill(unit.skillIds[slot], unit.skillExp[slot], false);
    for (int slot = 0; slot < mapSkillsShown; ++slot) addSkill(unit.mapSkillIds[slot], 0, true);
    return lines;
}
