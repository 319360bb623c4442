#include "catalog/InitDefine.h"

#include <map>
#include <vector>

#include "engine/Services.h"

namespace InitDefine {
namespace {

std::map<std::string, int, std::less<>> DefinesKeySeq;
std::vector<std::string> DefinesSeqVal;

void define(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    const bool isComment = line.find_first_of("{*") != line.npos;
    if (isComment || colon == line.npos) return;
    DefinesKeySeq[std::string(line.substr(0, colon))] = static_cast<int>(DefinesSeqVal.size());
    DefinesSeqVal.emplace_back(line.substr(colon + 1));
}

void FileRead() {
    const std::string file = engine::services().files.read("text/Define.txt").value_or("");
    std::string_view rest = std::string_view(file).substr(0, file.find('\0'));
    for (std::size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
        define(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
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
