/*
 * Turns the read marks into rows of two hexadecimal digits per byte and back; the zeros that
 * writing trims return because parsing starts from an all-zero table.
 */
#include "persistence/ReadMarks.h"

#include <fmt/core.h>

#include <charconv>
#include <span>

std::string writeReadMarks(const ReadMarks& marks) {
    std::string text;
    for (std::span<const std::uint8_t> row : marks) {
        while (!row.empty() && row.back() == 0) row = row.first(row.size() - 1);
        for (const std::uint8_t word : row) text += fmt::format("{:02x}", word);
        text += ',';
    }
    return text;
}

ReadMarks parseReadMarks(std::string_view text) {
    ReadMarks marks{};
    for (auto& row : marks) {
        const std::size_t comma = text.find(',');
        if (comma == text.npos) break;
        // Counts whole pairs, so an odd last digit is dropped: "0a1," fills one byte.
        for (std::size_t word = 0; word < std::min(comma / 2, row.size()); ++word) {
            std::from_chars(&text[2 * word], &text[2 * word + 2], row[word], 16);
        }
        text.remove_prefix(comma + 1);
    }
    return marks;
}
