/*
 * Parsing runs on the events of a streaming parser, without building a document tree. `Reader`
 * keeps a depth count and a pending name; `take` stores what arrives at depth 1 and makes the
 * parser stop when a value arrives outside any object. `literals` goes the other way and writes
 * the members out through `quoted`.
 */
#include "engine/Json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

/// Takes the members of the outermost object as they come. Nested values count as members of no usable kind.
class JsonObject::Reader final : public nlohmann::json::json_sax_t {
public:
    JsonObject object;

    // The parser reports non-negative integers as unsigned and negative ones as signed, so both
    // need handling. A number such as 1.0 arrives as a float and is stored without a usable value.
    bool number_integer(number_integer_t value) override { return takeNumber(value); }
    bool number_unsigned(number_unsigned_t value) override { return takeNumber(value); }
    bool string(string_t& value) override { return take(std::move(value)); }
    bool null() override { return take({}); }
    bool boolean(bool) override { return take({}); }
    bool number_float(number_float_t, const string_t&) override { return take({}); }
    bool binary(binary_t&) override { return take({}); }

    bool key(string_t& name) override {
        name_ = std::move(name);
        return true;
    }
    // The outermost object is no member, so it skips `take`. A nested one is stored under its name
    // at once, before its own keys overwrite `name_`: {"a":{"b":1}} yields the single member a.
    bool start_object(std::size_t) override { return (depth_ == 0 || take({})) && nest(+1); }
    bool start_array(std::size_t) override { return take({}) && nest(+1); }
    bool end_object() override { return nest(-1); }
    bool end_array() override { return nest(-1); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool takeNumber(auto value) {
        // A number outside 32 bits, such as 2147483648, keeps its member but loses its value.
        return take(std::in_range<std::int32_t>(value) ? Value(static_cast<std::int32_t>(value)) : Value());
    }

    bool take(Value&& value) {
        // `try_emplace` leaves an existing entry alone, so {"a":null,"a":1} has no integer a.
        if (depth_ == 1) object.members_.try_emplace(std::move(name_), std::move(value));
        return depth_ > 0;
    }

    bool nest(int levels) {
        depth_ += levels;
        return true;
    }

    std::string name_;
    int depth_ = 0;
};

std::string quoted(std::string_view text) {
    // With the default error handler, `dump` would throw on bytes that are not UTF-8.
    std::string literal = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Texts that hold JSON are carried inside tags, which no text may then open or close.
    for (std::size_t at = 0; (at = literal.find('<', at)) != literal.npos;) literal.replace(at, 1, "\\u003c");
    return literal;
}

std::optional<JsonObject> JsonObject::parse(std::string_view text) {
    Reader reader;
    // Anything but white space after the object also fails the parse, and a half-filled reader is
    // then dropped.
    if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.object);
}

// Members come sorted by name, not in the order of the text. Those without a usable value are left
// out, so there can be fewer than `memberCount` says.
std::vector<std::pair<std::string, std::string>> JsonObject::literals() const {
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [name, value] : members_) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            members.emplace_back(name, engine::quoted(name) + ":" + std::to_string(*number));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            members.emplace_back(name, engine::quoted(name) + ":" + engine::quoted(*text));
        }
    }
    return members;
}

template <class T>
std::optional<T> JsonObject::member(std::string_view name) const {
    const auto found = members_.find(name);
    const T* value = found == members_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int32_t> JsonObject::integer(std::string_view name) const {
    return member<std::int32_t>(name);
}

std::optional<std::string> JsonObject::text(std::string_view name) const {
    return member<std::string>(name);
}

}  // namespace engine
