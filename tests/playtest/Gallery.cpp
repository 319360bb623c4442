#include <fmt/format.h>

#include <map>

#include "playtest/Commands.h"
#include "playtest/Gallery.h"
#include "playtest/Gamer.h"
#include "playtest/Moments.h"
#include "state/GameEnv.h"
#include "story/GameStory.h"
#include "units/Character.h"

namespace {

// How many frames into a lively moment its picture is taken again.
constexpr int onceUnderWay = 10;
constexpr int onceSettled = 70;
constexpr engine::Vec2 nextHelpPage{780, 300};
/// Enough of the credits for their first pictures.
constexpr float intoTheCredits = 10;

/// Takes each moment's picture when it first appears, and again while it settles.
class Photographer {
public:
    explicit Photographer(std::string folder) : folder_(std::move(folder)) {}

    void take(TestHost& game, const std::string& name) {
        game.screenshot(fmt::format("{}/{}.png", folder_, name));
        ++framesSeen_[name];
    }

    void watch(TestHost& game) {
        // The robot's taps would sparkle in every picture.
        pGameEnv->tapEffectMode = TapEffectMode::None;
        const std::string moment = momentOf(game);
        if (moment.empty()) return;
        const bool lively = moment.find("duel") != std::string::npos || moment.starts_with("screen");
        const int seen = framesSeen_[moment]++;
        if (seen == 0 || (lively && (seen == onceUnderWay || seen == onceSettled))) take(game, moment);
    }

    std::size_t pictures() const { return framesSeen_.size(); }

private:
    std::string folder_;
    std::map<std::string, int> framesSeen_;
};

void goTo(TestGame& game, SceneId screen) {
    pGameEnv->sceneId = screen;
    if (!game.waitForScene(screen)) fail(game, fmt::format("screen {} does not open", static_cast<int>(screen)));
}

/// A screen is built only when it is entered from another.
void openAfresh(TestGame& game, SceneId screen) {
    goTo(game, screen == SceneId::Collect ? SceneId::Title : SceneId::Collect);
    goTo(game, screen);
}

/// The screen as it opens, and after a tap on each of its buttons that does not leave it.
void visit(TestGame& game, Photographer& photographer, SceneId screen) {
    for (std::size_t index = 0;; ++index) {
        openAfresh(game, screen);
        game.wait(2);
        if (index == 0) photographer.take(game, fmt::format("menu-{}", static_cast<int>(screen)));
        const auto buttons = game.all<engine::Button>();
        if (index >= buttons.size()) return;
        game.tap(*buttons[index]);
        game.wait(1);
        if (pGameEnv->sceneId == screen)
            photographer.take(game, fmt::format("menu-{}-{}", static_cast<int>(screen), index));
    }
}

/// The pages that no button leads to.
void leafThrough(TestGame& game, Photographer& photographer) {
    constexpr int helpPages = 11;
    goTo(game, SceneId::Help);
    for (int page = 2; page <= helpPages; ++page) {
        game.tap(game.inLayout(nextHelpPage));
        game.wait(1);
        photographer.take(game, fmt::format("help-{:02}", page));
    }
    for (const auto& hero : pGameEnv->playerCharacters) {
        hero->released = true;
        openAfresh(game, SceneId::Status);
        tapShown(game, game.label(hero->displayName), hero->displayName);
        game.wait(1);
        photographer.take(game, fmt::format("sheet-{}", hero->characterId));
    }
}

/// The question that the window's close button asks over a story read since the last save.
void askToClose(TestGame& game, Photographer& photographer) {
    pGameEnv->storySituation = StorySituation::Scenario;
    pGameEnv->storyId = StoryId::day(1);
    pGameEnv->resumeStoryText = false;
    goTo(game, SceneId::GameStory);
    if (!game.waitUntil([] { return Screen::current<GameStory>()->awaitsTap(); })) fail(game, "no line to read");
    game.runtime().requestClose();
    game.wait(1);
    photographer.take(game, "story-closing");
    game.tapButton("pop_no.png");
}

}  // namespace

std::string drawGallery(const std::string& folder, engine::Size view, bool battlesOnly) {
    Photographer photographer(folder);
    if (battlesOnly) {
        TestGame game(TestSetup{.view = view});
        drawBattleStates(game, [&](const std::string& name) { photographer.take(game, name); });
        return fmt::format("gallery: {} pictures in {}", photographer.pictures(), folder);
    }
    Gamer player(
        1, Gamer::Play::Assisted, [&](TestHost& game, auto) { photographer.watch(game); }, view);
    player.playThrough();
    TestGame& game = player.game();
    game.wait(intoTheCredits);
    game.afterFrame = nullptr;

    guarded(game, [&] {
        using enum SceneId;
        for (const SceneId screen :
             {Title, Status, Save, Load, Option, Help, Collect, PaymentShop, DebugScene, GameOver}) {
            visit(game, photographer, screen);
        }
        leafThrough(game, photographer);
    });
    TestGame states(TestSetup{.view = view});
    drawBattleStates(states, [&](const std::string& name) { photographer.take(states, name); });
    TestGame closing(TestSetup{.view = view});
    guarded(closing, [&] { askToClose(closing, photographer); });
    return fmt::format("gallery: {} pictures in {}", photographer.pictures(), folder);
}
