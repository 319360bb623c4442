#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "state/GameEnv.h"

// What the scenario chart holds, and where. Points are in the space of its scrolled content.

inline constexpr engine::Size chartSize{2020, 900};
inline constexpr int chartRouteCount = 7;

struct ChartLine {
    engine::Vec2 start;  ///< From the centre of the panel that it leaves.
    engine::Vec2 end;
    int target;  ///< The story that it leads to.
};

struct ChartPanel {
    enum class Kind { MainLine, Route, Extra };

    Kind kind;
    int storyId;
    engine::Vec2 center;
    std::string caption;
    engine::Color tint{};
    int hero = 0;  ///< The unit number of a route's companion.
    std::vector<ChartLine> lines{};
};

enum class PanelState { Unseen, SeenBefore, Passed };

/// Every panel, seen or not. The quizzes are for developers.
std::vector<ChartPanel> chartPanels(bool withQuizzes);
/// The height at which a route's panels stand. Routes count from 0, from the top.
int chartRouteY(int route);
PanelState checkStory(const GameEnv_t& env, int storyId);
/// The story of the main line's panel at which the player stands; 0 for none.
int mainLinePosition(const GameEnv_t& env);
