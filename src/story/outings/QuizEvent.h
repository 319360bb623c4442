#pragma once

#include "story/script/TalkData.h"

/// The script of a quiz event as far as the answers lead: the dog's introduction, then up to five questions, ending at
/// the first that is unanswered or wrong. Every build locks the story's menu. The first build that sees five right
/// answers pays the prize.
Script getQuizStory(int storyId, const ChoiceAnswers& choices);
