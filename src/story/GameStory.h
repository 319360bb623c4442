#pragma once

#include "story/player/Backdrop.h"
#include "story/player/ChoiceMenu.h"
#include "story/player/FullScreenText.h"
#include "story/player/ItemShelf.h"
#include "story/player/PortraitStage.h"
#include "story/player/StoryMenuBar.h"
#include "story/player/TalkFace.h"
#include "story/player/TextWindow.h"
#include "story/plot/ScriptCursor.h"
#include "toolkit/Screen.h"

class ClockWidget;
class ExplorationPanel;

enum class StoryInputMode { Normal, Auto, Skip, Backlog, Options, Choice };

/// The story player: plays one script after another, line by line, until the plot asks for another screen.
/// The cursor knows the place and its effects on the game; this class shows each line and takes the player's input.
class GameStory : public Screen {
public:
    GameStory();

    StoryInputMode mode() const { return mode_; }
    int scriptId() const { return cursor_.scriptId(); }
    int lineIndex() const { return cursor_.line(); }
    const std::string& lineText() const { return window_.lineText(); }
    bool lineComplete() const { return window_.lineComplete(); }
    /// Whether a tap would now complete the line, pass it or dismiss a full-screen text.
    bool awaitsTap() const;
    /// Whether a tap on one of the `choices` would now be taken.
    bool awaitsChoice() const;
    std::span<const Choice> choices() const { return choices_.choices(); }

private:
    void initShow() override;
    void InitTransitionFinish() override;
    void FrameMove() override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Runs the next line; a `fast` one, in a skip jump, does only what lasts. True when the story screen is over.
    bool NextText(bool fast = false);
    void playSounds(int line, bool fast) const;
    void showPictures(int line, bool opening);
    void restoreBackgroundAndMusic();
    void showClock();
    void takeChoice(const Choice& choice);

    bool inTimedLine() const;
    bool runsByItself() const { return mode_ == StoryInputMode::Auto || mode_ == StoryInputMode::Skip; }
    void setMode(StoryInputMode mode);

    void menuClicked(StoryMenuBar::Command command);
    void MenuAutoClicked();
    void MenuSkipClicked();
    void MenuOptionClicked();
    void MenuBackLogClicked();
    void PopupSkipYes();
    void openOverlay(StoryInputMode mode, const std::shared_ptr<engine::Node>& overlay, int tag);
    void closeOverlay();
    void restTalkScene();

    StoryData& storyData_ = *StoryData::GetInstance();
    ScriptCursor cursor_;

    engine::Node& stage_;
    engine::Node& talkLayer_;
    Backdrop backdrop_;
    FullScreenText fullScreenText_;
    PortraitStage portraits_{stage_};
    TextWindow window_{talkLayer_};
    TalkFace talkFace_{talkLayer_};
    ItemShelf items_{talkLayer_};
    ChoiceMenu choices_{talkLayer_};
    StoryMenuBar menuBar_;
    ClockWidget& clock_;
    ExplorationPanel& exploration_;

    StoryInputMode mode_ = StoryInputMode::Normal;
    StoryInputMode savedMode_ = StoryInputMode::Normal;  ///< Under the backlog or the options.
    /// No line has been shown since the screen was entered.
    bool opening_ = true;
    int skipPressCount_ = 0;
    int difficultyPressCount_ = 0;
};
