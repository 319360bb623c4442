/*
 * Fills one fixed buffer with the records of a story and hands them out by index. `setTextData`
 * clears the buffer, takes the script from its file or, where the catalogue has no path, from
 * `buildInCode`, and last passes the backgrounds through `backdropNow`. Each such call builds the
 * story anew from the answers given, so nothing of an earlier build is left among the records.
 */
#include "story/script/StoryData.h"

#include <algorithm>
#include <span>

#include "catalog/TalkContentsData.h"
#include "state/Ids.h"
#include "story/outings/Encounters.h"
#include "story/outings/GoingHome.h"
#include "story/outings/QuizEvent.h"
#include "story/outings/Sunsets.h"
#include "story/script/ScriptReader.h"
#include "story/script/StoryKeys.h"

StoryData* StoryData::GetInstance() {
    static StoryData s_story_instance;
    return &s_story_instance;
}

void StoryData::setTextData(int storyId, const ChoiceAnswers* choiceAnswers) {
    currentStoryId_ = storyId;
    lineCount_ = 0;
    builtInScript_ = false;
    awaitingMapChoice_ = false;
    lines_.fill({});

    if (const std::string path = TalkContentsData::getStoryPath(storyId); !path.empty()) {
        FileOpen(path, choiceAnswers, 0);
    } else {
        // At most `capacity` lines may come back, as all of them are moved into the buffer.
        Script script = buildInCode(storyId, choiceAnswers);
        std::ranges::move(script, lines_.begin());
        lineCount_ = static_cast<int>(script.size());
        builtInScript_ = lineCount_ > 0;
    }
    // The scripts of free time are written for daylight, and the sun goes down while they are played.
    for (sTalkData& line : std::span(lines_).first(lineCount_)) line.bg = backdropNow(line.bg);
}

// Does not clear the buffer: records before `startIndex` stay and are included in the new count.
int StoryData::FileOpen(std::string_view path, const ChoiceAnswers* choiceAnswers, int startIndex) {
    lineCount_ = readScript(path, choiceAnswers, lines_, startIndex);
    return lineCount_;
}

Script StoryData::buildInCode(int storyId, const ChoiceAnswers* choiceAnswers) {
    const ChoiceAnswers& answers = choiceAnswers ? *choiceAnswers : noChoices;
    switch (storyId) {
    case StoryId::DayEnd: return BackHomeDayEnd();
    case StoryId::GoHomeByDay: return BackHomeRealWorld();
    case StoryId::GoHomeByNight: return BackHomeDreamWorld();
    case StoryId::Encounter: return getFreeBattleStory(answers, EncounterRequest::Ordinary);
    case StoryId::SpecialEncounter: return getFreeBattleStory(answers, EncounterRequest::Special);
    default: break;
    }
    if (storyId >= StoryId::FirstQuiz && storyId <= StoryId::LastQuiz) return getQuizStory(storyId, answers);
    // Null ends here instead of counting as unanswered, so a call without answers never puts up an
    // area menu.
    if (!choiceAnswers) return {};

    // A record loaded from a save made in another run of the game would take its answer from a menu that it never
    // showed: another action's narration, find or story. It is asked again.
    const int answer = areaMenu_.drewFor(storyId, playedUntil_) ? answers.front() : noChoice;
    Script arrival = areaMenu_.arrivalScript(storyId, answer);
    awaitingMapChoice_ = !arrival.empty() && answer == noChoice;
    return arrival;
}

// Keys without text are passed over before the separator is added, so an empty slot between two
// names still gives a single " & ".
std::string StoryData::getCharacterName(int index) const {
    std::string joined;
    for (const int key : field(index, &sTalkData::names)) {
        const std::string name = keyText(key);
        if (name.empty()) continue;
        if (!joined.empty()) joined += " & ";
        joined += name;
    }
    return joined;
}

// `getChoice` gives 0 outside the buffer, so the direct access needs no range check of its own.
void StoryData::getChoiceText(int index, Slots<std::string>& out) const {
    if (getChoice(index) > 0) out = lines_[index].choiceText;
}
