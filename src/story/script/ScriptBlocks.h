#pragma once

#include <array>
#include <string_view>
#include <vector>

/// Which lines of a script file are passed over: those in a block whose condition fails, and those in a branch that
/// was not chosen. Each kind of block counts its own nesting; branches do not nest.
class ScriptBlocks {
public:
    enum Kind {
        ExistChara,
        NoneChara,
        ExistFlag,
        NoneFlag,
        ExistCharacters,
        NoneCharacters,
        ClearCount,
        AlreadyJoinMember,
        KindCount,
    };

    bool skipping() const;
    void open(Kind kind, bool conditionHolds);
    void close(Kind kind);
    void openBranch(bool chosen) { skippingBranch_ = skippingBranch_ || !chosen; }
    void closeBranch() { skippingBranch_ = false; }
    /// The warnings for a file that ends here.
    std::vector<std::string_view> unclosedWarnings() const;

private:
    std::array<int, KindCount> skipDepth_{};
    bool skippingBranch_ = false;
};

/// The conditions of the blocks, each given the value of its start tag.
namespace BlockConditions {

bool allJoined(std::string_view names);
bool noneJoined(std::string_view names);
bool anyJoined(std::string_view names);
bool anyMissing(std::string_view names);
bool flagSet(std::string_view key);
bool flagClear(std::string_view key);
bool anyFlagSet(std::string_view keys);
bool anyFlagClear(std::string_view keys);
bool clearedOften(std::string_view count);
/// Yoriko, Ren or Yuki joined on an earlier night than this one.
bool lateCompanionSettled(std::string_view);

}  // namespace BlockConditions
