/*
 * Chooses and makes one move at a time from what the game shows. Each act answers an open window
 * first, otherwise does what the current scene calls for, and then lets watch check that the game
 * still progresses and that its sounds exist. The diary, which the caller owns, carries saves,
 * loads and battles over to the next launch, while the other fields last as long as the robot. The
 * save screen and the story both rely on wantsToSave, so that the robot enters, saves once and
 * leaves.
 */
#include "playtest/Robot.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "persistence/ConfigDataManager.h"
#include "playtest/Commands.h"
#include "playtest/FreeTime.h"
#include "playtest/Rows.h"
#include "story/GameStory.h"
#include "story/outings/QuizBank.h"
#include "story/script/StoryKinds.h"
#include "story/town/GameStoryMap.h"
#include "toolkit/Popups.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"

using namespace engine;

namespace {

/// The long credits and the longest duels take less than this.
constexpr int patience = 120 * framesPerSecond;
// These points are in the layout's coordinates and go through inLayout before a tap, so they hold
// for any window size.
constexpr Vec2 firstSlot{400, 500};
constexpr Vec2 autosave{400, 80};
constexpr Vec2 textWindow{400, 120};
/// A tap here closes a tutorial's window.
constexpr Vec2 besideTutorial{600, 300};

/// Changes whenever the game moves on.
std::string stateOfPlay() {
    const GameEnv_t& env = *pGameEnv;
    // The summed health of the enemies lets a hit within a turn count as progress. Empty places
    // add nothing.
    long health = 0;
    for (const auto& monster : env.enemyCharacters) health += monster ? monster->Hp : 0;
    return fmt::format("{} {} {} {} {} {}", static_cast<int>(env.sceneId), env.storyId, env.storyTextIndex,
                       env.worldTime, env.battleTurn, health);
}

// Returns a reference into the given choices, so it must not outlive them.
const Choice& chooseInStory(std::span<const Choice> choices) {
    const int story = pGameEnv->storyId;
    if (StoryData::GetInstance()->awaitingMapChoice()) return chooseInAreaMenu(choices);
    if (story == StoryId::SpecialEncounter) return choices.back();
    if (story == StoryId::Encounter) return choices.front();
    if (story >= StoryId::FirstQuiz && story <= StoryId::LastQuiz) {
        // The first result still open is the question being asked: after two answers its index is
        // 2. Quiz answers count from 1, so an answer of 3 picks choices[2].
        const auto asked = std::ranges::find(pGameEnv->choiceResults, noChoice) - pGameEnv->choiceResults.begin();
        return choices[getQuiz(story - StoryId::FirstQuiz, pGameEnv->quizRotation, static_cast<int>(asked)).answer - 1];
    }
    const auto liberation = std::ranges::find(choices, "夢を解放する", &Choice::label);
    // Without that label, the pick changes with each cleared game: with 3 choices, a clearCount of
    // 4 picks index 1.
    if (liberation == choices.end()) return choices[pGameEnv->clearCount % choices.size()];
    // The label may be there without being an answer that can be given; then the first real answer
    // is taken.
    return liberation->kind == Choice::Kind::Answer ? *liberation
                                                    : *std::ranges::find(choices, Choice::Kind::Answer, &Choice::kind);
}

}  // namespace

void Robot::act() {
    guarded(game_, [this] { nextMove(); });
}

void Robot::nextMove() {
    const int frame = game_.frame();
    if (!runtime().inTransition() && !answerWindows()) {
        const SceneId scene = pGameEnv->sceneId;
        // The exchange stands first so that lastScene_ is updated in every scene. It is not
        // reached while a window is open, so answerWindows still finds the scene noted before the
        // window.
        const bool battleBegins = std::exchange(lastScene_, scene) != scene && scene == SceneId::Battle;
        // A battle resumed from the autosave is not counted again. The flag is cleared only when a
        // battle begins, so it survives the title and the load screen.
        if (battleBegins && !std::exchange(diary_.resumesBattle, false)) ++diary_.battles;
        switch (scene) {
        case SceneId::Splash:
        case SceneId::GameOver:
        case SceneId::StaffRoll: break;
        case SceneId::Title: onTitle(); break;
        case SceneId::Load: onLoadScreen(); break;
        case SceneId::Save: onSaveScreen(); break;
        case SceneId::GameStoryMap: walkInTown(); break;
        case SceneId::Battle:
        case SceneId::DemoBattle: battle_.act(); break;
        case SceneId::GameStory:
            if (auto* story = Screen::current<GameStory>()) readStory(*story);
            break;
        default: leaveMenu();
        }
    }
    // A move that let no frame pass, such as waiting in a transition, would otherwise keep the
    // caller's loop on the same frame forever.
    if (game_.frame() == frame) game_.step();
    watch();
}

void Robot::playOn(int steps) {
    // The goal is fixed at the start and counts changes of state, not frames or acts.
    for (const long goal = changes_ + steps; changes_ < goal && !runtime().quitRequested();) act();
}

void Robot::watch() {
    if (std::string state = stateOfPlay(); state != lastState_) {
        lastState_ = std::move(state);
        lastChange_ = game_.frame();
        ++changes_;
    }
    if (game_.frame() - lastChange_ > patience) fail(game_, "the game stands still");
    if (!game_.shell.warnings.empty()) fail(game_, game_.shell.warnings.front());

    std::vector<std::string> sounds = game_.audio.takeEffects();
    sounds.push_back(game_.audio.music());
    for (const std::string& sound : sounds) {
        // The insert comes before the lookup, so each name is looked up only the first time it is
        // heard.
        if (!sound.empty() && soundsChecked_.insert(sound).second && !game_.files.exists(sound))
            fail(game_, "no " + sound);
    }
}

