#pragma once

#include <string>
#include <string_view>

#include "state/GameEnv.h"

// The read-text record: for each story its marks in hexadecimal, without trailing zeros, and a comma.

using ReadMarks = decltype(GameEnv_t::readTextFlags);

std::string writeReadMarks(const ReadMarks& marks);
/// Ignores what the table has no room for; what is not hexadecimal reads as 0.
ReadMarks parseReadMarks(std::string_view text);
