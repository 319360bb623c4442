#include "catalog/InitDefine.h"

#include <map>
#include <vector>

#include "catalog/TextLines.h"
#include "engine/Services.h"

namespace InitDefine {
namespace {

std::map<std::string, int, std::less<>> DefinesKeySeq;
std::vector<std::string> DefinesSeqVal;

void define(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (isCommentLine(line) || colon == line.npos) return;
    DefinesKeySeq[std::string(line.substr(0, colon))] = static_cast<int>(DefinesSeqVal.size());
    DefinesSeqVal.emplace_back(line.substr(colon + 1));
}

void FileRead() {
    const std::string file = engine::services().files.read("text/Define.txt").value_or("");
    for (const std::string_view line : splitLines(file)) define(line);
}

}  // namespace

void SetData() {
    DefinesKeySeq = {{"NONE", none}};
    DefinesSeqVal = {"0"};
    FileRead();
}

int getSeqForKey(std::string_view key) {
    const auto found = DefinesKeySeq.find(key);
    return found == DefinesKeySeq.end() ? undefinedKey : found->second;
}

std::string getDataForSeq(int number) {
    return number >= 0 && number < std::ssize(DefinesSeqVal) ? DefinesSeqVal[number] : "";
}

}  // namespace InitDefine
