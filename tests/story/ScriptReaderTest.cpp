/*
 * Feeds small scripts to readScript() and checks the records, texts and reports that come back.
 * read() writes a script to text/a.txt through the fixture's writeFile(), where " | " stands for a
 * line break, and then calls readFile(), which reads whatever is there. Tests that need raw bytes
 * or an unreadable file set files.overlay themselves and call readFile() directly. Flags, party
 * and shell messages last for the whole test, so the order of reads within one matters. The last
 * test goes through StoryData, which holds the lines of one story at a time.
 */
#include "story/script/ScriptReader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "story/StoryFixture.h"
#include "story/script/StoryKeys.h"
#include "units/Party.h"

namespace {

using testing::ElementsAre;

class Reader : public testing::Test, protected StoryFixture {
protected:
    static Script readFile(const std::vector<int>& given = {}) {
        ChoiceAnswers answers = noChoices;
        std::ranges::copy(given, answers.begin());
        Script lines(StoryData::capacity);
        lines.resize(readScript("text/a.txt", &answers, lines, 0));
        return lines;
    }
    Script read(std::string_view script, const std::vector<int>& answers = {}) {
        writeFile("text/a.txt", script);
        return readFile(answers);
    }
    // Joins the texts with nothing between them, so "ac" means that two lines were read and
    // whatever stood between them was not.
    std::string textsOf(std::string_view script, const std::vector<int>& answers = {}) {
        std::string joined;
        for (const sTalkData& line : read(script, answers)) joined += line.text;
        return joined;
    }
    // The shell's list is not emptied between reads, so this gives the titles of all reports since
    // the test began.
    std::vector<std::string> reports() const {
        std::vector<std::string> titles;
        for (const auto& [title, text] : shell.messages) titles.push_back(title);
        return titles;
    }
};

TEST_F(Reader, EveryRecordTagFillsItsField) {
    const Script script = read(
        "$BG:BG_PARK | $CHARANAME:NAME_SOTA,WHO | $CHARANAME:NAME_KAKERU | $DISPCHARA:DISP_SOTA,NONE | "
        "$DISPFACE:FACE_ANGRY_E_HURRY_ACS2,FACE_NORMAL_ACS3_E_ANGRY | $TALKCHARA:DISP_YONA | "
        "$TALKFACE:FACE_NORMAL_E_IMPACT_ACS1 | $TEXT:上\\n下 | $FONTSIZE:LARGE | $MOTION:NEAR_LEFT_KEEP,,DOWN | "
        "$BGM:NONE | $SE:SE_FANFARE | $ADDTIME: +15分 | $TIME:08021230 | $EFFECT:BULESCREEN | $BGEFFECT:BLACKFADD_L | "
        "$ITEM:WHAT,ITEM_KEY | $SCENE:CARD | $FONTSCREEN:WHITEFONTSCREEN | $VISIBLEWINDOW:FALSE | $SETFLAG:FLG_A | "
        "$BREAKFLAG:FLG_B | $STOPTIME:2.75 | $SETAREA:AREA_SUBURBS | $ID:12 | $REFLASH: | $END: | "
        "$CHARANAME:NAME_KAKERU | $SETAREA:AREA_PARK! | $END: | $TEXT:never closed");
    // Three records are begun but two come out: the last text has no $END to close it.
    ASSERT_EQ(script.size(), 2u);
    const sTalkData& line = script[0];
    // Key numbers are places in the fixture's key list, counted from 1: NAME_SOTA is the eighth,
    // and NONE gives 0. The unknown WHO still takes up a slot, so the second tag goes on at the
    // third.
    EXPECT_THAT(line.names, ElementsAre(8, noKey, 9, noKey));
    EXPECT_THAT(line.dispChara, ElementsAre(1, 0, noKey, noKey));
    EXPECT_THAT(line.dispCharaFace, ElementsAre(6, 5, noKey, noKey));
    EXPECT_THAT(line.dispCharaFaceIcon, ElementsAre(Emotion::Hurry, Emotion::Unset, Emotion::Unset, Emotion::Unset));
    // The accessory is read from both faces, but the emotion only from the first: in the second,
    // _E_ANGRY comes after _ACS3 and is left unset.
    EXPECT_THAT(line.dispCharaAccessory, ElementsAre(2, 3, -1, -1));
    // The empty place between the two commas counts, which puts DOWN in the third slot.
    EXPECT_THAT(line.action, ElementsAre(Motion::NearLeftKeep, Motion::None, Motion::Down, Motion::None));
    // Unlike an unknown name, an unknown item takes no slot, so ITEM_KEY moves up to the first.
    EXPECT_THAT(line.itemImg, ElementsAre(18, noKey, noKey, noKey));
    EXPECT_EQ(std::tie(line.talkChara, line.talkCharaFace, line.talkCharaFaceIcon, line.talkCharaAccessory),
              std::tuple(3, 5, Emotion::Impact, 1));
    EXPECT_EQ(std::tie(line.bg, line.bgm, line.se, line.scene, line.setFlag, line.breakFlag),
              std::tuple(11, 0, 16, 14, 19, 20));
    EXPECT_EQ(std::tie(line.text, line.addTime, line.time, line.stopTime, line.area, line.textId, line.reflash),
              std::tuple("上\n下", 15, 8021230, 2.75f, 6, 12, true));
    EXPECT_EQ(std::tie(line.fontSize, line.effect, line.bgEffect, line.fontScreen, line.visibleWindow),
              std::tuple(FontSize::Large, ScreenEffect::BlueFlash, BackgroundFade::LongBlack, FontScreen::White,
                         WindowChange::Hide));
    // Each record starts afresh: the two names of the first one are gone. The area with a stray
    // mark is not recognised and stays at -1.
    EXPECT_THAT(script[1].names, ElementsAre(9, noKey, noKey, noKey));
    EXPECT_EQ(script[1].area, -1);
}

TEST_F(Reader, LinesAreCutAndMatchedAsTheFormatSays) {
    // The texts with * and { are passed over, and the earlier "a" stands.
    EXPECT_EQ(textsOf("$TEXT:a | $TEXT:b*c | $TEXT:{d | $END:"), "a");
    EXPECT_EQ(read("$TEXT:x $BG:BG_PARK | $END:")[0].bg, keyNumber("BG_PARK"));
    // Set directly, because writeFile() would add a closing line break. Of the two records only
    // the first comes out, the one whose $END has a break after it.
    files.overlay["text/a.txt"] = "\n$TEXT:夢\n$END:\n$TEXT:x\r\n$END:";
    const Script script = readFile();
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0].text, "夢");
}

