#include "persistence/RecordText.h"

#include <fmt/core.h>

std::string AppendStr(std::string_view key, int i) {
    return fmt::format("{}_{}", key, i);
}

std::string countKey(std::string_view key) {
    return fmt::format("{}_cn", key);
}

void RecordWriter::text(std::string_view key, std::string_view value) {
    append(key, engine::quoted(value));
}

void RecordWriter::AppendJson(std::string_view key, std::int32_t value) {
    append(key, std::to_string(value));
}

void RecordWriter::append(std::string_view key, std::string_view literal) {
    body_ += fmt::format("{}{}:{}", body_.empty() ? "" : ",", engine::quoted(key), literal);
}

std::int32_t RecordReader::checked(std::string_view key, Range range, int fallback) const {
    const auto stored = record_.integer(key);
    if (!stored || !range.holds(*stored)) fault(stored && range.refuse);
    return range.nearest(stored.value_or(fallback));
}

void RecordReader::text(std::string_view key, std::string& value) const {
    const auto stored = record_.text(key);
    const bool usable = stored && stored->size() <= longestText;
    if (!usable) fault(false);
    value = usable ? *stored : std::string();
}

void RecordReader::fault(bool refuse) const {
    if (inElement_) {
        elementSound_ = false;
    } else if (refuse) {
        damaged_ = true;
    }
}
