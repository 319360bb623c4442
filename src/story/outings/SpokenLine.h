#pragma once

#include <span>
#include <string_view>

#include "story/script/TalkData.h"

/// Who says a line of a script built in code, as keys. Empty keys are left unset.
struct Speaker {
    std::string_view name;
    std::string_view picture;
    std::string_view face;
};

namespace speaker {
inline constexpr Speaker narrator;
inline constexpr Speaker sota{"NAME_SOTA", "DISP_SOTA", "FACE_NORMAL"};
inline constexpr Speaker sotaAngry{"NAME_SOTA", "DISP_SOTA", "FACE_ANGRY"};
inline constexpr Speaker sotaGrieving{"NAME_SOTA", "DISP_SOTA", "FACE_GRIEVES"};
inline constexpr Speaker kakeruAngry{"NAME_KAKERU", "DISP_KAKERU", "FACE_ANGRY"};
inline constexpr Speaker yonaGrieving{"NAME_YONA", "DISP_YONA", "FACE_GRIEVES"};
inline constexpr Speaker kanaeGrieving{"NAME_KANAE", "DISP_KANAE", "FACE_GRIEVES"};
inline constexpr Speaker dog{"NAME_DOG"};
inline constexpr Speaker stranger{"NAME_QUESTION"};
}  // namespace speaker

struct SpokenLine {
    Speaker speaker;
    std::string_view text;
};

void appendSpoken(Script& script, std::span<const SpokenLine> lines);
