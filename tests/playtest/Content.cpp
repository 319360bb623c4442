#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "catalog/InitDefine.h"
#include "catalog/TalkContentsData.h"
#include "engine/BitmapFont.h"
#include "playtest/Commands.h"
#include "state/Heroes.h"
#include "story/player/TextWindow.h"
#include "story/script/ScriptReader.h"
#include "story/script/StoryKeys.h"
#include "support/TestGame.h"
#include "toolkit/Labels.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

class ScriptCheck {
public:
    std::set<std::string> faults;
    int readings = 0;

    /// The reader reports faults only to a developer.
    ScriptCheck() : game_({.settings = {.debug = true}}) { Util::addWholeParty(); }

    TestGame& game() { return game_; }

    /// Reads a script for every company that the player can be in: bit n stands for hero n + 1.
    void check(int storyId) {
        constexpr unsigned firstFour = 0x0F;
        path_ = TalkContentsData::getStoryPath(storyId);
        if (!game_.files.exists(path_)) return report("is missing");
        std::vector<unsigned> companies{0x00, 0x01, 0x03};
        for (unsigned latecomers = 0; latecomers < 16; ++latecomers) companies.push_back(firstFour | latecomers << 4U);
        for (const unsigned company : companies) {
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
        for (int key = 1; !InitDefine::getDataForSeq(key).empty(); ++key) flags.insert(InitDefine::getDataForSeq(key));
        return flags;
    }

    void report(std::string_view fault) { faults.insert(fmt::format("{}: {}", path_, fault)); }

    void readFrom(ChoiceAnswers answers, int answered) {
        ++readings;
        std::ranges::fill(lines_, sTalkData{});
        const int count = readScript(path_, &answers, lines_, 0);
        for (const auto& message : std::exchange(game_.shell.messages, {})) report(message.text);
        if (count == 0 || count >= StoryData::capacity) return report("is empty or too long");

        const std::span script = std::span(lines_).first(count);
        for (const sTalkData& line : script) checkLine(line);
        const int labels = script.back().choiceCount;
        for (int label = 1; label <= labels; ++label) {
            answers.at(answered) = label;
            readFrom(answers, answered + 1);
        }
    }

    void checkLine(const sTalkData& line) {
        for (const int key : {line.bg, line.bgm, line.se, line.scene}) checkFile(keyText(key));
        checkPortrait(line.talkChara, line.talkCharaFace, line.talkCharaAccessory);
        for (int slot = 0; slot < slotCount; ++slot) {
            checkFile(keyText(line.itemImg[slot]));
            checkPortrait(line.dispChara[slot], line.dispCharaFace[slot], line.dispCharaAccessory[slot]);
        }
        if (!checkedTexts_.insert(line.text).second) return;
        checkGlyphs(line.text);
        for (const std::string& label : line.choiceText) checkGlyphs(label);
        for (const int name : line.names) checkGlyphs(keyText(name));

        Label label(mainFont, line.text);
        const bool inWindow = line.fontScreen == FontScreen::None;
        label.setWrapWidth(inWindow ? TextWindow::wrapWidth : 0);
        label.setScale(inWindow ? TextWindow::scaleOf(line.fontSize) : 0.75f);
        const Size room = inWindow ? TextWindow::room : LayoutSize;
        if (label.boundingBox().width > room.width || label.boundingBox().height > room.height)
            report("overflows: " + line.text);
        // The window breaks a row that is too long at any letter, which splits a word: rows end at the line feeds.
        if (inWindow && label.lineCount() > std::ranges::count(line.text, '\n') + 1)
            report("breaks a row inside a word: " + line.text);
    }

    void checkPortrait(int chara, int face, int accessory) {
        if (chara > 0 && face > 0) checkFile(keyText(chara) + keyText(face));
        if (chara > 0 && accessory > 0) checkFile(fmt::format("{}accessory{}.png", keyText(chara), accessory));
    }

    void checkFile(const std::string& file) {
        if (!file.empty() && checkedFiles_.insert(file).second && !game_.files.exists(file)) report("lacks " + file);
    }

    void checkGlyphs(std::string_view text) {
        for (const char32_t character : decodeUtf8(text)) {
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

}  // namespace

std::string checkContent() {
    ScriptCheck check;
    int scripts = 0;
    for (int row = 0; row < TalkContentsData::rowCount; ++row) {
        const int story = TalkContentsData::getStoryNum(row);
        if (story < 1) continue;
        guarded(check.game(), [&] { check.check(story); });
        ++scripts;
    }
    for (const std::string& fault : check.faults) fmt::print("{}\n", fault);
    if (!check.faults.empty()) fail(check.game(), fmt::format("{} faults in the scripts", check.faults.size()));
    return fmt::format("content: {} scripts in {} readings, no faults", scripts, check.readings);
}