TEST_F(Reader, BlocksAreReadWhenTheirConditionHolds) {
    Util::setReleasePlayerCharacter(UnitId::Sota, true);
    Util::setReleasePlayerCharacter(UnitId::Ren, true);
    // Leaves an empty entry in the party, so the conditions are worked out over a list with a gap
    // in it.
    env().playerCharacters.back().reset();
    env().scenarioFlags = {"a"};
    env().clearCount = 1;
    // `kind` is the name that the closing tag uses. It differs from the opening one for the _OR
    // forms, which are closed by EXISTFLAG_END or NONEFLAG_END.
    struct Case {
        const char* start;
        const char* kind;
        bool isRead;
    };
    // EXISTCHARA wants everyone named to have joined, EXISTCHARACTERS at least one. That is why
    // the unknown "nobody" passes the first and fails the second: nothing is left to check.
    // NONECHARA wants all of them missing, NONECHARACTERS at least one, and with only FLG_A set
    // NONEFLAG_OR holds for A and B together but not for A alone.
    for (const auto [start, kind, isRead] : {
             Case{"EXISTCHARA:SOTA,REN", "EXISTCHARA", true},
             Case{"EXISTCHARA:SOTA,KOKONE", "EXISTCHARA", false},
             Case{"EXISTCHARA:nobody", "EXISTCHARA", true},
             Case{"NONECHARA:YUKI,YONA", "NONECHARA", true},
             Case{"NONECHARA:YUKI,REN", "NONECHARA", false},
             Case{"EXISTCHARACTERS:YUKI,REN", "EXISTCHARACTERS", true},
             Case{"EXISTCHARACTERS:nobody", "EXISTCHARACTERS", false},
             Case{"NONECHARACTERS:SOTA,YUKI", "NONECHARACTERS", true},
             Case{"NONECHARACTERS:SOTA,REN", "NONECHARACTERS", false},
             Case{"EXISTFLAG:FLG_A", "EXISTFLAG", true},
             Case{"EXISTFLAG:UNKNOWN", "EXISTFLAG", false},
             Case{"EXISTFLAG_OR:FLG_B,FLG_A", "EXISTFLAG", true},
             Case{"NONEFLAG:FLG_A", "NONEFLAG", false},
             Case{"NONEFLAG_OR:FLG_A,FLG_B", "NONEFLAG", true},
             Case{"NONEFLAG_OR:FLG_A", "NONEFLAG", false},
             Case{"CLEARCOUNT:1", "CLEARCOUNT", true},
             Case{"CLEARCOUNT:2", "CLEARCOUNT", false},
             Case{"ALREADY_JOIN_MEMBER:", "ALREADY_JOIN_MEMBER", true},
         }) {
        EXPECT_EQ(textsOf(fmt::format("${} | $TEXT:in | $END: | ${}_END: | $TEXT:out | $END:", start, kind)),
                  isRead ? "inout" : "out")
            << start;
    }
    env().scenarioFlags.insert("ren");
    // The flag now turns this condition off, and since the block is never closed, the skipping
    // runs to the end of the script.
    EXPECT_EQ(textsOf("$ALREADY_JOIN_MEMBER: | $TEXT:in | $END:"), "");
    // A skipped block still counts the blocks of its own kind inside it. The first EXISTFLAG_END
    // closes the inner one, so the text after it is skipped too, and only the second ends the
    // outer one.
    EXPECT_EQ(textsOf("$EXISTFLAG:FLG_B | $EXISTFLAG:FLG_A | $NONECHARA:SOTA | $NONECHARA_END: | $EXISTFLAG_END: | "
                      "$TEXT:still skipped | $END: | $EXISTFLAG_END: | $TEXT:out | $END:"),
              "out");
}

