/*
 * Shows recoveries and map skills on the field as short-lived sprites and captions, all hung on
 * the field's ground node. The recovery functions differ in the `GainShow` they hand to
 * `showGains`, which does the placing. `playMapSkill` picks a show by the kind of skill and
 * returns its length, so that the caller can delay the rest of the skill by that time. Nothing
 * here changes a unit's points or cell; those are read as they stand when the show starts.
 */
#include "battle/MapEffects.h"

#include <fmt/format.h>

#include "battle/FieldView.h"
#include "battle/MapSkills.h"
#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

constexpr int restEffect = 101;
constexpr int breatherEffect = 108;
constexpr int boostEffect = 100;
constexpr float gainFrameSeconds = 0.15f;
constexpr float skillFrameSeconds = 0.1f;
constexpr float readingSeconds = 0.3f;
constexpr float knockBackSeconds = 1.25f;
constexpr Color healInk{128, 255, 128};
constexpr Color spiritInk{255, 255, 128};
constexpr Color hurtInk{255, 128, 128};

// An effect of 12 frames at 0.1 seconds lasts 1.2 seconds.
float secondsOf(int effect, float frameSeconds) {
    return static_cast<float>(EffectData::getEffectQty(effect)) * frameSeconds;
}

// The ground node holds the sprite. The reference is for adjusting it right after the call, and
// must not be kept, as the sprite goes when its show ends.
Sprite& addEffect(const FieldView& field, Vec2 position, const Action& play) {
    Sprite& sprite = *Util::addAt(field.ground(), std::make_shared<Sprite>(), position, EffectOrder);
    sprite.run(play);
    return sprite;
}

/// How the gains of a recovery appear.
struct GainShow {
    Action effect;
    Action number;
    // Zero suits a `number` action that begins with a fade-in; otherwise the number would be
    // visible during the wait before it.
    int numberOpacity = opaque;
    bool showsZero = true;
};

GainShow restShow(bool showsZero) {
    return {.effect = EffectData::getEffectAction(restEffect, gainFrameSeconds, false, true),
            .number = delay(secondsOf(restEffect, gainFrameSeconds) + 0.5f),
            .showsZero = showsZero};
}

void showGains(const FieldView& field, std::span<const Gain> gains, const GainShow& show) {
    const auto addNumber = [&](int points, Vec2 position, Color ink) {
        // After an item that gives 20 hp and no sp, a lone "+20" appears. At the end of a turn the
        // same gain shows "+20" and "+0".
        if (points == 0 && !show.showsZero) return;
        Label* label =
            Util::SetCreateFont(field.ground(), fmt::format("+{}", points), position, EffectOrder, 0.6f, ink);
        label->setOpacity(show.numberOpacity);
        // The removal is appended here, so a `number` action must come to an end and need not
        // remove the label itself.
        label->run(sequence(show.number, removeSelf()));
    };
    for (const Gain& gain : gains) {
        const Vec2 center = centerOf(gain.unit->tacticsPos);
        addEffect(field, center, show.effect);
        addNumber(gain.hp, center + Vec2{0, 10}, healInk);
        addNumber(gain.sp, center - Vec2{0, 10}, spiritInk);
    }
    if (!gains.empty()) playSound(sound::focusing);
}

Sprite& addSkillEffect(const FieldView& field, const MapSkill& skill, Vec2 position, float scale) {
    Sprite& sprite =
        addEffect(field, position, EffectData::getEffectAction(skill.effect, skillFrameSeconds, false, true));
    sprite.setScale(scale);
    return sprite;
}

void addCaption(const FieldView& field, std::string_view text, Vec2 position, float scale, Color ink, float seconds) {
    Util::removeDelaySprite(*Util::SetCreateFont(field.ground(), text, position, EffectOrder, scale, ink), seconds);
}

