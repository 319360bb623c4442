#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"

// A record is one flat JSON object. The writer and the reader have the same operations, so that one list of fields
// serves for both.

/// The key of an element: "key_3".
std::string AppendStr(std::string_view key, int i);
/// The key under which a list says how long it is.
std::string countKey(std::string_view key);

class RecordWriter {
public:
    /// Any number, flag or enumerator, as its low 32 bits or its whole part.
    template <class T>
    void number(std::string_view key, const T& value, int /*fallback*/ = 0) {
        AppendJson(key, static_cast<std::int32_t>(static_cast<std::int64_t>(value)));
    }
    /// Multiplied in single precision and cut: in double precision half of all values would drop at each save.
    void fraction(std::string_view key, float value, float scale, int /*fallback*/) { number(key, value * scale); }
    void exactFlag(std::string_view key, bool value) { number(key, value); }
    /// Written as it is, so it must hold no quote, backslash or control character.
    void text(std::string_view key, std::string_view value);

    /// Calls `element(index, value)` for each, then writes the count, unless there is none and none is asked for.
    template <class Container, class Element>
    void list(std::string_view countName, const Container& values, Element element, bool countAlways = false) {
        int index = 0;
        for (const auto& value : values) element(index++, value);
        if (index > 0 || countAlways) number(countName, index);
    }

    std::string finished() const { return '{' + body_ + '}'; }

private:
    void AppendJson(std::string_view key, std::int32_t value);
    void append(std::string_view key, std::string_view literal);

    std::string body_;
};

/// A member that is missing or of the wrong kind reads as its fallback.
class RecordReader {
public:
    explicit RecordReader(engine::JsonObject record) : record_(std::move(record)) {}

    int integer(std::string_view key, int fallback = 0) const { return record_.integer(key).value_or(fallback); }

    template <class T>
    void number(std::string_view key, T& value, int fallback = 0) const {
        value = static_cast<T>(integer(key, fallback));
    }
    void fraction(std::string_view key, float& value, float scale, int fallback) const {
        value = static_cast<float>(integer(key, fallback)) / scale;
    }
    /// True only for 1.
    void exactFlag(std::string_view key, bool& value) const { value = integer(key) == 1; }
    void text(std::string_view key, std::string& value) const { value = record_.text(key).value_or(""); }

    template <class Container, class Element>
    void list(std::string_view countName, Container& values, Element element, bool /*countAlways*/ = false) const {
        values.clear();
        // No list is longer than the record, whatever its count claims.
        const int count = std::min(integer(countName), record_.memberCount());
        for (int index = 0; index < count; ++index) {
            auto value = blankEntry<Container>();
            element(index, value);
            values.insert(values.end(), value);
        }
    }

private:
    template <class Container>
    static auto blankEntry() {
        if constexpr (requires { typename Container::mapped_type; }) {
            return std::pair<typename Container::key_type, typename Container::mapped_type>{};
        } else {
            return typename Container::value_type{};
        }
    }

    engine::JsonObject record_;
};