TEST_F(Reader, EachAnswerLeadsOnToTheNextChoice) {
    constexpr const char* script =
        "$INIT_FLAG:FLG_A | $SELECT1_START: | $TEXT:too early | $END: | $SELECT1_END: | "
        "$TEXT:? | $CHOICE:one,two | $END: | "
        "$SELECT1_START: | $TEXT:1 | $END: | $SELECT1_END: | $SELECT2_START: | $TEXT:2 | $END: | $SELECT2_END: | "
        "$TEXT:! | $CHOICE:a,b,c,d,e | $END: | $SELECT4_START: | $TEXT:4 | $END: | $SELECT4_END: | $TEXT:. | $END:";
    env().scenarioFlags = {"a"};
    // Answer 2 skips the first branch and reads the second, then reading stops at the next choice,
    // which has no answer yet.
    EXPECT_EQ(textsOf(script, {2}), "?2!");
    EXPECT_EQ(textsOf(script, {1, 4}), "?1!4.");
    EXPECT_EQ(read(script, {2}).front().choiceCount, 0);
    // Five options are written, but a line holds four at most. The answered choice at the front
    // offers none any more.
    EXPECT_EQ(read(script, {2}).back().choiceCount, 4);
    EXPECT_TRUE(env().scenarioFlags.contains("a"));
    // Comes last because it changes the flags: $INIT_FLAG clears its flag when the script is read
    // without answers, and leaves it alone in the reads above that had some.
    EXPECT_EQ(textsOf(script), "?");
    EXPECT_FALSE(env().scenarioFlags.contains("a"));
}

TEST_F(Reader, IncludesAreSplicedInButNeverInsideThemselves) {
    // This file includes both its includer and itself, and neither is followed. The ban covers
    // only files that are still being read: FILE_B comes twice in a row from outside and is read
    // both times, which gives "abbc".
    writeFile("text/b.txt", "$TEXT:b | $END: | $FILELOAD:FILE_A | $FILELOAD:FILE_B");
    EXPECT_EQ(textsOf("$TEXT:a | $END: | $FILELOAD:FILE_B | $FILELOAD:UNKNOWN | $FILELOAD:FILE_B | $TEXT:c | $END:"),
              "abbc");
}

TEST_F(Reader, AScriptThatCannotBeReadIsNamedInTheLogAndTheRestGoesOn) {
    files.overlay["text/b.txt"] = std::nullopt;
    EXPECT_EQ(textsOf("$TEXT:a | $END: | $FILELOAD:FILE_B | $TEXT:c | $END:"), "ac");
    files.overlay["text/a.txt"] = std::nullopt;
    // Calls readFile(), since read() would write the file anew and make it readable again.
    EXPECT_TRUE(readFile().empty());
    EXPECT_THAT(shell.warnings,
                ElementsAre("cannot read the script \"text/b.txt\"", "cannot read the script \"text/a.txt\""));
}

