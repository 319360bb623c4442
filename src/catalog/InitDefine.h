#pragma once

#include <string>
#include <string_view>

/// The symbolic keys of "text/Define.txt", by which scripts name pictures, sounds, speakers and flags.
/// Keys are numbered from 1 in file order. Saves store these numbers, so new keys go at the end of the file.
namespace InitDefine {

/// The number of the key "NONE", which selects nothing.
inline constexpr int none = 0;
inline constexpr int undefinedKey = -1;

/// Reads the file. Without one, only "NONE" is defined.
void SetData();
int getSeqForKey(std::string_view key);
/// Empty for a number that no key has.
std::string getDataForSeq(int number);
/// The key itself, as the file spells it; empty for a number that no key has.
std::string getKeyForSeq(int number);

}  // namespace InitDefine
