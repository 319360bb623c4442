/*
 * Turns a script file into talk records in the caller's buffer. `read` passes each line to
 * `readLine`, which searches the tag tables and calls the matching method: record tags fill the
 * open record, `$END:` moves on to the next, and control tags steer the blocks and branches that
 * decide whether record tags count. An included file is read by a nested reader that goes on at
 * the same index. Answers are used up in the order the choice points are met, so going on after a
 * choice means reading from the start with one more answer.
 */
#include "story/script/ScriptReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "catalog/TextLines.h"
#include "engine/Services.h"
#include "state/GameEnv.h"
#include "story/script/ScriptBlocks.h"
#include "story/script/StoryKeys.h"
#include "story/script/TagValues.h"
#include "toolkit/Overlays.h"

namespace {

using std::string_view;
using TagValues::contains;

// Compares the whole line: a single space, tab or full-width space is blank, but two spaces are
// not blank by this test.
bool isIgnored(string_view line) {
    return line.empty() || line == " " || line == "\t" || line == "　" || isCommentLine(line);
}

template <class T>
void setIfGiven(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

// Turns `noKey` into no value, so that with `setIfGiven` an unknown key leaves the field as it
// was, without a report.
std::optional<int> definedKey(string_view name) {
    const int key = keyNumber(name);
    return key == noKey ? std::nullopt : std::optional(key);
}

/// The reading of one file. An included file gets a reader of its own.
class FileReader {
public:
    // Path, answers and buffer are only referred to and must outlive the reader. Blocks, slot
    // cursors and the count of answers start afresh, for an included file too.
    FileReader(string_view path, const ChoiceAnswers* answers, std::span<sTalkData> lines, int startIndex,
               const FileReader* includer)
        : path_(path), answers_(answers), lines_(lines), index_(startIndex), includer_(includer) {}

    int read();

private:
    struct Tag {
        string_view name;
        void (FileReader::*carryOut)(string_view value);
    };
    static const Tag recordTags[];
    static const Tag controlTags[];

    /// The next free slot of each list in the open record.
    struct SlotCursors {
        int names = 0;
        int characters = 0;
        int faces = 0;
        int motions = 0;
        int items = 0;
    };

    void readLine();
    bool tryTags(std::span<const Tag> tags);
    void report(string_view title, string_view detail) const;
    // A full buffer gives `overflow_`, so the tag methods can write without checking the index.
    sTalkData& record() { return index_ < std::ssize(lines_) ? lines_[index_] : overflow_; }
    std::optional<int> takeSlot(int& cursor, string_view piece) const;
    void fillKeys(Slots<int>& slots, int& cursor, string_view value, string_view errorTitle);

    template <int sTalkData::*field>
    void key(string_view value) {
        setIfGiven(record().*field, definedKey(value));
    }
    template <int sTalkData::*field>
    void integer(string_view value) {
        record().*field = TagValues::integer(value);
    }
    // The search runs over the whole line, not the value alone; a line without a known word leaves
    // the field as it was.
    template <auto field, auto findWord>
    void word(string_view) {
        setIfGiven(record().*field, findWord(line_));
    }
    template <ScriptBlocks::Kind kind, bool (*condition)(string_view)>
    void open(string_view value) {
        blocks_.open(kind, condition(value));
    }
    template <ScriptBlocks::Kind kind>
    void close(string_view) {
        blocks_.close(kind);
    }
    // Compares the label with the last answer used. With answers 2 and 1, tags after the first
    // choice point see 2, so only the second branch is read; after the second they see 1. A count
    // above 0 also means that `answers_` is not null.
    template <int label>
    void openBranch(string_view) {
        blocks_.openBranch(answered_ > 0 && (*answers_)[answered_ - 1] == label);
    }
    void closeBranch(string_view) { blocks_.closeBranch(); }

    void names(string_view value) { fillKeys(record().names, slots_.names, value, "NAME_ target error"); }
    void characters(string_view value) { fillKeys(record().dispChara, slots_.characters, value, "DISP_ target error"); }
    void text(string_view value) { record().text = TagValues::text(value); }
    void stopTime(string_view value) { record().stopTime = TagValues::decimal(value); }
    void area(string_view value) { setIfGiven(record().area, TagValues::area(value)); }
    void refresh(string_view) { record().refresh = true; }
    void faces(string_view value);
    void talkFace(string_view value);
    void motions(string_view value);
    void items(string_view value);
    void effect(string_view);
    void backgroundFade(string_view);
    void choice(string_view value);
    void include(string_view value);
    void initFlags(string_view value);
    void endRecord(string_view);

    string_view path_;
    const ChoiceAnswers* answers_;
    std::span<sTalkData> lines_;
    int index_;
    const FileReader* includer_;

    // A view into the file text held by `read`, valid only during that call.
    string_view line_;
    int lineNumber_ = 0;
    SlotCursors slots_;
    ScriptBlocks blocks_;
    int answered_ = 0;      ///< Choice points passed with an answer.
    bool stopped_ = false;  ///< At a choice point without one.
    sTalkData overflow_;    ///< Takes what no longer fits the buffer.
};

// On a line with several tags the first in these tables wins, wherever it stands.

const FileReader::Tag FileReader::recordTags[] = {
    {"$BG:", &FileReader::key<&sTalkData::bg>},
    {"$CHARANAME:", &FileReader::names},
    {"$DISPCHARA:", &FileReader::characters},
    {"$DISPFACE:", &FileReader::faces},
    {"$TALKCHARA:", &FileReader::key<&sTalkData::talkChara>},
    {"$TALKFACE:", &FileReader::talkFace},
    {"$TEXT:", &FileReader::text},
    {"$FONTSIZE:", &FileReader::word<&sTalkData::fontSize, TagValues::fontSize>},
    {"$MOTION:", &FileReader::motions},
    {"$CHOICE:", &FileReader::choice},
    {"$BGM:", &FileReader::key<&sTalkData::bgm>},
    {"$SE:", &FileReader::key<&sTalkData::se>},
    {"$ADDTIME:", &FileReader::integer<&sTalkData::addTime>},
    {"$TIME:", &FileReader::integer<&sTalkData::time>},
    {"$EFFECT:", &FileReader::effect},
    {"$BGEFFECT:", &FileReader::backgroundFade},
    {"$ITEM:", &FileReader::items},
    {"$FILELOAD:", &FileReader::include},
    {"$SCENE:", &FileReader::key<&sTalkData::scene>},
    {"$FONTSCREEN:", &FileReader::word<&sTalkData::fontScreen, TagValues::fontScreen>},
    {"$VISIBLEWINDOW:", &FileReader::word<&sTalkData::visibleWindow, TagValues::windowChange>},
    {"$SETFLAG:", &FileReader::key<&sTalkData::setFlag>},
    {"$BREAKFLAG:", &FileReader::key<&sTalkData::breakFlag>},
    {"$STOPTIME:", &FileReader::stopTime},
    {"$SETAREA:", &FileReader::area},
    {"$END:", &FileReader::endRecord},
};

using namespace BlockConditions;

/// These act inside skipped blocks too.
const FileReader::Tag FileReader::controlTags[] = {
    {"$SELECT1_START:", &FileReader::openBranch<1>},
    {"$SELECT1_END:", &FileReader::closeBranch},
    {"$SELECT2_START:", &FileReader::openBranch<2>},
    {"$SELECT2_END:", &FileReader::closeBranch},
    {"$SELECT3_START:", &FileReader::openBranch<3>},
    {"$SELECT3_END:", &FileReader::closeBranch},
    {"$SELECT4_START:", &FileReader::openBranch<4>},
    {"$SELECT4_END:", &FileReader::closeBranch},
    {"$EXISTCHARA_END:", &FileReader::close<ScriptBlocks::ExistChara>},
    {"$EXISTCHARA:", &FileReader::open<ScriptBlocks::ExistChara, allJoined>},
    {"$NONECHARA_END:", &FileReader::close<ScriptBlocks::NoneChara>},
    {"$NONECHARA:", &FileReader::open<ScriptBlocks::NoneChara, noneJoined>},
    {"$EXISTFLAG_END:", &FileReader::close<ScriptBlocks::ExistFlag>},
    {"$EXISTFLAG_OR:", &FileReader::open<ScriptBlocks::ExistFlag, anyFlagSet>},
    {"$EXISTFLAG:", &FileReader::open<ScriptBlocks::ExistFlag, flagSet>},
    {"$NONEFLAG_END:", &FileReader::close<ScriptBlocks::NoneFlag>},
    {"$NONEFLAG_OR:", &FileReader::open<ScriptBlocks::NoneFlag, anyFlagClear>},
    {"$NONEFLAG:", &FileReader::open<ScriptBlocks::NoneFlag, flagClear>},
    {"$EXISTCHARACTERS_END:", &FileReader::close<ScriptBlocks::ExistCharacters>},
    {"$EXISTCHARACTERS:", &FileReader::open<ScriptBlocks::ExistCharacters, anyJoined>},
    {"$NONECHARACTERS_END:", &FileReader::close<ScriptBlocks::NoneCharacters>},
    {"$NONECHARACTERS:", &FileReader::open<ScriptBlocks::NoneCharacters, anyMissing>},
    {"$CLEARCOUNT_END:", &FileReader::close<ScriptBlocks::ClearCount>},
    {"$CLEARCOUNT:", &FileReader::open<ScriptBlocks::ClearCount, clearedOften>},
    {"$ID:", &FileReader::integer<&sTalkData::textId>},
    {"$REFRESH:", &FileReader::refresh},
    {"$INIT_FLAG:", &FileReader::initFlags},
    {"$ALREADY_JOIN_MEMBER_END:", &FileReader::close<ScriptBlocks::AlreadyJoinMember>},
    {"$ALREADY_JOIN_MEMBER:", &FileReader::open<ScriptBlocks::AlreadyJoinMember, lateCompanionSettled>},
};

int FileReader::read() {
    const std::optional<std::string> file = engine::services().files.read(path_);
    if (!file) {
        // The story goes on past what it could not read, as the player will see; this says why.
        engine::services().shell.warn(fmt::format("cannot read the script \"{}\"", path_));
        return index_;
    }
    for (const string_view line : splitLines(*file)) {
        line_ = line;
        ++lineNumber_;
        if (!isIgnored(line)) readLine();
    }
    // A choice point is acted on only while nothing is skipped, so a reading that stopped at one
    // has no counter up and draws no warning here.
    for (const string_view warning : blocks_.unclosedWarnings()) Util::MakeSystemErrorDialog("warning", warning, "");
    return index_;
}

// The syntax check comes first, so lines after an unanswered choice point are still checked,
// though not carried out. In a skipped block a record tag finds no match and is passed over
// silently.
void FileReader::readLine() {
    if (!contains(line_, "$") || !contains(line_, ":")) report("syntax error", line_);
    if (stopped_) return;
    if (blocks_.skipping()) {
        tryTags(controlTags);
    } else if (!tryTags(recordTags) && !tryTags(controlTags)) {
        report("tag error", line_);
    }
}

// The value is all that follows the tag on the line. The dollar sign and colon in the names keep
// short tags from matching inside longer ones: `$TIME:` is not found in `$ADDTIME:20`.
bool FileReader::tryTags(std::span<const Tag> tags) {
    for (const auto& [name, carryOut] : tags) {
        if (const std::size_t at = line_.find(name); at != string_view::npos) {
            (this->*carryOut)(line_.substr(at + name.size()));
            return true;
        }
    }
    return false;
}

void FileReader::report(string_view title, string_view detail) const {
    Util::MakeSystemErrorDialog(title, fmt::format("!warning_line {}", lineNumber_), detail);
}

// Once the list is full the cursor stays put. Callers then drop the rest of their line, so an
// overlong line gives one report.
std::optional<int> FileReader::takeSlot(int& cursor, string_view piece) const {
    if (cursor < slotCount) return cursor++;
    report("slot overflow", piece);
    return std::nullopt;
}

// An unknown key is reported but still uses up a slot, so those behind it keep their places. The
// cursor lasts until the record closes: two names on one line and one on the next fill slots 0, 1
// and 2.
void FileReader::fillKeys(Slots<int>& slots, int& cursor, string_view value, string_view errorTitle) {
    for (const string_view piece : TagValues::list(value)) {
        const auto slot = takeSlot(cursor, piece);
        if (!slot) return;
        slots[*slot] = keyNumber(piece);
        if (slots[*slot] == noKey) report(errorTitle, piece);
    }
}

// Face, icon and accessory share one slot. An icon or accessory left out keeps the slot's value,
// while the face is overwritten even by `noKey`.
void FileReader::faces(string_view value) {
    for (const string_view piece : TagValues::list(value)) {
        const auto slot = takeSlot(slots_.faces, piece);
        if (!slot) return;
        const TagValues::Face face = TagValues::face(piece);
        setIfGiven(record().dispCharaFaceIcon[*slot], face.icon);
        setIfGiven(record().dispCharaAccessory[*slot], face.accessory);
        record().dispCharaFace[*slot] = keyNumber(face.key);
        if (record().dispCharaFace[*slot] == noKey) report("FACE_ target error", face.key);
    }
}

// Unlike in `faces`, an unknown face key keeps the old face and is not reported.
void FileReader::talkFace(string_view value) {
    const TagValues::Face face = TagValues::face(value);
    setIfGiven(record().talkCharaFaceIcon, face.icon);
    setIfGiven(record().talkCharaAccessory, face.accessory);
    setIfGiven(record().talkCharaFace, definedKey(face.key));
}

void FileReader::motions(string_view value) {
    for (const string_view piece : TagValues::list(value)) {
        const auto slot = takeSlot(slots_.motions, piece);
        if (!slot) return;
        const auto motion = TagValues::motion(piece);
        setIfGiven(record().action[*slot], motion);
        if (!motion) report("MOTION_ error", piece);
    }
}

void FileReader::items(string_view value) {
    for (const string_view piece : TagValues::list(value)) {
        const auto item = definedKey(piece);
        // Passed over before a slot is taken, so unknown items leave no gap: with the second of
        // three unknown, slots 0 and 1 are filled.
        if (!item) continue;
        const auto slot = takeSlot(slots_.items, piece);
        if (!slot) return;
        record().itemImg[*slot] = *item;
    }
}

void FileReader::effect(string_view) {
    const auto found = TagValues::effect(line_);
    setIfGiven(record().effect, found);
    if (!found) report("EFFECT_ error", line_);
}

void FileReader::backgroundFade(string_view) {
    const auto found = TagValues::backgroundFade(line_);
    setIfGiven(record().bgEffect, found);
    if (!found) report("BGEFFECT_ error", line_);
}

// An answered choice point leaves the record open and `choiceCount` untouched, so the lines of the
// chosen branch go on filling it. Without an answer of 1 or more the record becomes the menu: it
// is closed here, without `$END:`, and the reading stops. Labels beyond `slotCount` are dropped.
void FileReader::choice(string_view value) {
    const auto labels = TagValues::list(value);
    const int count = std::min(static_cast<int>(labels.size()), slotCount);
    std::copy_n(labels.begin(), count, record().choiceText.begin());
    if (answers_ && answered_ < std::ssize(*answers_) && (*answers_)[answered_] >= 1) {
        ++answered_;
        return;
    }
    record().choiceCount = count;
    endRecord({});
    stopped_ = true;
}

// The nested reader starts at the open record, and its index is taken over: from 12, a file that
// closes three records gives 15. Its view of `path` holds because the local outlives the call.
void FileReader::include(string_view value) {
    const std::string path = keyText(keyNumber(value));
    // A file still being read is passed over, as including it again would never end. Only the open
    // chain is compared, so a file may be included twice in a row.
    for (const FileReader* reading = this; reading; reading = reading->includer_) {
        if (reading->path_ == path) return;
    }
    index_ = FileReader(path, answers_, lines_, index_, this).read();
}

// Acts while reading, not when the record is played, so blocks further down already see the flags
// cleared. Once the first choice has an answer the script is being reread, and erasing again would
// lose flags set in between.
void FileReader::initFlags(string_view value) {
    if (answers_ && answers_->front() != noChoice) return;
    for (const string_view flagKey : TagValues::list(value)) pGameEnv->scenarioFlags.erase(flagName(flagKey));
}

// With 350 records, closing the last moves the index from 349 to 350. From then on `record` gives
// `overflow_`, the index stays and each further `$END:` is reported.
void FileReader::endRecord(string_view) {
    slots_ = {};
    if (index_ < std::ssize(lines_)) {
        ++index_;
    } else {
        report("record overflow", line_);
    }
}

}  // namespace

int readScript(std::string_view path, const ChoiceAnswers* answers, std::span<sTalkData> lines, int startIndex) {
    return FileReader(path, answers, lines, startIndex, nullptr).read();
}
