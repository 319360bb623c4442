/*
 * Bakes one temporary folder into another and tells from the bytes of the copies which jobs ran
 * again. Each test starts with both copies up to date, changes a source, an output or a family,
 * and bakes once more.
 */
#include "Runner.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

using namespace bake;

namespace {

/// Copies each file of the content with a mark that tells this run of the job from any other.
void addCopies(Plan& plan) {
    // Counts on across plans and bakes, so a copy made again differs even when its source is
    // unchanged.
    static int runs = 0;
    for (const Path& file : filesUnder(plan.content(""))) {
        plan.add("copies" / file.filename(), {file}, [file] {
            const Bytes bytes = readFile(file);
            if (bytes == "bad") throw std::runtime_error("bad source");
            return bytes + std::to_string(++runs);
        });
    }
}

class Bake : public testing::Test {
protected:
    Bake() {
        content.write("a", "a");
        content.write("b", "b");
        EXPECT_TRUE(bake());
    }

    bool bake(std::string only = {}) { return run(families, {content.path(), out.path(), std::move(only)}); }

    /// The names of the copies that another bake changes.
    std::string rebaked(std::string only = {}) {
        // Both copies are read before the bake, and a copy that vanished counts as changed too.
        const std::string a = out.read("copies/a");
        const std::string b = out.read("copies/b");
        EXPECT_TRUE(bake(std::move(only)));
        return std::string(out.read("copies/a") == a ? "" : "a") + (out.read("copies/b") == b ? "" : "b");
    }

    TempFolder content;
    TempFolder out;
    std::vector<Family> families{{"copies", addCopies, "first code"}};
};

TEST_F(Bake, RemakesOnlyWhatIsOutOfDate) {
    EXPECT_EQ(rebaked(), "");
    content.write("b", "changed");
    EXPECT_EQ(rebaked(), "b");
    std::filesystem::remove(out / "copies/a");
    EXPECT_EQ(rebaked(), "a");
    families[0].sourceDigest = "second code";
    // The new digest makes both copies stale, but only b is asked for. The next full bake must
    // still find a out of date.
    EXPECT_EQ(rebaked("copies/b"), "b");
    EXPECT_EQ(rebaked(), "a");
}

TEST_F(Bake, RemovesItsOwnLeftoversAndNothingElse) {
    out.write("notes", "mine");
    std::filesystem::remove(content / "a");
    EXPECT_EQ(rebaked(), "a");
    EXPECT_FALSE(std::filesystem::exists(out / "copies/a"));
    EXPECT_EQ(out.read("notes"), "mine");
}

TEST_F(Bake, AFailedJobFailsEveryBakeButLetsTheOthersFinish) {
    content.write("a", "bad");
    content.write("b", "good");
    EXPECT_FALSE(bake());
    // Nothing has changed since the first failure, so this shows that a failed job is not taken
    // for done.
    EXPECT_FALSE(bake());
    EXPECT_THAT(out.read("copies/b"), testing::StartsWith("good"));
}

TEST_F(Bake, TwoJobsMayNotMakeOneFile) {
    // The second family plans the same paths under copies.
    families.push_back({"again", addCopies, ""});
    EXPECT_FALSE(bake());
}

}  // namespace
