#pragma once

#include <span>

#include "story/outings/SpokenLine.h"

/// What Sota and the dog say before the questions of event `set`, 0 to 6.
std::span<const SpokenLine> quizIntroduction(int set);
