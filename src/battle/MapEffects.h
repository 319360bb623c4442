#pragma once

#include <span>

#include "battle/TurnRules.h"

class FieldView;
class MapSkillUse;

// The sparks and numbers over the units on the field. All of them remove themselves.

/// Each of these plays its sound once, when there is any gain.
void showTurnEndGains(const FieldView& field, std::span<const Gain> gains);
void showItemGains(const FieldView& field, std::span<const Gain> gains);
/// With `late` they wait for a fallen hero to fade.
void showGainsAfterDuel(const FieldView& field, std::span<const Gain> gains, bool late);

/// Starts a map skill's show, and gives the seconds until the skill should take effect.
float playMapSkill(const FieldView& field, const MapSkillUse& use);
