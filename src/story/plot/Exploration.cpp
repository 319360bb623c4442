/*
 * Reads and raises the exploration rates in the game record, always through rateOf, so that a
 * number outside the areas is never used as an index.
 */
#include "story/plot/Exploration.h"

#include <algorithm>

#include "state/GameEnv.h"
#include "story/plot/StoryClock.h"

namespace {

int* rateOf(Area area) {
    const int index = static_cast<int>(area);
    return index >= 0 && index < areaCount ? &pGameEnv->explorationRate[index] : nullptr;
}

}  // namespace

bool isExploring() {
    return pGameEnv->storySituation == StorySituation::FreeAction && isDaytimeHalfDay();
}

int explorationOf(Area area) {
    const int* rate = rateOf(area);
    return rate ? *rate : 0;
}

bool addExploration(Area area, int gain) {
    int* rate = rateOf(area);
    if (!rate) return false;
    // With 95 stored, a gain of 10 gives 100 and true; a stored 120 counts as 100 and completes
    // nothing.
    const int before = std::min(*rate, fullyExplored);
    *rate = std::clamp(before + gain, 0, fullyExplored);
    return before < fullyExplored && *rate == fullyExplored;
}
