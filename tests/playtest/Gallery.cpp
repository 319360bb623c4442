#include <fmt/format.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "catalog/SkillData.h"
#include "catalog/TalkContentsData.h"
#include "playtest/Commands.h"
#include "playtest/Gallery.h"
#include "playtest/Gamer.h"
#include "playtest/Moments.h"
#include "state/GameEnv.h"
#include "state/Ids.h"
#include "story/GameStory.h"
#include "units/Character.h"
#include "units/Party.h"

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

/// The staff roll's list of what the game is made with: rising through the long roll, and laid out in the short one.
void rollCredits(TestGame& game, Photographer& photographer) {
    // The long roll's list rises from 32 seconds in, the short one's slides in at 10.
    for (const auto& [story, shots] :
         {std::pair{StoryId::TrueEnding, std::vector<std::pair<float, const char*>>{{40, "credits-long-tools-1"},
                                                                                    {44, "credits-long-tools-2"}}},
          std::pair{StoryId::NormalEnding,
                    std::vector<std::pair<float, const char*>>{{11.5f, "credits-short-tools"}}}}) {
        pGameEnv->storyId = story;
        openAfresh(game, SceneId::StaffRoll);
        float seconds = 0;
        for (const auto& [at, name] : shots) {
            game.wait(at - seconds);
            seconds = at;
            photographer.take(game, name);
        }
    }
}

/// A hero's sheet with a skill's description open: Yoriko's volley, and a kick of Kakeru's over three rows.
void readSkills(TestGame& game, Photographer& photographer) {
    constexpr int yorikosVolley = 108;
    constexpr int kakerusScissors = 44;
    for (const auto& [unit, skill] :
         {std::pair{UnitId::Yoriko, yorikosVolley}, std::pair{UnitId::Kakeru, kakerusScissors}}) {
        Character& hero = *Util::findPlayerCharacter(unit);
        hero.skillIds.front() = skill;
        openAfresh(game, SceneId::Status);
        tapShown(game, game.label(hero.displayName), hero.displayName);
        game.wait(1);
        const std::string_view name = SkillData::getSkillName(skill);
        tapShown(game, game.label(name), name);
        game.wait(1);
        photographer.take(game, fmt::format("sheet-skill-{}", skill));
    }
}

/// A line deep in a script, read up to by tapping through it: the ones whose words were made to agree with the picture.
void readLines(TestGame& game, Photographer& photographer) {
    constexpr int tapsAtMost = 300;
    const auto storyOf = [](std::string_view file) {
        for (int row = 0; row < TalkContentsData::rowCount; ++row) {
            const int story = TalkContentsData::getStoryNum(row);
            if (story > 0 && TalkContentsData::getStoryPath(story).ends_with(file)) return story;
        }
        return 0;
    };
    for (const auto& [file, words, name] : {std::tuple{"RV_Story_prologue.txt", "振り向くと", "line-prologue-goblin"},
                                            std::tuple{"RV_Story_5_night.txt", "提灯が灯って", "line-lanterns"},
                                            std::tuple{"RV_Story_9_night.txt", "夕焼けの残る", "line-night-9"},
                                            std::tuple{"RV_Kanae_Ending.txt", "物音ひとつ", "line-kanae-ending"}}) {
        pGameEnv->storyId = storyOf(file);
        openAfresh(game, SceneId::GameStory);
        for (int tap = 0; tap < tapsAtMost && !game.shows(words); ++tap) {
            game.tapAt(400, 300);
            game.wait(0.4f);
        }
        game.wait(3);
        if (game.shows(words)) photographer.take(game, name);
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

std::string drawGallery(const std::string& folder, engine::Size view, bool battlesOnly, bool menusOnly) {
    Photographer photographer(folder);
    if (menusOnly) {
        TestGame game(TestSetup{.view = view});
        drawMenuStates(game, [&](const std::string& name) { photographer.take(game, name); });
        return fmt::format("gallery: {} pictures in {}", photographer.pictures(), folder);
    }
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
        readSkills(game, photographer);
        readLines(game, photographer);
        rollCredits(game, photographer);
    });
    TestGame states(TestSetup{.view = view});
    drawBattleStates(states, [&](const std::string& name) { photographer.take(states, name); });
    TestGame menus(TestSetup{.view = view});
    drawMenuStates(menus, [&](const std::string& name) { photographer.take(menus, name); });
    TestGame closing(TestSetup{.view = view});
    guarded(closing, [&] { askToClose(closing, photographer); });
    const std::size_t bodies = drawCastBodies(folder);
    return fmt::format("gallery: {} pictures in {}", photographer.pictures() + bodies, folder);
}

std::string drawCastGallery(const std::string& folder) {
    return fmt::format("gallery: {} pictures in {}", drawCastBodies(folder), folder);
}
