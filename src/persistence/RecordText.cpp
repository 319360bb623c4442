/*
 * Builds a record as a string of JSON members and reads it back with checks. The writer notes the
 * family of each key it is given, and by these decides which members of a replaced record to carry
 * over.
 */
#include "persistence/RecordText.h"

#include <fmt/core.h>

#include <algorithm>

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
    // Noted even when only names are wanted, so that old elements of a list that is now empty are
    // not carried over.
    families_.insert(family(key));
    if (!namesOnly_) body_ += fmt::format("{}{}:{}", body_.empty() ? "" : ",", engine::quoted(key), literal);
}

std::string RecordWriter::family(std::string_view key) {
    constexpr std::string_view count = "_cn";
    std::string name;
    for (std::size_t start = 0; start <= key.size();) {
        const std::size_t end = std::min(key.find('_', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        const bool number = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        if (!number) name += fmt::format("{}{}", name.empty() ? "" : "_", part);
        start = end + 1;
    }
    // Plain keys are cut too, "te_cn" to "te"; old and new names still match, since both pass
    // through here.
    if (name.ends_with(count) && name.size() > count.size()) name.resize(name.size() - count.size());
    return name;
}

std::string RecordWriter::finishedKeeping(std::string_view replaced) const {
    const auto record = engine::JsonObject::parse(replaced);
    if (!record) return finished();
    std::string body = body_;
    for (const auto& [name, literal] : record->literals()) {
        // Goes by family, so an old "p_l_4" is dropped once any hero's level is written. The
        // literal includes its key.
        if (!families_.contains(family(name))) body += fmt::format("{}{}", body.empty() ? "" : ",", literal);
    }
    return '{' + body + '}';
}

std::int32_t RecordReader::checked(std::string_view key, Range range, int fallback) const {
    const auto stored = record_.integer(key);
    // A missing value is a fault but is never refused.
    if (!stored || !range.holds(*stored)) fault(stored && range.refuse);
    return range.nearest(stored.value_or(fallback));
}

void RecordReader::text(std::string_view key, std::string& value) const {
    const auto stored = record_.text(key);
    const bool usable = stored && stored->size() <= longestText;
    if (!usable) fault(false);
    // A text that is too long reads as empty, not shortened.
    value = usable ? *stored : std::string();
}

void RecordReader::fault(bool refuse) const {
    if (inElement_) {
        // Inside a list even a refused value costs only its element.
        elementSound_ = false;
    } else if (refuse) {
        damaged_ = true;
    }
}
