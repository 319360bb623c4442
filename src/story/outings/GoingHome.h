#pragma once

#include "story/script/TalkData.h"

// The two lines with which free time ends.

Script BackHomeRealWorld();
Script BackHomeDreamWorld();
/// Played only while the catalogue has no script under its id.
Script BackHomeDayEnd();
