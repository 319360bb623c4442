#include <utility>

#include "effects/Effects.h"
#include "effects/Motifs.h"
#include "paint/Svg.h"

namespace bake::fx {
namespace {

constexpr std::pair<int, const char*> drawings[] = {
    {43, "vial.svg"},  {44, "round_flask.svg"}, {45, "cone_flask.svg"},
    {46, "arrow.svg"}, {47, "axe.svg"},         {93, "ice_block.svg"},
};

struct StatusWord {
    int id;
    std::string_view text;
    Color color;
};

constexpr StatusWord statusWords[] = {
    {78, "麻痺", hue::thunder},   {79, "自然回復", hue::life}, {80, "回避↑", hue::wind}, {81, "速度低下", hue::steel},
    {82, "狂戦士化", hue::blood}, {83, "攻撃↑", hue::ember},   {84, "反射", hue::ice},   {85, "精神集中", hue::holy},
    {86, "猛毒", hue::shadow},    {87, "SP減少", hue::water},  {88, "火傷", hue::ember},
};

void writeWord(Canvas& canvas, std::string_view text, double size, Color color) {
    const Paint ink = Paint::linear({0, -size / 2}, {0, size / 2}, {{0, white}, {1, lighter(color, 0.15)}});
    ui::caption(canvas, text, {}, {.size = size, .maxWidth = canvas.width() - 6.0}, ink, 1.8);
}

void criticalMark(const Frame& f) {
    starburst(f.canvas, {}, 0.3, 41, 12, hue::blood);
    f.canvas.rotate(-0.2);
    writeWord(f.canvas, "会心", 24, hue::thunder);
}

}  // namespace

Effects stills(const Path& art) {
    Effects effects{
        {.id = 49, .draw = criticalMark, .fillsCell = true},
        {91, [art](const Frame& f) { dragon(f.canvas, art, 0.7 * f.index); }, hue::water},
    };
    for (const auto& [id, name] : drawings) {
        const auto draw = [file = art / name](const Frame& f) {
            Svg::fromFile(file).draw(f.canvas, f.canvas.box().moved(f.canvas.box().center() * -1));
        };
        effects.push_back({.id = id, .draw = draw, .fillsCell = true});
    }
    for (const StatusWord& word : statusWords) {
        const auto draw = [word](const Frame& f) { writeWord(f.canvas, word.text, 19, word.color); };
        effects.push_back({.id = word.id, .draw = draw, .fillsCell = true});
    }
    return effects;
}

}  // namespace bake::fx
