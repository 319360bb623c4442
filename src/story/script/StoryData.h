#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "story/outings/AreaMenu.h"
#include "story/script/TalkData.h"

/// The scenario store: the line records of the script being played, read from a file or built in code.
/// An accessor given a line outside the buffer answers zero, false or an empty text, and leaves `out` alone.
class StoryData {
public:
    using sTalkData = ::sTalkData;
    static constexpr int capacity = 350;

    /// The store of the story player. It outlives the story screen, so that an area menu survives a visit to another
    /// screen; nothing in it is read before a build has written it.
    static StoryData* GetInstance();

    /// Builds a story's script up to its first choice without an answer. `choiceAnswers` may be null.
    void setTextData(int storyId, const ChoiceAnswers* choiceAnswers);
    /// Reads a script file into the records from `startIndex` on, and gives the index after its last closed record.
    int FileOpen(std::string_view path, const ChoiceAnswers* choiceAnswers, int startIndex);

    int getNowTalkData() const { return currentStoryId_; }
    int lineCount() const { return lineCount_; }
    bool checkEnd(int index) const { return index >= lineCount_; }
    bool builtInScript() const { return builtInScript_; }
    /// An area menu is up and has no answer yet.
    bool awaitingMapChoice() const { return awaitingMapChoice_; }
    const AreaMenu& areaMenu() const { return areaMenu_; }
    /// The game record's clock after each line played. It tells a record that was only looked at on another screen
    /// from one loaded from a save.
    void notePlayedUntil(std::time_t clock) { playedUntil_ = clock; }

    std::string getDataText(int index) const { return field(index, &sTalkData::text); }
    /// The speakers' names, joined with " & ".
    std::string getCharacterName(int index) const;
    FontSize getDataFontSize(int index) const { return field(index, &sTalkData::fontSize); }
    FontScreen getDataFontScreen(int index) const { return field(index, &sTalkData::fontScreen); }
    WindowChange getDataVisibleWindow(int index) const { return field(index, &sTalkData::visibleWindow); }
    /// In whole seconds.
    int getDataStopTime(int index) const { return static_cast<int>(field(index, &sTalkData::stopTime)); }
    int getTextId(int index) const { return field(index, &sTalkData::textId); }
    bool getRefresh(int index) const { return field(index, &sTalkData::refresh); }
    int getChoice(int index) const { return field(index, &sTalkData::choiceCount); }
    /// Leaves `out` alone on a line that is no choice point.
    void getChoiceText(int index, Slots<std::string>& out) const;

    int getDataBG(int index) const { return field(index, &sTalkData::bg); }
    BackgroundFade getDataBGEffect(int index) const { return field(index, &sTalkData::bgEffect); }
    ScreenEffect getEffect(int index) const { return field(index, &sTalkData::effect); }
    int getDataScene(int index) const { return field(index, &sTalkData::scene); }
    int getDataBGM(int index) const { return field(index, &sTalkData::bgm); }
    int getDataSE(int index) const { return field(index, &sTalkData::se); }
    int getDataFile(int index) const { return field(index, &sTalkData::file); }

    void getDataDispChara(int index, Slots<int>& out) const { copy(index, &sTalkData::dispChara, out); }
    void getDataDispCharaFace(int index, Slots<int>& out) const { copy(index, &sTalkData::dispCharaFace, out); }
    void getDataDispCharaFaceIcon(int index, Slots<Emotion>& out) const {
        copy(index, &sTalkData::dispCharaFaceIcon, out);
    }
    void getDataDispCharaAccessory(int index, Slots<int>& out) const {
        copy(index, &sTalkData::dispCharaAccessory, out);
    }
    void getDataAction(int index, Slots<Motion>& out) const { copy(index, &sTalkData::action, out); }
    void getDataItemImg(int index, Slots<int>& out) const { copy(index, &sTalkData::itemImg, out); }
    int getDataTalkChara(int index) const { return field(index, &sTalkData::talkChara); }
    int getDataTalkCharaFace(int index) const { return field(index, &sTalkData::talkCharaFace); }
    Emotion getDataTalkCharaFaceIcon(int index) const { return field(index, &sTalkData::talkCharaFaceIcon); }
    int getDataTalkCharaAccessory(int index) const { return field(index, &sTalkData::talkCharaAccessory); }

    int getAddTime(int index) const { return field(index, &sTalkData::addTime); }
    int getTime(int index) const { return field(index, &sTalkData::time); }
    int getDataArea(int index) const { return field(index, &sTalkData::area); }
    int getAddSearchRate(int index) const { return field(index, &sTalkData::addSearchRate); }
    int getDataSetFlag(int index) const { return field(index, &sTalkData::setFlag); }
    int getDataBreakFlag(int index) const { return field(index, &sTalkData::breakFlag); }

private:
    static bool inRange(int index) { return index >= 0 && index < capacity; }

    template <class T>
    T field(int index, T sTalkData::*member) const {
        return inRange(index) ? lines_[index].*member : T{};
    }
    template <class T>
    void copy(int index, T sTalkData::*member, T& out) const {
        if (inRange(index)) out = lines_[index].*member;
    }

    Script buildInCode(int storyId, const ChoiceAnswers* choiceAnswers);

    std::array<sTalkData, capacity> lines_;
    int lineCount_ = 0;
    int currentStoryId_ = -1;
    bool builtInScript_ = false;
    bool awaitingMapChoice_ = false;
    AreaMenu areaMenu_;
    std::time_t playedUntil_ = 0;
};
