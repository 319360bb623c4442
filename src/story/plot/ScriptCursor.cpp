#include "story/plot/ScriptCursor.h"

#include <algorithm>
#include <utility>

#include "catalog/TalkContentsData.h"
#include "state/GameEnv.h"
#include "story/plot/Exploration.h"
#include "story/plot/PlotMachine.h"
#include "story/script/StoryKeys.h"
#include "story/script/StoryKinds.h"
#include "toolkit/Progress.h"

ScriptCursor::ScriptCursor(StoryData& store, std::function<void()> onScriptLoaded)
    : storyData_(store), onScriptLoaded_(std::move(onScriptLoaded)) {
    storyData_.setTextData(scriptId_, nullptr);
}

void ScriptCursor::enter() {
    GameEnv_t& env = *pGameEnv;
    // The way home is not played again, and its place must not be applied to the story that follows.
    if (env.storySituation == StorySituation::FreeTimeOver) env.resumeStoryText = false;
    if (!env.resumeStoryText) {
        forgetAnswers();
        SceneSelecter(false);
        return;
    }
    // An encounter's battle waits for the end of its script, whose answer asks for it again.
    env.encounterBattleRequest = EncounterRequest::None;
    choiceAnswers_ = env.choiceResults;
    SceneSelecter(false);
    // An area menu that had to be drawn again has no answer yet, whatever the record says.
    if (storyData_.awaitingMapChoice()) forgetAnswers();
    lineIndex_ = std::max(0, std::min(env.storyTextIndex, storyData_.lineCount() - 1)) - 1;
}

bool ScriptCursor::turnBackIfLate() {
    // An action that was begun in time is told to its end, also across a visit to another screen.
    if (!clock_.timeLimitReached() || choiceAnswers_.front() != noChoice) return false;
    if (pGameEnv->sceneId != SceneId::GameStory) return false;
    SceneSelecter(false);
    rewind();
    return true;
}

ScriptCursor::Step ScriptCursor::advance() {
    if (std::exchange(reparsePending_, false)) storyData_.setTextData(scriptId_, &choiceAnswers_);
    if (++lineIndex_ == shownLineIndex_) return Step::None;
    if (!storyData_.checkEnd(lineIndex_)) return Step::NextLine;

    forgetAnswers();
    pGameEnv->menuLocked = false;
    lineIndex_ = 0;
    shownLineIndex_ = noLine;
    SceneSelecter(true);
    return pGameEnv->sceneId == SceneId::GameStory ? Step::NewScript : Step::LeftScene;
}

void ScriptCursor::answer(int label) {
    GameEnv_t& env = *pGameEnv;
    if (const auto open = std::ranges::find(choiceAnswers_, noChoice); open != choiceAnswers_.end()) *open = label;
    env.choiceResults = choiceAnswers_;

    const int storyBefore = env.storyId;
    storyData_.setTextData(scriptId_, &choiceAnswers_);
    if (env.storyId == storyBefore) return;

    // The area menu has led to a story of its own.
    rewind();
    forgetAnswers();
    env.storySituation = StorySituation::Scenario;
    SceneSelecter(false);
}

void ScriptCursor::applyLine() {
    GameEnv_t& env = *pGameEnv;
    const int line = lineIndex_;

    // Route chapters run at half speed, so that several fit one afternoon.
    const int minutes = storyData_.getAddTime(line);
    if (!env.resumeStoryText)
        clock_.SortDate(minutes == 1 && StoryId::isRoute(env.storyId) ? line % 2 : minutes, false);
    clock_.SortDate(storyData_.getTime(line), true);
    storyData_.notePlayedUntil(env.worldTime);

    if (const std::string flag = keyText(storyData_.getDataSetFlag(line)); !flag.empty())
        env.scenarioFlags.insert(flag);
    if (const std::string flag = keyText(storyData_.getDataBreakFlag(line)); !flag.empty())
        env.scenarioFlags.erase(flag);
    if (const int area = storyData_.getDataArea(line); area >= 0) env.areaId = static_cast<Area>(area);

    env.storyTextIndex = line;
    // A death cannot be saved, and ends the game: from its first line nothing is left to lose.
    if (!env.resumeStoryText && !env.replayMode) env.unsavedPlay = !StoryId::isDeath(env.storyId);
    if (const int background = storyData_.getDataBG(line); background != noKey) env.storyBgNumber = background;
    if (const int music = storyData_.getDataBGM(line); music != noKey) env.storyBgmNumber = music;
    reparsePending_ = storyData_.getRefresh(line);
    shownLineIndex_ = line;
}

bool ScriptCursor::markRead() {
    constexpr int marksPerWord = 8;
    auto& marks = pGameEnv->readTextFlags;
    const int story = storyData_.getNowTalkData();
    const int textId = storyData_.getTextId(lineIndex_);
    if (TalkContentsData::getBaseTextId(story) == 0 || story >= std::ssize(marks)) return false;
    if (textId < 0 || textId / marksPerWord >= std::ssize(marks[story])) return false;

    auto& word = marks[story][textId / marksPerWord];
    const auto bit = static_cast<std::uint8_t>(1 << textId % marksPerWord);
    const bool isNew = (word & bit) == 0;
    word |= bit;
    return isNew;
}

bool ScriptCursor::explore() {
    const int gain = storyData_.getAddSearchRate(lineIndex_);
    if (gain <= 0 || pGameEnv->resumeStoryText || !isExploring() || pGameEnv->whichWorld != World::Day) return false;
    return addExploration(pGameEnv->areaId, gain);
}

bool ScriptCursor::CheckText(int ahead) const {
    return storyData_.getDataFontScreen(lineIndex_ + 1) != FontScreen::None ||
           storyData_.checkEnd(lineIndex_ + ahead) || storyData_.getChoice(lineIndex_ + ahead) > 0;
}

void ScriptCursor::SceneSelecter(bool atEnd) {
    const std::optional<int> script = selectScript(atEnd, clock_);
    if (!script) return;
    scriptId_ = *script;
    storyData_.setTextData(scriptId_, &choiceAnswers_);
    // An ending enters the collection only when it has been read to its end.
    Util::InsertPassedStory(scriptId_, !StoryId::isEnding(pGameEnv->storyId), true, true);
    onScriptLoaded_();
}

void ScriptCursor::rewind() {
    lineIndex_ = -1;
    shownLineIndex_ = noLine;
}

void ScriptCursor::forgetAnswers() {
    choiceAnswers_ = noChoices;
    pGameEnv->choiceResults = noChoices;
}
