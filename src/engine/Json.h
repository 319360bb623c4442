#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The text as a JSON string literal, quotes included: quotes, backslashes, control characters and "<" are escaped,
/// and bytes that are not UTF-8 become U+FFFD, so that `JsonObject::parse` reads back what was written.
std::string quoted(std::string_view text);

/// One flat JSON object of 32-bit integers and strings. Of two members with one name the first counts.
class JsonObject {
public:
    /// None unless the text is one well-formed object.
    static std::optional<JsonObject> parse(std::string_view text);

    int memberCount() const { return static_cast<int>(members_.size()); }
    /// Each member that holds an integer or a string, as it would stand in an object: "\"name\":value".
    std::vector<std::pair<std::string, std::string>> literals() const;
    /// None when the member is missing or of another kind.
    std::optional<std::int32_t> integer(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;

private:
    class Reader;
    using Value = std::variant<std::monostate, std::int32_t, std::string>;

    template <class T>
    std::optional<T> member(std::string_view name) const;

    std::map<std::string, Value, std::less<>> members_;
};

}  // namespace engine
