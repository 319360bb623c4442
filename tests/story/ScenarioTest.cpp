/*
 * Reads the game's own script files under chosen conditions and checks which lines come out. The
 * fixture starts with the first four heroes released and no flags set; a test then changes this
 * through join(), setFlag() or the answers it hands to read(). Conditions are worked out while a
 * script is read, so every change has to come before the read that should see it, and a script
 * must be read again to show a difference.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "story/script/ScriptReader.h"
#include "story/script/StoryData.h"
#include "story/script/StoryKeys.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view nightSeven = "text/Common/RV_Story_7_night.txt";
constexpr std::string_view dayNine = "text/Common/RV_Story_9_daytime.txt";
constexpr std::string_view normalEnding = "text/Common/RV_Story_normal_end.txt";
constexpr std::string_view kokoneEnding = "text/Character/Kokone/RV_Kokone_Ending.txt";
// The heroes that the fixture leaves unreleased. Together with the first four they make up the
// eight that the normal ending speaks of.
constexpr int latecomers[] = {UnitId::Kokone, UnitId::Ren, UnitId::Yoriko, UnitId::Yuki};

/// The game's own scripts, read as the story player reads them, for a party whose first four have joined.
class Scenario : public testing::Test {
protected:
    Scenario() {
        Util::addWholeParty();
        for (const auto& hero : pGameEnv->playerCharacters) hero->released = hero->characterId <= UnitId::Kanae;
        pGameEnv->scenarioFlags.clear();
    }

    static void join(int unit) { Util::findPlayerCharacter(unit)->released = true; }
    // The set holds the names that the keys stand for, so a key from a script has to pass through
    // flagName() first.
    static void setFlag(std::string_view key) { pGameEnv->scenarioFlags.insert(flagName(key)); }

    // The answers given replace the first entries of noChoices, and the rest stay unanswered. The
    // copy does not check the length, so `given` must not be longer than ChoiceAnswers. The reader
    // fills a buffer of full capacity, which is then cut to the number of lines it returned.
    static Script read(std::string_view path, const std::vector<int>& given = {}) {
        ChoiceAnswers answers = noChoices;
        std::ranges::copy(given, answers.begin());
        Script lines(StoryData::capacity);
        lines.resize(readScript(path, &answers, lines, 0));
        return lines;
    }
    // The break after each line keeps a searched phrase from matching across the end of one line
    // and the start of the next.
    static std::string textOf(const Script& script) {
        std::string joined;
        for (const sTalkData& line : script) joined += line.text + "\n";
        return joined;
    }
    static std::vector<int> flagsSetBy(const Script& script) {
        std::vector<int> flags;
        for (const sTalkData& line : script) flags.push_back(line.setFlag);
        return flags;
    }
    static bool shows(const Script& script, std::string_view displayKey) {
        return std::ranges::any_of(script, [key = keyNumber(displayKey)](const sTalkData& line) {
            return std::ranges::find(line.dispChara, key) != line.dispChara.end();
        });
    }

    // Members are built before the constructor's body runs, so the party and flags are set up in a
    // game that already exists.
    TestGame game_;
};

TEST_F(Scenario, SotaHidesHisFearOnlyWhenHeTellsKanaeItIsNothing) {
    const int hidingFear = keyNumber("FLG_HIDING_FEAR");
    EXPECT_THAT(flagsSetBy(read("text/Common/RV_Story_6_dream_after.txt")), Not(Contains(hidingFear)));
    // Both answers to the same choice are read, because only the second one may set the flag.
    EXPECT_THAT(flagsSetBy(read(nightSeven, {1})), Not(Contains(hidingFear)));
    EXPECT_THAT(flagsSetBy(read(nightSeven, {2})), Contains(hidingFear));

    constexpr std::string_view remembered = "「なんでもない」と言った";
    EXPECT_THAT(textOf(read(dayNine)), Not(HasSubstr(remembered)));
    setFlag("FLG_HIDING_FEAR");
    EXPECT_THAT(textOf(read(dayNine)), HasSubstr(remembered));
}

TEST_F(Scenario, TheNormalEndingRegretsOnlyWhatThePlayerMissed) {
    struct Case {
        bool lettersFound;
        bool allJoined;
        std::string_view card;
    };
    constexpr std::string_view lettersRegret = "七通の手紙を全部見つければよかった";
    constexpr std::string_view friendsRegret = "八人、揃うまで";
    constexpr std::string_view eightShadows = "八つの影";
    for (const auto& [lettersFound, allJoined, card] :
         {Case{false, false, "戻らぬ日常\n\n七通の手紙と、八人の仲間。\n忘れ物は、まだあの夏にある。"},
          Case{true, false, "戻らぬ日常\n\n八人の仲間。\n忘れ物は、まだあの夏にある。"},
          Case{false, true, "戻らぬ日常\n\n七通の手紙。\n忘れ物は、まだあの夏にある。"},
          Case{true, true, "戻らぬ日常\n\n忘れ物は、まだあの夏にある。"}}) {
        // setFlag() only adds, so a flag from the case before would carry over. The latecomers
        // need no such reset, since `released` is written either way.
        pGameEnv->scenarioFlags.clear();
        if (lettersFound) setFlag("FLG_READ_ALL_DIARY");
        for (const int unit : latecomers) Util::findPlayerCharacter(unit)->released = allJoined;
        const Script script = read(normalEnding);
        const std::string text = textOf(script);
        EXPECT_EQ(text.find(lettersRegret) != text.npos, !lettersFound) << text;
        EXPECT_EQ(text.find(friendsRegret) != text.npos, !allJoined) << text;
        EXPECT_EQ(text.find(eightShadows) != text.npos, allJoined) << text;
        // Stops here when nothing was read, since back() must not be called on an empty script.
        ASSERT_FALSE(script.empty());
        EXPECT_EQ(script.back().text, card);
    }
}

TEST_F(Scenario, YorikoComesToKokonesFireworksOnlyWhenSheHasJoined) {
    const Script without = read(kokoneEnding);
    EXPECT_FALSE(shows(without, "DISP_YORIKO"));
    EXPECT_THAT(textOf(without), Not(HasSubstr("炎色反応")));
    // The script has a different line for each case. Checking that one is there and the other is
    // not shows that the two never appear together.
    EXPECT_THAT(textOf(without), HasSubstr("風下に人がいます"));

    join(UnitId::Yoriko);
    const Script with = read(kokoneEnding);
    EXPECT_TRUE(shows(with, "DISP_YORIKO"));
    EXPECT_THAT(textOf(with), HasSubstr("炎色反応"));
    EXPECT_THAT(textOf(with), Not(HasSubstr("風下に人がいます")));
}

}  // namespace
