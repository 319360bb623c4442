/*
 * Loads a text file of KEY:value lines into three tables that give a key its number, and a number
 * its value or key. SetData resets the tables and reads the file through define, line by line; the
 * getters then only look things up. A key's number is its index in both vectors, which therefore
 * have to grow together. A damaged file is reported, and what could be read stays in use.
 */
#include "catalog/InitDefine.h"

#include <fmt/core.h>

#include <map>
#include <vector>

#include "catalog/TextLines.h"
#include "engine/BitmapFont.h"
#include "engine/Services.h"

namespace InitDefine {
namespace {

// std::less<> lets getSeqForKey search with a string_view without building a string.
std::map<std::string, int, std::less<>> DefinesKeySeq;
std::vector<std::string> DefinesSeqVal;
std::vector<std::string> DefinesSeqKey;

constexpr std::string_view keyFile = "text/Define.txt";

/// False for a line that is neither blank, a comment nor `KEY:value`.
bool define(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (line.empty() || isCommentLine(line)) return true;
    if (colon == line.npos) return false;
    // The number is the vector's size before the value is added, so the first key gets 1, after
    // NONE. A repeated key takes a new number in the map, while its old number keeps its old
    // value.
    DefinesKeySeq[std::string(line.substr(0, colon))] = static_cast<int>(DefinesSeqVal.size());
    // Only the first colon divides: A:b:c has the value b:c.
    DefinesSeqVal.emplace_back(line.substr(colon + 1));
    DefinesSeqKey.emplace_back(line.substr(0, colon));
    return true;
}

/// Without its keys no script finds a backdrop, a figure or a speaker, so the player hears of it as well as the log.
void refuse(std::string_view why) {
    const engine::Services& services = engine::services();
    services.shell.warn(
        fmt::format("the key file \"{}\" {}: backdrops, figures and names will be missing", keyFile, why));
    services.shell.showMessage("ゲームデータ", fmt::format("{} を読み込めませんでした。\n"
                                                           "背景や人物が表示されません。\n"
                                                           "ゲームを入れ直してください。",
                                                           keyFile));
}

/// Keeps what it can of a damaged file.
void FileRead() {
    const std::optional<std::string> file = engine::services().files.read(keyFile);
    if (!file) return refuse("cannot be read");
    int firstFault = 0;
    int faults = 0;
    for (int number = 1; const std::string_view line : splitLines(*file)) {
        if (!define(line) && faults++ == 0) firstFault = number;
        ++number;
    }
    // A size of 1 means that only NONE from SetData is there.
    if (DefinesSeqVal.size() == 1) return refuse(file->empty() ? "is empty" : "is damaged: it defines no key");
    if (engine::decodeUtf8(*file).find(U'\uFFFD') != std::u32string::npos) return refuse("is damaged: it is not text");
    if (faults > 0) {
        const std::string more = faults > 1 ? fmt::format(", nor are {} lines after it", faults - 1) : "";
        engine::services().shell.warn(
            fmt::format("\"{}\", line {}: this is not of the form KEY:value{}", keyFile, firstFault, more));
    }
}

}  // namespace

void SetData() {
    DefinesKeySeq = {{"NONE", none}};
    DefinesSeqVal = {"0"};
    DefinesSeqKey = {"NONE"};
    FileRead();
}

int getSeqForKey(std::string_view key) {
    const auto found = DefinesKeySeq.find(key);
    return found == DefinesKeySeq.end() ? undefinedKey : found->second;
}

std::string getDataForSeq(int number) {
    // undefinedKey is -1 and is caught here too, so the result of a failed key lookup can be
    // passed on and gives an empty string.
    return number >= 0 && number < std::ssize(DefinesSeqVal) ? DefinesSeqVal[number] : "";
}

std::string getKeyForSeq(int number) {
    return number >= 0 && number < std::ssize(DefinesSeqKey) ? DefinesSeqKey[number] : "";
}

}  // namespace InitDefine
