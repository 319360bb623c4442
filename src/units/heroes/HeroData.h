#pragma once

#include <array>
#include <string_view>

#include "engine/Geometry.h"
#include "units/UnitTypes.h"

/// A hero at level 1, and what levels will bring.
struct HeroData {
    struct Lesson {
        int level;
        int skill;
    };

    std::string_view name;
    std::string_view style;
    engine::Vec2 faceFocus;
    Stats stats;
    Stats growth;
    AttackMotion attack;
    SupportKind support;
    std::array<Lesson, 8> lessons;  ///< The other two skills come from the shop, or at level 99.
    std::array<int, 2> mapSkills;
    std::array<std::string_view, UnitText::Count> texts;
    std::array<int, 6> tapReactionFaces;
};

/// `unit` must be a hero's number.
const HeroData& dataOfHero(int unit);
