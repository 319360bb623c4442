/*
 * Finds the sunset version of a background by its key and decides when free time should show it.
 * backdropNow joins the two.
 */
#include "story/outings/Sunsets.h"

#include "catalog/InitDefine.h"
#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "story/script/StoryKeys.h"
#include "story/script/TalkData.h"

int sunsetOf(int background) {
    const std::string key = InitDefine::getKeyForSeq(background);
    if (key.empty() || background == InitDefine::none) return background;
    // BG_PARK is looked up as BG_PARK_EVENING; without such a key the daylight picture stays.
    const int sunset = keyNumber(key + "_EVENING");
    return sunset != noKey ? sunset : background;
}

bool isFreeTimeEvening() {
    const GameEnv_t& env = *pGameEnv;
    const bool freeTime =
        env.storySituation == StorySituation::FreeAction || env.storySituation == StorySituation::FreeTimeOver;
    return freeTime && env.whichWorld == World::Day && Util::getWorldTimeHour() >= eveningHour;
}

int backdropNow(int background) {
    return isFreeTimeEvening() ? sunsetOf(background) : background;
}
