#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/BattleInfo.h"

/// What one kind of support, encirclement or team does.
struct SupportEffect {
    std::string_view banner;
    SupportBonus inDuel;
    SupportBonus inTutorial;
    bool penalty = false;
};

/// An effect that applies, and the portraits of those who cause it.
struct SupportRow {
    const SupportEffect* effect;
    std::set<std::string> faces;
};

/// What a duellist's neighbours on the grid do for it or against it, in the order of the banners.
std::vector<SupportRow> setSupportEffect(const Character& unit);
/// `column` chooses the duel's numbers or the tutorial's.
SupportBonus sumOf(const std::vector<SupportRow>& rows, SupportBonus SupportEffect::*column);
