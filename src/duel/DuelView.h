#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "duel/DuelGauges.h"
#include "duel/HitRules.h"
#include "units/Character.h"

/// The z-orders and tags of the duel screen's own pieces, among those that the units' skills use.
enum DuelViewTag {
    BackdropTag = 1001,
    StageTag = 1003,
    PortraitBoxTag = 1030,
    PortraitTag,
    LevelTextTag = 1034,
    PostureMarksTag = 1036,
    HeroIconsTag = 1038,
    EnemyIconsTag = 1048,
    HeroSkillOrder = 1064,  ///< Of the hero's figure during a skill.
    DuelResultTag = 1080,
    GaugesTag = 1098,
    SkillNameTag = 1114,
    BalloonTag = 1116,
    ChainChipsTag = 1125,
    PauseTag = 1176,
    ControlsTag = 1181,
    SkillBarTag = 1200,
    SupportBannerTag = 1400,
    OpeningFilterTag = 9000,
};

/// In the order of their icons.
inline constexpr std::array statusTimers{
    &StatusTimers::paralysisTime, &StatusTimers::regenTime,   &StatusTimers::evasionUpTime,
    &StatusTimers::slowTime,      &StatusTimers::berserkTime, &StatusTimers::attackUpTime,
    &StatusTimers::reflectTime,   &StatusTimers::poisonTime,  &StatusTimers::focusTime};

/// Says that a duel may open soon, among these units: its effect sheets and their battle figures are worth decoding.
void preloadDuels(const std::vector<Character*>& units);
/// Says that this pair's duel opens in a moment, so that its first frame has its pictures.
void preloadDuel(const Character& one, const Character& other);

/// The duel layer, with what the duel and the tutorial duel both show of the engaged pair.
class DuelView : public engine::Node {
public:
    enum class Balloon { Shout, Groan };
    static constexpr engine::Vec2 stageHome{400, 225};

    DuelView(std::string_view stagePicture, bool withNumbers);

    engine::Node& stage() const { return *stage_; }
    DuelGauges& gauges() const { return *gauges_; }
    engine::Sprite* playerFace() const { return playerFace_; }

    void showStatusIcons();
    /// Replaces the hero's last words.
    void CreateBalloon(Balloon style, std::string_view text, float seconds = 1, engine::Color ink = engine::black);
    /// The number, the effects and the sound of a normal attack.
    static void showHit(const Hit& hit, const Character& attacker, const Character& defender);
    static void showHpChange(const Character& unit, int points, NumberKind kind);
    void deleteEffects();
    void deleteEffectAndDamage();

private:
    void addPortraits();

    engine::Node* stage_ = nullptr;
    DuelGauges* gauges_ = nullptr;
    engine::Sprite* playerFace_ = nullptr;
    std::array<std::vector<int>, 2> icons_;  ///< By side: the numbers of the timers that are shown.
};
