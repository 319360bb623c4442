/*
 * Decides which script lines count, with one skip counter for each kind of block and one switch
 * for branches. A start tag hands its condition to `open`, the end tag calls `close`, and
 * `skipping` is true while a counter or the switch is up. Conditions are worked out when the tag
 * is met, so a later change to party or flags does not reopen a block.
 */
#include "story/script/ScriptBlocks.h"

#include <algorithm>

#include "state/GameEnv.h"
#include "story/script/Cast.h"
#include "story/script/StoryKeys.h"
#include "story/script/TagValues.h"

bool ScriptBlocks::skipping() const {
    return skippingBranch_ || std::ranges::any_of(skipDepth_, [](int depth) { return depth > 0; });
}

// A block that holds is not counted, but inside a skipped one each further block of its kind is,
// whatever its condition. A failing block gives 1, one nested in it 2, and the inner end tag goes
// back to 1, so the skip lasts until the outer end.
void ScriptBlocks::open(Kind kind, bool conditionHolds) {
    if (skipDepth_[kind] > 0 || !conditionHolds) ++skipDepth_[kind];
}

void ScriptBlocks::close(Kind kind) {
    if (skipDepth_[kind] > 0) --skipDepth_[kind];
}

std::vector<std::string_view> ScriptBlocks::unclosedWarnings() const {
    constexpr std::pair<Kind, std::string_view> watched[] = {
        {ExistChara, "release forget EXISTCHARA_END tag ?"},
        {NoneChara, "release forget NONECHARA_END tag ?"},
        {ExistFlag, "release forget EXISTFLAG_END tag ?"},
        {NoneFlag, "release forget NONEFLAG_END tag ?"},
        {ExistCharacters, "release forget EXISTCHARACTERS_END tag ?"},
    };
    std::vector<std::string_view> warnings;
    if (skippingBranch_) warnings.emplace_back("release forget CHOICE  - SELECT_END tag ?");
    for (const auto& [kind, warning] : watched) {
        if (skipDepth_[kind] > 0) warnings.push_back(warning);
    }
    return warnings;
}

namespace BlockConditions {

bool allJoined(std::string_view names) {
    return std::ranges::all_of(TagValues::heroes(names), hasJoined);
}

bool noneJoined(std::string_view names) {
    return !anyJoined(names);
}

bool anyJoined(std::string_view names) {
    return std::ranges::any_of(TagValues::heroes(names), hasJoined);
}

bool anyMissing(std::string_view names) {
    return !allJoined(names);
}

bool flagSet(std::string_view key) {
    return isFlagSet(key);
}

bool flagClear(std::string_view key) {
    return !isFlagSet(key);
}

bool anyFlagSet(std::string_view keys) {
    return std::ranges::any_of(TagValues::list(keys), flagSet);
}

// With one flag of two set, this and `anyFlagSet` both hold.
bool anyFlagClear(std::string_view keys) {
    return std::ranges::any_of(TagValues::list(keys), flagClear);
}

bool clearedOften(std::string_view count) {
    return pGameEnv->clearCount >= TagValues::integer(count);
}

bool lateCompanionSettled(std::string_view) {
    return std::ranges::any_of(lateJoiners, [](const LateJoiner& joiner) {
        return joiner.unit != UnitId::Kokone && hasJoined(joiner.unit) && !isFlagSet(joiner.flagKey);
    });
}

}  // namespace BlockConditions