bool Robot::tapButton(std::string_view picture) {
    const Button* button = game_.button(picture);
    if (button) game_.tap(*button);
    return button != nullptr;
}

void Robot::checkMessage() {
    const engine::Node* window = currentScene().child(PopupLayerTag);
    // Without a popup layer the loop runs over an empty span.
    for (const auto& node : window ? window->children() : std::span<const std::shared_ptr<engine::Node>>{}) {
        const auto* label = dynamic_cast<const engine::Label*>(node.get());
        if (!label || !messagesChecked_.insert(label->text()).second) continue;
        if (const std::optional<std::string> fault = rowFault(label->text(), Util::popupTextWidth))
            fail(game_, fmt::format("a message window {}: {}", *fault, label->text()));
    }
}

bool Robot::answerWindows() {
    if (Screen::popupOpen()) {
        checkMessage();
        // At the title, and where the way back to the title is offered, the robot refuses, as a
        // yes would end its game.
        const bool declines = pGameEnv->sceneId == SceneId::Title || game_.shows("タイトルへ");
        // The diary is updated only after a yes or no button was tapped. A plain message, or a
        // window whose buttons are not there yet, ends here.
        if (tapButton("pop_ok.png") || !tapButton(declines ? "pop_no.png" : "pop_yes.png")) return true;
        if (lastScene_ == SceneId::Save) {
            diary_.savedAtStory = pGameEnv->storyId;
            diary_.loadsOfThatSave = 0;
            diary_.startsOver = false;
        } else if (lastScene_ == SceneId::Load) {
            ++diary_.loads;
            // Loads of the autosave count in the total but not against the save in the first slot.
            if (!diary_.resumesBattle) ++diary_.loadsOfThatSave;
        }
        return true;
    }
    if (!Util::isTutorialOpen()) return false;
    game_.tap(game_.inLayout(besideTutorial));
    return true;
}

void Robot::onTitle() {
    // Messages may appear during this wait, so they are checked after it and left to a later act.
    game_.wait(1.5f);
    if (Screen::popupOpen() || !pGameEnv->pendingMessages.empty()) return;
    const bool continues = ConfigDataManager::hasRecord(0) && !diary_.startsOver;
    tapButton(continues ? "title_menu_continue.png" : "title_menu_start.png");
}

void Robot::onLoadScreen() {
    if (!ConfigDataManager::hasRecord(0)) return game_.pressBack();
    game_.tap(game_.inLayout(diary_.resumesBattle ? autosave : firstSlot));
}

/// Before each battle of the main story, and before each night's free time.
bool Robot::wantsToSave() const {
    const GameEnv_t& env = *pGameEnv;
    // Of every four stories the first two qualify: 8 and 9 do, 10 and 11 do not. Past LastDream
    // each one does, up to LastBattle.
    const bool worthIt =
        env.storyId <= StoryId::LastBattle && (env.storyId % 4 <= 1 || env.storyId > StoryId::LastDream);
    return env.storySituation == StorySituation::Scenario && worthIt && env.storyId != diary_.savedAtStory &&
           !env.replayMode;
}

void Robot::onSaveScreen() {
    // Once the save is noted in savedAtStory this is false, and the robot leaves the screen.
    if (!wantsToSave()) return game_.pressBack();
    game_.tap(game_.inLayout(firstSlot));
}

void Robot::readStory(GameStory& story) {
    diary_.storiesRead.insert(story.scriptId());
    // The overlays are closed first, since they lie over the text and its choices.
    if (story.mode() == StoryInputMode::Options) {
        tapButton("btn_back_game.png");
    } else if (story.mode() == StoryInputMode::Backlog) {
        tapShown(game_, game_.sprite("close_button.png"), "the backlog's close button");
    } else if (story.awaitsChoice()) {
        // Like a player, it reads the whole question first.
        if (story.lineComplete()) game_.tap(*chooseInStory(story.choices()).button);
    } else if (story.awaitsTap()) {
        if (wantsToSave()) tapButton("menu_save.png");
        // Checked again because the tap on the save button may already have left the story; the
        // text tap would then land on another screen.
        if (pGameEnv->sceneId == SceneId::GameStory) game_.tap(game_.inLayout(textWindow));
    }
}

void Robot::walkInTown() {
    const auto* town = Screen::current<GameStoryMap>();
    if (!town || town->moveState() == MapMoveState::Walking) return;
    if (town->moveState() == MapMoveState::TimeOver) return game_.tap(game_.inLayout(textWindow));
    const Area area = wantedArea();
    const auto pin = std::ranges::find(town->pins(), area, &TownPin::area);
    // A missing pin is passed on as null, which tapShown reports as a failure.
    tapShown(game_, pin == town->pins().end() ? nullptr : pin->pin,
             fmt::format("the pin of area {}", static_cast<int>(area)));
}

void Robot::leaveMenu() {
    // A window over the page, such as the status page's item list, hides the page's back button until it is closed.
    if (const engine::Sprite* close = game_.sprite("close_button.png")) return game_.tap(*close);
    if (!tapButton("back_button.png")) game_.pressBack();
}
