#pragma once

#include <array>
#include <string_view>

/// The title shows it as a version, and the splash compares it with the server's newest.
inline constexpr int buildNumber = 113;

/// The title's version line, lettered into a picture by the bake: "version 1.13" for build 113.
inline constexpr auto versionLine = [] {
    constexpr std::string_view word = "version ";
    std::array<char, word.size() + 16> line{};
    auto end = std::ranges::copy(word, line.begin()).out;
    const int major = buildNumber / 100, minor = buildNumber % 100;
    std::array<char, 10> digits{};
    int count = 0;
    for (int rest = major; count == 0 || rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    while (count > 0) *end++ = digits[--count];
    *end++ = '.';
    *end++ = static_cast<char>('0' + minor / 10);
    *end = static_cast<char>('0' + minor % 10);
    return line;
}();
