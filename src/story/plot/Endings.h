#pragma once

#include "state/Ids.h"

/// An ending has been read to its last line: pays the bonuses for it and for every route completed on the way, queues
/// their messages for the title and, unless it was a replay, saves the game as cleared. Gives the screen that follows.
SceneId finishEnding(int ending);
