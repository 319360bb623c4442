#pragma once

#include <string>
#include <string_view>

// The key catalogue as the story sees it.

/// The path, name or flag behind a key number. Empty for `noKey` and for NONE, which name nothing.
std::string keyText(int key);
/// The name under which the game record keeps the story flag of a key such as "FLG_REN_JOIN".
std::string flagName(std::string_view flagKey);
bool isFlagSet(std::string_view flagKey);
/// The number of a key, or `noKey`.
int keyNumber(std::string_view key);