TEST_F(Reader, FaultsAreReportedToDevelopersOnly) {
    // The line with only a wide space draws no report. Three jumps and an unknown motion fill all
    // four slots, so the one jump after them overflows.
    constexpr const char* faulty =
        "　 | prose | $CHARANAME:WHO | $DISPCHARA:WHO | $DISPFACE:WHO | $MOTION:JUMP,JUMP,JUMP,? | $MOTION:JUMP | "
        "$EFFECT:? | $BGEFFECT:? | $BG:WHO | $END: | $EXISTFLAG:FLG_A";
    read(faulty);
    EXPECT_TRUE(reports().empty());
    env().debugMode = true;
    read(faulty);
    ASSERT_THAT(reports(), ElementsAre("syntax error", "tag error", "NAME_ target error", "DISP_ target error",
                                       "FACE_ target error", "MOTION_ error", "slot overflow", "EFFECT_ error",
                                       "BGEFFECT_ error", "warning"));
    const auto& [title, text] = shell.messages.front();
    EXPECT_EQ(text, "!warning_line 2prose");
}

TEST_F(Reader, RecordsBeyondTheBufferAreDropped) {
    // The lone $END makes an empty record at index 0, so the number in each text is its index. Of
    // 400 records the first 350 fit, and the last one kept is "349".
    std::string script = "$END:";
    for (int line = 1; line < 400; ++line) script += fmt::format(" | $TEXT:{} | $END:", line);
    const Script lines = read(script);
    ASSERT_EQ(lines.size(), 350u);
    EXPECT_EQ(lines.back().text, "349");
}

TEST_F(Reader, NoiseNeitherCrashesNorHangs) {
    const std::vector<std::string> pieces{"\n$END:",
                                          "\n$CHOICE:",
                                          "\n$SELECT2_START:",
                                          "\n$SELECT1_END:",
                                          "\n$FILELOAD:FILE_A\n",
                                          "\n$DISPFACE:",
                                          "\n$ITEM:",
                                          "\n$TIME:",
                                          "\n$STOPTIME:",
                                          "\n$MOTION:",
                                          "\n$CHARANAME:",
                                          "_ACS",
                                          "99999999999",
                                          ",",
                                          "ITEM_KEY,",
                                          "\r\n",
                                          "\n$NONEFLAG_END:",
                                          "-"};
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 noise(7);
    for (int round = 0; round < 60; ++round) {
        std::string bytes;
        while (bytes.size() < 4000) {
            // About half of the picks are pieces of real syntax, which lead the reader deep into
            // its tag handling. The others are single bytes from 1 to 255, never zero.
            bytes +=
                noise() % 2 ? pieces[noise() % pieces.size()] : std::string(1, static_cast<char>(noise() % 255 + 1));
        }
        files.overlay["text/a.txt"] = bytes;
        EXPECT_LE(readFile(std::vector<int>(round % 11, 2)).size(), 350u);
    }
}

TEST_F(Reader, TheStoreForgetsTheLastScriptAndGuardsItsEdges) {
    StoryData& script = *StoryData::GetInstance();
    writeStory(1,
               "$CHARANAME:NAME_SOTA,NAME_BLANK,NONE,NAME_KAKERU | $TALKFACE:FACE_NORMAL_ACS2 | $STOPTIME:1.9 | $END:");
    script.setTextData(1, nullptr);
    // The blank name and NONE are left out, and the separator stands only between the names that
    // remain.
    EXPECT_EQ(script.getCharacterName(0), "蒼太 & 翔");
    // The reader keeps fractions, but this getter cuts them off: 1.9 becomes 1.
    EXPECT_EQ(script.getDataStopTime(0), 1);
    script.setTextData(2, nullptr);
    // Story 2 has only a text, so the accessory 2 of the script before must be gone.
    EXPECT_EQ(script.getDataTalkCharaAccesory(0), -1);
    // The lines run from 0 to 349. One step outside at either end gives 0 or an empty name.
    for (const int outside : {-1, 350, 352}) {
        EXPECT_EQ(script.getChoice(outside), 0);
        EXPECT_EQ(script.getDataBG(outside), 0);
        EXPECT_EQ(script.getCharacterName(outside), "");
    }
    script.setTextData(502, &noChoices);
    EXPECT_TRUE(script.checkEnd(0));
}

}  // namespace
