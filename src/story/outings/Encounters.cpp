/*
 * Builds the night scene in which monsters are sensed, in an ordinary and a special form. Both put
 * one question and then append the lines of the branch that the answer selects. Choosing to fight
 * also leaves a battle request in the game record.
 */
#include "story/outings/Encounters.h"

#include "state/GameEnv.h"
#include "story/outings/SpokenLine.h"

namespace {

using namespace speaker;

// Position of the `fight` text in question(), counted from 1; the two have to change together.
constexpr int answerToFight = 1;

sTalkData question(const char* fight, const char* avoid) {
    return {.text = "どうする？", .choiceCount = 2, .choiceText = {fight, avoid}};
}

Script ordinaryEncounter(bool fights) {
    Script script{{.text = "敵の気配がする"}, question("戦闘に備える", "隠れてやり過ごす")};
    if (fights) {
        script.push_back({.text = "俺たちは戦闘に備えた。"});
    } else {
        script.push_back({.text = "隠れて様子を見ることにした。"});
        // Hiding costs half an hour of game time. Neither fighting nor the special encounter's
        // retreat adds any.
        script.push_back({.text = "……もう大丈夫かな。", .addTime = 30});
        script.push_back({.text = "敵の気配は消え去っているようだ。\n行動を再開しよう。"});
    }
    return script;
}

constexpr SpokenLine foreboding[] = {
    {sotaGrieving, "な、何だろう……。\nなんか、\nとてつもなくヤバイ気配がしないか？"},
    {kanaeGrieving, "確かに何か妙な気配が\n近づいてきてるような気が……。"},
    {kakeruAngry, "オレの野生の勘が言っている！\nヤバイぞこれは！"},
    {yonaGrieving, "階上君の野生の勘はどうでもいいけど、\nとにかく危なさそうだから\n引き返そうよ。"},
};

constexpr SpokenLine standingGround[] = {
    {sotaAngry, "ちょっと待って。\n原因突き止めてからでも\n遅くはないのでは……。"},
    {kakeruAngry, "お、おい向こうに何かいるぞ！？\n"},
    {sotaAngry, "き、気づかれた！向かってくる！！\nか、構えて！！"},
};

Script specialEncounter(bool fights) {
    Script script;
    appendSpoken(script, foreboding);
    script.push_back(question("この場にとどまる！！ ", "引き返す"));
    if (fights) {
        appendSpoken(script, standingGround);
    } else {
        script.push_back({.text = "その場から離れることにした"});
    }
    return script;
}

}  // namespace

Script getFreeBattleStory(const ChoiceAnswers& choices, EncounterRequest kind) {
    // Any answer other than 1 builds the avoiding branch and leaves the request as it was. A
    // rebuild after choosing to fight stores the same kind again.
    const bool fights = choices.front() == answerToFight;
    if (fights) pGameEnv->encounterBattleRequest = kind;
    return kind == EncounterRequest::Special ? specialEncounter(fights) : ordinaryEncounter(fights);
}
