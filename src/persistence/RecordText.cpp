#include "persistence/RecordText.h"

#include <fmt/core.h>

std::string AppendStr(std::string_view key, int i) {
    return fmt::format("{}_{}", key, i);
}

std::string countKey(std::string_view key) {
    return fmt::format("{}_cn", key);
}

void RecordWriter::text(std::string_view key, std::string_view value) {
    append(key, fmt::format("\"{}\"", value));
}

void RecordWriter::AppendJson(std::string_view key, std::int32_t value) {
    append(key, std::to_string(value));
}

void RecordWriter::append(std::string_view key, std::string_view literal) {
    body_ += fmt::format("{}\"{}\":{}", body_.empty() ? "" : ",", key, literal);
}
