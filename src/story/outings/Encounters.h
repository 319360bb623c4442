#pragma once

#include "state/Ids.h"
#include "story/script/TalkData.h"

/// The script in which monsters are sensed by night. When the answer is to face them, the build asks in the game record
/// for a battle of that kind, which starts as the script ends.
Script getFreeBattleStory(const ChoiceAnswers& choices, EncounterRequest kind);
