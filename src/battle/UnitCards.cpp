/*
 * Builds the two displays of a unit's numbers: the status panel for one unit and the forecast for
 * a hero facing an enemy. Both write their lines through a small helper that moves a corner down
 * after each line. Numbers that may be secret pass through unlessSecret, which asks keepsSecrets
 * whether to print them. The forecast draws the same half twice with the two units swapped, then
 * lays the start button and the swords over the middle.
 */
#include "battle/UnitCards.h"

#include <fmt/format.h>

#include "engine/Action.h"
#include "state/Ids.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Window, Portrait, Text, Icon, StartButton, Sword };

constexpr Color dangerInk{240, 24, 24};

bool inDanger(const Character& unit) {
    // A quarter of the maximum or less. With an HpMax of 90, a unit with 22 points is in danger
    // (88) and one with 23 is not (92).
    return unit.Hp * 4 <= unit.HpMax;
}

bool keepsSecrets(const Character& unit) {
    return unit.side == Side::Enemy && !Util::CheckBuyContent(ContentId::EnemyStats);
}

std::string unlessSecret(const Character& unit, auto value) {
    return keepsSecrets(unit) ? "??" : fmt::format("{}", value);
}

std::string outOf(int value, int maximum) {
    return fmt::format("{}/{}", value, maximum);
}

void addStatusLines(Sprite& panel, const Character& unit, Color hpInk) {
    Vec2 corner{40, panel.contentSize().height - 140};
    const auto addLine = [&](const std::string& text, Color ink = white) {
        Util::SetCreateFontLT(panel, text, corner, Text, 0.6f, ink);
        corner.y -= 24;
    };
    addLine(std::to_string(unit.Level));
    addLine(keepsSecrets(unit) ? "--" : outOf(unit.Exp, expPerLevel));
    addLine(outOf(unit.Hp, unit.HpMax), hpInk);
    addLine(outOf(unit.Sp, unit.SpMax));
    for (const int stat : {unit.Ap, unit.Dp}) addLine(unlessSecret(unit, stat));
    addLine(unlessSecret(unit, Character::Evaluation(unit.Qp)));
    for (const int stat : {unit.Ep, unit.Htp, unit.Cp, unit.Mp}) addLine(unlessSecret(unit, stat));
}

void addStateIcons(Sprite& panel, const Character& unit) {
    const struct {
        bool shown;
        int picture;
    } icons[] = {
        {unit.mapStatus == MapStatus::Pinned, 1},
        {unit.mapStatus == MapStatus::Stunned, 16},
        {unit.turnActionCount > 1, 2},
        {unit.mapStatus == MapStatus::Hidden, 15},
        {unit.mapStatus == MapStatus::Taunting, 3},
        {unit.mapStatus == MapStatus::Rallying, 4},
        {!unit.getEnableTurnAction() && unit.getTurnRecover(), 5},
    };
    // Icons run leftwards from the top right corner, and one that is not shown leaves no gap. A
    // taunting unit with two actions left has icon 2 at width - 20 and icon 3 at width - 44.
    // mapStatus has one value at a time, so at most one of its icons appears.
    Vec2 corner{panel.contentSize().width - 20, panel.contentSize().height};
    for (const auto [shown, picture] : icons) {
        if (!shown) continue;
        Util::SetCreateSpriteLT(panel, fmt::format("Image/Battle/battle_icon{}.png", picture), corner, Icon);
        corner.x -= 24;
    }
}

/// Where one unit's part of the forecast lies, measured down from the window's top.
struct ForecastHalf {
    float portrait;
    float name;
    // A scale; the other fields are depths.
    float nameScale;
    float firstLine;
    float damage;
};

// Six lines of 26 begin at firstLine, so the last one starts at 90 + 5 * 26 = 220 here and at 555
// in the lower half, above the damage text at 268 and 604. A further line would need these depths
// changed.
constexpr ForecastHalf upperHalf{.portrait = 180, .name = 65, .nameScale = 0.75f, .firstLine = 90, .damage = 268};
constexpr ForecastHalf lowerHalf{.portrait = 500, .name = 398, .nameScale = 0.65f, .firstLine = 425, .damage = 604};

