#pragma once

#include <span>
#include <string_view>

#include "story/script/TalkData.h"

/// Reads a script file into `lines` from `startIndex` on, and gives the index after the last record it closed.
///
/// Branches are decided while reading: blocks by the party, the flags and the number of play-throughs, choices by
/// `answers`, which may be null. The reading stops at the first choice without an answer. A missing file adds nothing.
/// Faults in the file never stop it; in debug mode each is shown in a message box.
int readScript(std::string_view path, const ChoiceAnswers* answers, std::span<sTalkData> lines, int startIndex);