// The extra 0.3 seconds leave the numbers readable after the effect has finished. Captions go at
// the same moment that the caller is told to carry on.
float playAmounts(const FieldView& field, const MapSkillUse& use) {
    const MapSkill& skill = use.aim().skill();
    const float seconds = secondsOf(skill.effect, skillFrameSeconds) + readingSeconds;
    for (const auto [unit, points] : use.amounts()) {
        const Vec2 center = centerOf(unit->tacticsPos);
        addSkillEffect(field, skill, center, 0.5f);
        addCaption(field, std::to_string(points), center, 0.75f, skill.kind == MapSkill::Strike ? hurtInk : healInk,
                   seconds);
    }
    return seconds;
}

// Knock-back reports the time of the slide, 1.25 seconds, whatever the length of its effect, so
// that the next step finds the figure on its cell. Other blows have no number to read and last as
// long as their effect.
float playBlow(const FieldView& field, const MapSkill& skill, const Character& target) {
    // After a knock-back the unit is on its new cell already, and only its figure is where it was hit.
    addSkillEffect(field, skill, target.mapSprite->position(), 0.5f);
    if (skill.kind != MapSkill::KnockBack) return secondsOf(skill.effect, skillFrameSeconds);
    target.mapSprite->run(exponentialOut(moveTo(knockBackSeconds, centerOf(target.tacticsPos))));
    return knockBackSeconds;
}

float playBoost(const FieldView& field, const MapSkill& skill, Cell caster) {
    const float seconds = secondsOf(boostEffect, skillFrameSeconds) + readingSeconds;
    addSkillEffect(field, skill, centerOf(caster), 1);
    addCaption(field, skill.caption, centerOf(caster), 0.5f, hurtInk, seconds);
    return seconds;
}

// The spark at the old cell is cut at 0.3 seconds and the one at the new cell at 0.5, which is
// also the time returned. The figure itself is not moved here.
float playWarp(const FieldView& field, const MapSkill& skill, Cell from, Cell to) {
    constexpr float seconds = 0.5f;
    Util::removeDelaySprite(addSkillEffect(field, skill, centerOf(from), 1), 0.3f);
    Util::removeDelaySprite(addSkillEffect(field, skill, centerOf(to), 1), seconds);
    return seconds;
}

}  // namespace

void showTurnEndGains(const FieldView& field, std::span<const Gain> gains) {
    showGains(field, gains, restShow(true));
}

void showItemGains(const FieldView& field, std::span<const Gain> gains) {
    showGains(field, gains, restShow(false));
}

// Effect and number share the same wait. With `late` and an effect of 10 frames, the number starts
// to fade in at 1 second, is full at 1.5, holds until 2.5 and is gone at 3.
void showGainsAfterDuel(const FieldView& field, std::span<const Gain> gains, bool late) {
    const Action wait = delay(late ? 1 : 0);
    showGains(field, gains,
              {.effect = sequence(wait, EffectData::getEffectAction(breatherEffect, gainFrameSeconds, false, true)),
               .number = sequence(wait, fadeIn(0.5f), delay(secondsOf(breatherEffect, 0.1f)), fadeOut(0.5f)),
               .numberOpacity = 0});
}

// The aim must be complete, since target and destination are used without a check. Leap and rescue
// take the unit's present cell as the starting point, so the unit must not have been moved yet,
// whereas a knock-back expects it on its new cell.
float playMapSkill(const FieldView& field, const MapSkillUse& use) {
    const SkillAim& aim = use.aim();
    const MapSkill& skill = aim.skill();
    playSound(skill.sound);
    switch (skill.kind) {
    case MapSkill::KnockBack:
    case MapSkill::Hinder: return playBlow(field, skill, *aim.target());
    case MapSkill::SelfStatus:
    case MapSkill::ExtraAction: return playBoost(field, skill, aim.caster().tacticsPos);
    case MapSkill::Leap: return playWarp(field, skill, aim.caster().tacticsPos, *aim.destination());
    case MapSkill::Rescue: return playWarp(field, skill, aim.target()->tacticsPos, *aim.destination());
    // Kinds without a case of their own, such as strikes and heals, show points over the units
    // concerned.
    default: return playAmounts(field, use);
    }
}
