/*
 * Reads every story script under many states of the game and collects what a player would see go
 * wrong: missing files, missing glyphs and texts too large for their window. ScriptCheck owns the
 * running game, the line buffer and the list of faults. Scripts from files go through check and
 * readFrom, scripts built in code through checkScript, and both end in checkLine; loose texts only
 * have their rows measured. The faults are printed together at the end, so one run shows them all.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "catalog/InitDefine.h"
#include "catalog/ShopContents.h"
#include "catalog/SkillData.h"
#include "catalog/TalkContentsData.h"
#include "catalog/TextLines.h"
#include "engine/BitmapFont.h"
#include "menus/help/HelpPages.h"
#include "menus/status/SheetLines.h"
#include "playtest/Commands.h"
#include "playtest/Rows.h"
#include "state/Heroes.h"
#include "story/outings/AreaActions.h"
#include "story/outings/Encounters.h"
#include "story/outings/GoingHome.h"
#include "story/outings/QuizEvent.h"
#include "story/player/TextWindow.h"
#include "story/script/ScriptReader.h"
#include "story/script/StoryKeys.h"
#include "support/TestGame.h"
#include "toolkit/Labels.h"
#include "toolkit/Popups.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

using namespace std::string_view_literals;

/// Where a text is shown, and how wide a row of it may be, in the font's own units before the label's scale.
struct Window {
    std::string_view name;
    float room;
};

const Window storyWindow{"the story window", TextWindow::wrapWidth};

class ScriptCheck {
public:
    // A set, because the same fault turns up in many readings of one script and should be listed
    // once.
    std::set<std::string> faults;
    int readings = 0;

    /// The reader reports faults only to a developer.
    ScriptCheck() : game_({.settings = {.debug = true}}) { Util::addWholeParty(); }

    TestGame& game() { return game_; }

    /// Reads a script for every company that the player can be in: bit n stands for hero n + 1.
    void check(int storyId) {
        // There are 19 companies, each read with and without an earlier clear and with and without
        // all flags, so a script without choices is read 76 times. For example, latecomers 5 gives
        // 0x0F | 0x50 = 0x5F, which is heroes 1 to 4, 5 and 7.
        constexpr unsigned firstFour = 0x0F;
        path_ = TalkContentsData::getStoryPath(storyId);
        if (!game_.files.exists(path_)) return report("is missing");
        std::vector<unsigned> companies{0x00, 0x01, 0x03};
        for (unsigned latecomers = 0; latecomers < 16; ++latecomers) companies.push_back(firstFour | latecomers << 4U);
        for (const unsigned company : companies) {
            // Sets every hero anew for each company, so nobody stays released from the company
            // before.
            for (const auto& hero : pGameEnv->playerCharacters)
                hero->released = (company >> (hero->characterId - 1) & 1U) != 0;
            for (const bool veteran : {false, true}) {
                pGameEnv->clearCount = veteran ? 2 : 0;
                for (const bool flagged : {false, true}) {
                    pGameEnv->scenarioFlags = flagged ? allFlags() : std::set<std::string>{};
                    readFrom(noChoices, 0);
                }
            }
        }
    }

private:
    static std::set<std::string> allFlags() {
        std::set<std::string> flags;
        // The first empty name ends the list, so the keys must run from 1 without a gap.
        for (int key = 1; !InitDefine::getDataForSeq(key).empty(); ++key) flags.insert(InitDefine::getDataForSeq(key));
        return flags;
    }

    // Puts path_ in front, so path_ must be set before anything is checked.
    void report(std::string_view fault) { faults.insert(fmt::format("{}: {}", path_, fault)); }

    // Follows every branch, depth first. The first reading has no answers; when its last line
    // offers labels, the script is read again once for each, with that answer filled in at
    // position `answered`. A script that ends in one choice of two labels thus takes three
    // readings. The answers are passed by value, so a deeper branch cannot change those of its
    // parent.
    void readFrom(ChoiceAnswers answers, int answered) {
        ++readings;
        // All readings share this one buffer, so the lines of the last one are wiped first.
        std::ranges::fill(lines_, sTalkData{});
        const int count = readScript(path_, &answers, lines_, 0);
        // Taking the messages out leaves the list empty, so each is charged to the script that
        // caused it and not to the next one as well.
        for (const auto& message : std::exchange(game_.shell.messages, {})) report(message.text);
        // Also guards script.back() below, which needs at least one line.
        if (count == 0 || count >= StoryData::capacity) return report("is empty or too long");

        const std::span script = std::span(lines_).first(count);
        for (const sTalkData& line : script) checkLine(line);
        // Copied out before the loop, since `script` only looks into lines_, and the first
        // recursive call overwrites that.
        const int labels = script.back().choiceCount;
        for (int label = 1; label <= labels; ++label) {
            answers.at(answered) = label;
            readFrom(answers, answered + 1);
        }
    }

    void checkLine(const sTalkData& line) {
        // The files are checked before the text is looked up, so a known text with new pictures
        // still has those pictures checked.
        for (const int key : {line.bg, line.bgm, line.se, line.scene}) checkFile(keyText(key));
        checkPortrait(line.talkChara, line.talkCharaFace, line.talkCharaAccessory);
        for (int slot = 0; slot < slotCount; ++slot) {
            checkFile(keyText(line.itemImg[slot]));
            checkPortrait(line.dispChara[slot], line.dispCharaFace[slot], line.dispCharaAccessory[slot]);
        }
        // Most readings of a script repeat the same lines, and laying out a label for each again
        // would tell nothing new.
        if (!checkedTexts_.insert(line.text).second) return;
        checkGlyphs(line.text);
        for (const std::string& label : line.choiceText) checkGlyphs(label);
        for (const int name : line.names) checkGlyphs(keyText(name));

        Label label(mainFont, line.text);
        const bool inWindow = line.fontScreen == FontScreen::None;
        // Text outside the window gets no wrap width, so its own line breaks alone must keep it
        // within the whole layout.
        label.setWrapWidth(inWindow ? TextWindow::wrapWidth : 0);
        label.setScale(inWindow ? TextWindow::scaleOf(line.fontSize) : 0.75f);
        const Size room = inWindow ? TextWindow::room : LayoutSize;
        if (label.boundingBox().width > room.width || label.boundingBox().height > room.height)
            report("overflows: " + line.text);
        if (inWindow) checkRows(storyWindow, line.text);
    }

public:
    /// The rows of a text as the window shows them.
    void checkRows(const Window& window, std::string_view text) {
        // Looks at single rows, while the label's bounding box in checkLine judges the text as a
        // whole.
        if (const std::optional<std::string> fault = rowFault(text, window.room))
            faults.insert(fmt::format("{}: {}: {}", window.name, *fault, text));
    }

    /// A script built in code, read as the player reads it.
    void checkScript(std::string_view name, const Script& script) {
        path_ = name;
        for (const sTalkData& line : script) checkLine(line);
    }

private:
    void checkPortrait(int chara, int face, int accessory) {
        // A face's file is named by the two key texts joined, so a face without a character names
        // no file; 0 stands for none.
        if (chara > 0 && face > 0) checkFile(keyText(chara) + keyText(face));
        if (chara > 0 && accessory > 0) checkFile(fmt::format("{}accessory{}.png", keyText(chara), accessory));
    }

    void checkFile(const std::string& file) {
        // The order matters: the insert lets each file be looked up once, so a missing file is
        // reported only for the first script that names it.
        if (!file.empty() && checkedFiles_.insert(file).second && !game_.files.exists(file)) report("lacks " + file);
    }

    void checkGlyphs(std::string_view text) {
        for (const char32_t character : decodeUtf8(text)) {
            // A line break is never drawn and so needs no glyph.
            if (character == '\n' || runtime().font(mainFont).glyph(character)) continue;
            report(fmt::format("no glyph for U+{:04X}", static_cast<unsigned>(character)));
        }
    }

    TestGame game_;
    std::string path_;
    Script lines_{StoryData::capacity};
    std::set<std::string> checkedTexts_;
    std::set<std::string> checkedFiles_;
};

/// The texts that reach a window from the code rather than from the scripts.
void checkWindows(ScriptCheck& check) {
    // The label's scale turns the room of each window into the font's units.
    const Window popup{"a message window", Util::popupTextWidth};
    // The margins are taken off first and the rest is divided by the scale: the tutorial window
    // below has 600 - 25 - 20 = 555, which at a scale of 0.75 makes 740 font units.
    const Window sheet{"the character sheet", (LayoutSize.width - 10 - 15) / 0.75f};
    const Window tutorial{"a tutorial window", (600 - 25 - 20) / 0.75f};
    const Window shop{"the shop", (LayoutSize.width - 35 - 50) / 0.75f};

    // The index counts from the first action of the day or of the night, and the number of day
    // actions serves for both tables.
    for (int action = 0; action < ActionId::FirstByNight - ActionId::FirstByDay; ++action) {
        for (const auto of : {&dayAction, &nightAction}) {
            for (const Narration& line : of(action).narration) check.checkRows(storyWindow, line.text);
        }
    }
    for (int story = StoryId::FirstQuiz; story <= StoryId::LastQuiz; ++story)
        check.checkScript("a quiz", getQuizStory(story, noChoices));
    for (const EncounterRequest kind : {EncounterRequest::Ordinary, EncounterRequest::Special}) {
        for (int answer = 0; answer <= 2; ++answer) {
            ChoiceAnswers answers = noChoices;
            answers.front() = answer;
            check.checkScript("an encounter", getFreeBattleStory(answers, kind));
        }
    }
    for (const Script& script : {BackHomeDayEnd(), BackHomeRealWorld(), BackHomeDreamWorld()})
        check.checkScript("the way home", script);

    for (int skill = 0; skill < 200; ++skill) {
        // Ids without a skill are passed over, so gaps in the numbering do no harm.
        if (SkillData::getType(skill) != SkillType::Undefined) check.checkRows(sheet, SkillData::getDescription(skill));
    }
    for (const auto& hero : pGameEnv->playerCharacters) {
        for (const SheetLine& line : sheetLinesOf(*hero)) check.checkRows(sheet, line.help);
        for (const std::string_view text : hero->unitTexts) check.checkRows(sheet, text);
    }
    for (const std::string_view page : Util::tutorialTexts()) check.checkRows(tutorial, page);
    for (const ShopRow& row : shopContents()) {
        check.checkRows(shop, row.description);
        check.checkRows(popup, Util::breakBetweenWords(fmt::format("[{}]", row.name), Util::popupTextWidth));
    }
    for (int index = 0; index <= lastHelpPage; ++index) {
        for (const HelpPage::Row& row : helpPage(index).rows) {
            // Built anew for each row, because a row that starts further right has less room.
            const Window help{"how to play", (LayoutSize.width - 10 - static_cast<float>(row.left)) / 0.6f};
            check.checkRows(help, row.text);
        }
    }
}

}  // namespace

std::string checkContent() {
    ScriptCheck check;
    int scripts = 0;
    for (int row = 0; row < TalkContentsData::rowCount; ++row) {
        const int story = TalkContentsData::getStoryNum(row);
        // Rows of the table without a story number are not scripts and are not counted either.
        if (story < 1) continue;
        guarded(check.game(), [&] { check.check(story); });
        ++scripts;
    }
    guarded(check.game(), [&] { checkWindows(check); });
    // Printed before fail throws, since the failure itself carries only their number.
    for (const std::string& fault : check.faults) fmt::print("{}\n", fault);
    if (!check.faults.empty()) fail(check.game(), fmt::format("{} faults in the texts", check.faults.size()));
    return fmt::format("content: {} scripts in {} readings, no faults", scripts, check.readings);
}
