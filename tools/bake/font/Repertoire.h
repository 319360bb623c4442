#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace bake {

/// The characters that the font holds: ASCII, kana and half-width kana, those that occur in the files under `folders`,
/// and then the rest of JIS level 1. In this order the game's own texts need only the first pages.
std::u32string repertoire(const std::vector<Path>& folders);

std::string toUtf8(char32_t character);

}  // namespace bake