void addForecastHalf(Sprite& window, const ForecastHalf& half, Character& unit, const Character& opponent) {
    constexpr Color statInk{255, 224, 128};
    const float top = window.contentSize().height;
    // Depths grow downwards while the window's y grows upwards, hence the subtraction.
    const auto centered = [top](float depth) { return Vec2{100, top - depth}; };
    Util::addAt(window, unit.createFaceImageRect({148, 256}, 1), centered(half.portrait), Portrait)->setOpacity(114);
    Util::SetCreateFont(window, unit.displayName, centered(half.name), Text, half.nameScale);

    Vec2 corner{28, top - half.firstLine};
    const auto addLine = [&](std::string_view name, const std::string& value, Color ink) {
        Util::SetCreateFontLT(window, fmt::format("{}: {}", name, value), corner, Text, 0.75f, ink);
        corner.y -= 26;
    };
    addLine("HP", outOf(unit.Hp, unit.HpMax), inDanger(unit) ? dangerInk : statInk);
    addLine("SP", outOf(unit.Sp, unit.SpMax), statInk);
    addLine("攻", unlessSecret(unit, unit.Ap), statInk);
    addLine("防", unlessSecret(unit, unit.Dp), statInk);
    addLine("速", unlessSecret(unit, Character::Evaluation(unit.Qp)), statInk);
    addLine("魔", unlessSecret(unit, unit.Mp), statInk);

    Util::SetCreateFont(window, "平均与ダメージ予想", centered(half.damage), Text, 0.5f, {128, 255, 255});
    Util::SetCreateFont(window, std::to_string(Util::BaseDamage(unit.Ap, opponent.Dp)), centered(half.damage + 24),
                        Text, 0.75f, {255, 255, 0});
}

void addCrossedSwords(Node& parent, Vec2 center) {
    for (const float side : {-1.f, 1.f}) {
        Sprite* sword = Util::addPicture(parent, "Image/sword_icon.png", center + Vec2{6 * side, 0}, Sword);
        // Each sword turns to 45 degrees on its side and back by the same amount, so every round
        // of 2 seconds ends upright, where the next one starts.
        sword->run(repeatForever(sequence(sineInOut(rotateTo(1, 45 * side)), elasticOut(rotateBy(1, -45 * side)))));
        if (side > 0) continue;
        sword->setFlippedX(true);
        // A jump of 1 second and a pause of 1 second keep this loop in step with the rotation.
        sword->run(repeatForever(sequence(sineInOut(jumpBy(1, {}, 3, 1)), delay(1))));
    }
}

}  // namespace

std::shared_ptr<Sprite> makePortrait(Character& unit, Size size, float scale, int expression) {
    auto portrait = unit.createFaceImageRect(size, scale);
    unit.setFaceImage(portrait.get(), expression, 0);
    return portrait;
}

std::shared_ptr<Sprite> makeStatusPanel(Character& unit, bool inBattle) {
    constexpr int troubledFace = 3;
    // size() counts UTF-8 bytes, and kana and common kanji take three each, so names of up to six
    // such characters keep the larger print.
    constexpr std::size_t longName = 18;  // In bytes.
    auto panel = std::make_shared<Sprite>(frameOf("Image/battle_status.png"));
    const auto [width, height] = panel->contentSize();

    const auto portrait = makePortrait(unit, {112, 94}, unit.side == Side::Player ? 0.35f : 0.575f,
                                       unit.incapacitatedOnce ? troubledFace : 0);
    Util::addAt(*panel, portrait, {8, height - 102}, Portrait)->setAnchor(anchor::leftBottom);
    Util::SetCreateFont(*panel, unit.displayName, {width / 2, height - 125}, Text,
                        unit.displayName.size() > longName ? 0.5f : 0.6f, unit.getAlive() ? white : dangerInk);
    addStatusLines(*panel, unit, inBattle && inDanger(unit) ? dangerInk : white);
    if (inBattle) addStateIcons(*panel, unit);
    if (unit.incapacitatedOnce) {
        if (Sprite* mark = Util::SetCreateSpriteLT(*panel, "Image/battle_dead.png", {8, height}, Icon, 0.5f)) {
            mark->setFlippedX(true);
        }
    }
    return panel;
}

Forecast::Forecast(Character& hero, Character& enemy) {
    constexpr Vec2 center{720, 290};
    constexpr std::string_view startPicture = "Image/UI/battle_go.png";
    Sprite& window = *Util::addPicture(*this, "Image/battle_window.png", center, Window);
    window.setScale(0.75f);
    // The halves are children of the window and shrink with its scale of 0.75, while the button
    // and the swords are children of the forecast itself and do not.
    addForecastHalf(window, upperHalf, hero, enemy);
    addForecastHalf(window, lowerHalf, enemy, hero);
    startButton_ = Util::addPicture(*this, startPicture, center, StartButton);
    Util::attachMakerEffect(startButton_, startPicture, 2, 2);
    addCrossedSwords(*this, center + Vec2{0, 4});
}
