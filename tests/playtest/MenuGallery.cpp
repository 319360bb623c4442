#include "playtest/Gallery.h"
#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "state/WorldClock.h"
#include "support/TestGame.h"
#include "toolkit/Screen.h"
#include "units/Party.h"

// The menus and windows that a play-through opens too briefly, or over the wrong ground, set up by hand.

namespace {

using engine::Vec2;

constexpr float settled = 5;
constexpr Vec2 storyText{400, 120};
constexpr Vec2 firstSlot{400, 500};
/// Far enough up the shop's list to bring its longest rows into view.
constexpr float shopScroll = 150;

class MenuStates {
public:
    MenuStates(TestGame& game, Shoot shoot) : game_(game), shoot_(std::move(shoot)) {}

    void drawTitle() {
        pGameEnv->pendingMessages.clear();
        pGameEnv->pendingRewards.clear();
        pGameEnv->reviewPopupPending = false;
        game_.goTo(SceneId::Title);
        game_.wait(settled);
        shoot_("title-settled");
    }

    /// The backlog and the options, each over a line of the fourth day.
    void drawStoryWindows() {
        pGameEnv->storySituation = StorySituation::Scenario;
        pGameEnv->storyId = StoryId::day(4);
        pGameEnv->storyTextIndex = 0;
        game_.goTo(SceneId::GameStory);
        for (int line = 0; line < 4; ++line) {
            game_.wait(1);
            game_.tap(game_.inLayout(storyText));
        }
        game_.wait(2);
        shoot_("story-line");
        const auto overlay = [&](std::string_view button, std::string_view close, const std::string& name) {
            if (!game_.button(button)) return;
            game_.tapButton(button);
            game_.wait(1);
            shoot_(name);
            if (engine::Button* leave = game_.button(close)) game_.tap(*leave);
            if (engine::Sprite* leave = game_.sprite(close)) game_.tap(*leave);
            game_.wait(1);
        };
        overlay("menu_backlog.png", "close_button.png", "story-backlog");
        overlay("menu_option.png", "btn_back_game.png", "story-options");
    }

    /// Every kind of slot: a game saved mid-story, an empty one, a locked one and the battle's.
    void drawSaveSlots() {
        pGameEnv->boughtContents = {ContentId::SecondSlot};
        pGameEnv->storySituation = StorySituation::Scenario;
        pGameEnv->storyId = StoryId::dream(4);
        pGameEnv->worldTime = composeWorldTime({.day = 4, .hour = 23, .minute = 40});
        pGameEnv->playTime = 2 * secondsPerHour + 17 * secondsPerMinute;
        game_.goTo(SceneId::Save);
        game_.tapAt(firstSlot.x, firstSlot.y);
        game_.wait(1);
        game_.tapButton("pop_yes.png");
        game_.wait(1);
        shoot_("save-slots");
    }

    void drawShopWithALongRow() {
        game_.goTo(SceneId::PaymentShop);
        game_.wait(1);
        game_.drag(game_.inLayout({400, 250}), game_.inLayout({400, 250 + shopScroll}));
        game_.wait(1);
        if (engine::Label* row = game_.label("ライフアブソーブ' 習得")) game_.tap(*row);
        game_.wait(1);
        shoot_("shop-long-row");
    }

    /// The chart with a chapter's synopsis shown, and a route begun.
    void drawChart() {
        const int route = idsOfHero(UnitId::Ren).route;
        for (const int story : {int{StoryId::Prologue}, StoryId::day(1), StoryId::night(1), route + 1, route + 2}) {
            pGameEnv->passedStories.insert(story);
        }
        game_.goTo(SceneId::Status);
        game_.tapButton("scenario_chart.png");
        game_.wait(1);
        game_.tapLabel("1日目");
        game_.wait(1);
        shoot_("chart-synopsis");
    }

    /// Every row that can be bought, with the longest value beside its plus button.
    void drawOptions() {
        pGameEnv->boughtContents.insert({ContentId::SecondSlot, ContentId::BattleSpeed, ContentId::DifficultyOption});
        pGameEnv->tapEffectMode = TapEffectMode::Swipe;
        game_.goTo(SceneId::Option);
        game_.wait(1);
        shoot_("options-every-row");
        pGameEnv->tapEffectMode = TapEffectMode::None;
    }

private:
    TestGame& game_;
    Shoot shoot_;
};

}  // namespace

void drawMenuStates(TestGame& game, const Shoot& shoot) {
    Util::addWholeParty();
    MenuStates states(game, shoot);
    states.drawTitle();
    states.drawStoryWindows();
    states.drawSaveSlots();
    states.drawShopWithALongRow();
    states.drawChart();
    states.drawOptions();
}
