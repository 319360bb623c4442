#include "story/outings/QuizEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "story/outings/Arrivals.h"
#include "story/outings/QuizBank.h"
#include "story/outings/QuizIntroductions.h"
#include "story/outings/Sunsets.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Progress.h"

namespace {

constexpr int questionsPerEvent = 5;
constexpr int firstPrize = 5;
/// Reads as "wan wan", which is what a dog says.
constexpr int barkingPrize = 11;

int backgroundOfArea() {
    const AreaArrival* arrival = arrivalIn(pGameEnv->areaId);
    return arrival && arrival->hostsQuiz ? keyNumber(arrival->background) : 0;
}

/// True when all the questions have been answered rightly.
bool askQuestions(Script& script, int set, const ChoiceAnswers& choices) {
    for (int asked = 0; asked < questionsPerEvent; ++asked) {
        const sQuizData quiz = getQuiz(set, pGameEnv->quizRotation, asked);
        script.push_back({.text = fmt::format("【第{}問】\n{}", asked + 1, quiz.question), .choiceCount = slotCount});
        std::ranges::copy(quiz.answers, script.back().choiceText.begin());
        if (choices[asked] == noChoice) return false;

        const bool right = choices[asked] == quiz.answer;
        script.push_back({.text = std::string(right ? quiz.rightReply : quiz.wrongReply),
                          .se = keyNumber(right ? "SE_CORRECT" : "SE_INCORRECT")});
        if (!right) return false;
    }
    return true;
}

void praise(Script& script) {
    const bool lookedAway = std::exchange(pGameEnv->resumedFromBackground, false);
    script.push_back({.text = lookedAway
                                  ? "全問正解じゃ！！\n……途中でネットを調べた匂いがするが、\n今回は目をつぶってやろう。"
                                  : "全問正解じゃ！！\nまさに『ワン』ダフル！！　なんての。"});
}

void payPrize(Script& script, int storyId, int fragments) {
    const std::string key = fmt::format("{}_{}", pGameEnv->playId, storyId);
    if (std::exchange(pGameEnv->lastQuizRewardKey, key) == key) return;
    Util::addPaymentMoney(fragments);
    script.push_back({.text = fmt::format("……コホン。\nなかなか面白かったぞ。\n褒美に『夢の欠片』を{}{}個やろう。",
                                          fragments, fragments == barkingPrize ? "（ワンワン）" : ""),
                      .se = keyNumber("SE_FANFARE")});
}

}  // namespace

Script getQuizStory(int storyId, const ChoiceAnswers& choices) {
    pGameEnv->menuLocked = true;
    const int set = storyId - StoryId::FirstQuiz;
    Script script;
    appendSpoken(script, quizIntroduction(set));
    // The host speaks as the scene opens, so the window is never shown empty. The quiz is met in the day's free time,
    // though it plays as a story of its own, and the sun sets on it as on the place.
    const int place = backgroundOfArea();
    script.front().bg = Util::getWorldTimeHour() >= eveningHour ? sunsetOf(place) : place;
    script.front().bgm = keyNumber("BGM_COMEDY");

    if (askQuestions(script, set, choices)) {
        praise(script);
        payPrize(script, storyId, firstPrize + set);
        script.push_back({.text = "では、いずれまたの機会に！"});
    }
    for (sTalkData& line : script) line.itemImg.front() = keyNumber("ITEM_DOG");
    return script;
}
