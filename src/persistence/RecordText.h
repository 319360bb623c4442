#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"

// A record is one flat JSON object. The writer and the reader have the same operations, so that one list of fields
// serves for both, and every number in it names the values that its field can take.

/// The key of an element: "key_3".
std::string AppendStr(std::string_view key, int i);
/// The key under which a list says how long it is.
std::string countKey(std::string_view key);

/// The stored values that a field can take: `lowest`, then every `step` up to `highest`.
struct Range {
    std::int32_t lowest = 0;
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::int32_t step = 1;
    /// A value outside makes the whole record damaged, where the nearest one would make up a different game.
    bool refuse = false;

    constexpr bool holds(std::int64_t value) const {
        return value >= lowest && value <= highest && (value - lowest) % step == 0;
    }
    /// The value that it can take nearest to this one, the lower of two at the same distance.
    constexpr std::int32_t nearest(std::int64_t value) const {
        const std::int64_t inside = std::clamp<std::int64_t>(value, lowest, highest);
        const std::int64_t below = inside - (inside - lowest) % step;
        return static_cast<std::int32_t>(below + step <= highest && 2 * (inside - below) > step ? below + step : below);
    }
};

inline constexpr Range flagRange{0, 1};
/// What a text may hold. The game's own are a few dozen bytes.
inline constexpr std::size_t longestText = 1024;

/// An element to read into, or to learn the names of a list's members from.
template <class Container>
auto blankEntry() {
    if constexpr (requires { typename Container::mapped_type; }) {
        return std::pair<typename Container::key_type, typename Container::mapped_type>{};
    } else {
        return typename Container::value_type{};
    }
}

class RecordWriter {
public:
    /// Any number, flag or enumerator, as its low 32 bits or its whole part.
    template <class T>
    void number(std::string_view key, const T& value, Range /*range*/, int /*fallback*/ = 0) {
        AppendJson(key, static_cast<std::int32_t>(static_cast<std::int64_t>(value)));
    }
    /// Multiplied in single precision and cut: in double precision half of all values would drop at each save.
    void fraction(std::string_view key, float value, float scale, Range range, int /*fallback*/) {
        number(key, value * scale, range);
    }
    void exactFlag(std::string_view key, bool value) { number(key, value, flagRange); }
    /// Escaped as JSON, which the reader undoes.
    void text(std::string_view key, std::string_view value);

    /// Calls `element(index, value)` for each, then writes the count, unless there is none and none is asked for.
    template <class Container, class Element>
    void list(std::string_view countName, const Container& values, Range /*count*/, Element element,
              bool countAlways = false) {
        int index = 0;
        for (const auto& value : values) element(index++, value);
        if (index > 0 || countAlways) number(countName, index, Range{});
        // An empty list writes nothing, but its members are still the game's own.
        if (index == 0) {
            auto blank = blankEntry<Container>();
            namesOnly_ = true;
            element(0, blank);
            namesOnly_ = false;
        }
        families_.insert(family(countName));
    }

    std::string finished() const { return '{' + body_ + '}'; }
    /// The record, with the members of the replaced one that no field of this version of the game could have
    /// written, so that what a later version added outlives a save by this one.
    std::string finishedKeeping(std::string_view replaced) const;

private:
    /// The name without the numbers of elements and the count of a list: "p_sk" for "p_sk_2_1", "it" for "it_cn".
    static std::string family(std::string_view key);

    void AppendJson(std::string_view key, std::int32_t value);
    void append(std::string_view key, std::string_view literal);

    std::string body_;
    std::set<std::string, std::less<>> families_;
    bool namesOnly_ = false;
};

/// A member that is missing or of the wrong kind reads as its fallback, and a number outside its range as the nearest
/// one inside. An element of a list that is missing, or outside its range, is left out of the list.
class RecordReader {
public:
    explicit RecordReader(engine::JsonObject record) : record_(std::move(record)) {}

    /// Unchecked, for the loads that test a value themselves.
    int integer(std::string_view key, int fallback = 0) const { return record_.integer(key).value_or(fallback); }

    template <class T>
    void number(std::string_view key, T& value, Range range, int fallback = 0) const {
        value = static_cast<T>(checked(key, range, fallback));
    }
    void fraction(std::string_view key, float& value, float scale, Range range, int fallback) const {
        value = static_cast<float>(checked(key, range, fallback)) / scale;
    }
    /// True only for 1.
    void exactFlag(std::string_view key, bool& value) const { value = integer(key) == 1; }
    void text(std::string_view key, std::string& value) const;

    template <class Container, class Element>
    void list(std::string_view countName, Container& values, Range count, Element element,
              bool /*countAlways*/ = false) const {
        values.clear();
        // No list is longer than the record, whatever its count claims.
        const int length = std::min(checked(countName, count, 0), record_.memberCount());
        for (int index = 0; index < length; ++index) {
            auto value = blankEntry<Container>();
            inElement_ = elementSound_ = true;
            element(index, value);
            inElement_ = false;
            if (elementSound_) values.insert(values.end(), value);
        }
    }

    /// A value that the record cannot hold was found in a field that refuses one.
    bool damaged() const { return damaged_; }

private:
    std::int32_t checked(std::string_view key, Range range, int fallback) const;
    /// A missing member, or one outside its range.
    void fault(bool refuse) const;

    engine::JsonObject record_;
    mutable bool inElement_ = false;
    mutable bool elementSound_ = true;
    mutable bool damaged_ = false;
};
