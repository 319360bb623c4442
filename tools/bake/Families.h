#pragma once

#include <vector>

#include "Runner.h"
#include "core/Plan.h"

namespace bake {

// Each family has a folder of its name, whose Jobs.cpp defines its function.
void addAudioJobs(Plan& plan);
void addCastJobs(Plan& plan);
void addEffectJobs(Plan& plan);
void addFigureJobs(Plan& plan);
void addFontJobs(Plan& plan);
void addInterfaceJobs(Plan& plan);
void addMonsterJobs(Plan& plan);
void addPlaceJobs(Plan& plan);
void addTextJobs(Plan& plan);

/// Those with the longest jobs come first, so that no core is left waiting at the end.
std::vector<Family> families();

}  // namespace bake
