#include "story/outings/GoingHome.h"

#include "story/script/StoryKeys.h"

Script BackHomeRealWorld() {
    return {{.text = "そろそろ遅くなってきた。家に帰ろう……"}, {.text = "俺は帰路についた。"}};
}

Script BackHomeDreamWorld() {
    return {{.text = "そろそろ朝になるな……。"}, {.text = "俺達は物陰に身を潜めて夜明けを待った。"}};
}

Script BackHomeDayEnd() {
    return {{.bg = keyNumber("BG_MY_ROOM_NIGHT"), .text = "帰宅した｡"}, {.text = "さてと、そろそろ寝ようか。"}};
}
