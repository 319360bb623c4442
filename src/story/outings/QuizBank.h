#pragma once

#include <array>
#include <string_view>

struct sQuizData {
    std::string_view question;
    std::array<std::string_view, 4> answers;
    int answer = 1;  ///< The right label, from 1.
    std::string_view rightReply = "うむ、正解じゃ！";
    std::string_view wrongReply = "学が足りんのう。もっと精進せい！";
};

inline constexpr int questionsPerSet = 10;

/// The question `offset` places after question `first` of a set, going round within the set.
/// Each quiz event has a set of its own; any other set is blank.
sQuizData getQuiz(int set, int first, int offset);
