#pragma once

#include <functional>

#include "story/plot/StoryClock.h"
#include "story/script/StoryData.h"

/// The player's place in the story, and all that a line does to the game record. It draws nothing.
/// The place is mirrored in the game record line by line, so the screen can be left at any moment.
class ScriptCursor {
public:
    enum class Step {
        None,  ///< That line has been run already.
        NextLine,
        NewScript,  ///< The script ran out, and this is the first line of what follows.
        LeftScene,  ///< The script ran out, and another screen follows.
    };

    /// `onScriptLoaded` hears of every script that the plot puts into the store.
    ScriptCursor(StoryData& store, std::function<void()> onScriptLoaded);

    /// Loads the script that the game record asks for, and stands before its first line or, when resuming, before the
    /// line that was left.
    void enter();
    /// When free time is already over on arrival, loads the way home instead and says so.
    bool turnBackIfLate();
    Step advance();
    /// Takes label `label`, from 1, of the present choice. The next `advance` follows the answer.
    void answer(int label);

    /// Applies the present line's time, flags and area, and notes the place. The minutes of a resumed line have
    /// passed already.
    void applyLine();
    /// Sets the present line's read mark. True when it was not set before; lines without marks are never new.
    bool markRead();
    /// Adds the line's exploration gain, by day and once. True when this completes the area.
    bool explore();

    int line() const { return lineIndex_; }
    int scriptId() const { return scriptId_; }
    /// Where a skip jump must stop: the next line is a full-screen text, or the one `ahead` is a choice or the end.
    bool CheckText(int ahead) const;

private:
    static constexpr int noLine = -99;

    void SceneSelecter(bool atEnd);
    void rewind();
    void forgetAnswers();

    StoryData& storyData_;
    std::function<void()> onScriptLoaded_;
    StoryClock clock_;
    ChoiceAnswers choiceAnswers_ = noChoices;
    int scriptId_ = -1;
    int lineIndex_ = -1;
    int shownLineIndex_ = noLine;
    bool reparsePending_ = false;
};
