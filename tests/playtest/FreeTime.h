#pragma once

#include <span>

#include "state/Ids.h"
#include "story/player/ChoiceMenu.h"

// How the robot spends free time: chapters and diaries first, then exploring by day and a fight by night.

/// Where to be next. Home ends the free time.
Area wantedArea();
const Choice& chooseInAreaMenu(std::span<const Choice> choices);
