#include "story/outings/GoingHome.h"

#include "state/GameEnv.h"
#include "story/outings/Arrivals.h"
#include "story/outings/Sunsets.h"
#include "story/script/StoryKeys.h"

namespace {

/// Free time ends after the sun has gone down over the place where it ends.
int placeAtSunset() {
    const AreaArrival* arrival = arrivalIn(pGameEnv->areaId);
    return arrival ? sunsetOf(keyNumber(arrival->background)) : noKey;
}

}  // namespace

Script BackHomeRealWorld() {
    return {{.bg = placeAtSunset(), .text = "そろそろ遅くなってきた。家に帰ろう……"}, {.text = "俺は帰路についた。"}};
}

Script BackHomeDreamWorld() {
    return {{.text = "そろそろ朝になるな……。"}, {.text = "俺たちは物陰に身を潜めて夜明けを待った。"}};
}

Script BackHomeDayEnd() {
    return {{.bg = keyNumber("BG_MY_ROOM_NIGHT"), .text = "帰宅した。"}, {.text = "さてと、そろそろ寝ようか。"}};
}
