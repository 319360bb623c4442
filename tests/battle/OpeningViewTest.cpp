/*
 * Plays each layout from the title scene to the player's turn and checks that every living hero's
 * cell lies inside the visible layout and under none of the listed bars, buttons and turn labels.
 * The game state is written before the battle scene is entered, a tap ends the placement, and only
 * then are the boxes compared, all in scene coordinates. Party size, window size and seed vary
 * along with the layout.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "battle/BattleMap.h"
#include "battle/GameBattleManager.h"
#include "support/TestGame.h"
#include "toolkit/Screen.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

using engine::Rect;

struct Layout {
    Area area;
    int variant;  ///< The school has three maps.
};

constexpr Layout layouts[] = {
    {Area::School, 0},  {Area::School, 1},  {Area::School, 2}, {Area::Park, 0},  {Area::ShoppingStreet, 0},
    {Area::Station, 0}, {Area::Library, 0}, {Area::Forest, 0}, {Area::Beach, 0},
};
/// The last night is fought by all.
constexpr Layout lastNight{Area::Heaven, 0};

/// The first night's two, the second's four, and all eight.
constexpr int partySizes[] = {2, 4, 8};
constexpr engine::Size views[] = {{1280, 720}, {800, 600}};

// Null unless the battle scene is current, so a wait has to test it first; cellOf relies on it
// being there.
const BattleMap* map() {
    const auto* scene = Screen::current<GameBattleManager>();
    return scene ? scene->subScreen<BattleMap>() : nullptr;
}

/// The hero's whole cell, in the scene.
Rect cellOf(const Character& unit) {
    const engine::Vec2 center = map()->field().scenePointOf(unit.tacticsPos);
    const engine::Vec2 corner = map()->field().scenePointOf(unit.tacticsPos + Cell{1, 1});
    // Diagonal neighbours' centres lie one cell apart on each axis, so half of that is half a
    // cell: centres 40 apart give a box 40 wide around the unit.
    const engine::Vec2 half{std::abs(corner.x - center.x) / 2, std::abs(corner.y - center.y) / 2};
    return {center - half, engine::Size{2 * half.x, 2 * half.y}};
}

// The tuple holds layout, party size, window size and seed; the bindings and both Combine calls
// must keep that order.
class OpeningView : public testing::TestWithParam<std::tuple<Layout, int, engine::Size, std::uint32_t>> {};

TEST_P(OpeningView, ShowsEveryHeroClearOfTheBarsAndTheTurnLabel) {
    const auto [layout, partySize, view, seed] = GetParam();
    TestGame game({.seed = seed, .view = view});
    ASSERT_TRUE(game.waitForScene(SceneId::Title));
    Util::addWholeParty();
    // The local partySize hides the constant, so ::partySize means all eight slots. A party of 2
    // turns off slots 2 to 7.
    for (int slot = partySize; slot < ::partySize; ++slot) pGameEnv->playerCharacters[slot]->released = false;
    pGameEnv->areaId = layout.area;
    pGameEnv->clearCount = layout.variant > 0 ? 1 : 0;
    // Maps 1 and 2 need a clear and their own night; the other layouts use half-day 2 with no
    // clears.
    pGameEnv->halfDayCount = layout.variant == 1 ? halfDayOfNight(6) : layout.variant == 2 ? halfDayOfNight(7) : 2;
    pGameEnv->storyId = StoryId::FirstDreamAfter;
    pGameEnv->shownTutorials = {Tutorial::GridMap, Tutorial::MapItems, Tutorial::Duel, Tutorial::Incapacitated,
                                Tutorial::SkillRows};
    pGameEnv->battleStartMode = BattleSubMode::Placement;
    game.goTo(SceneId::Battle);
    game.wait(1);
    game.tap(*game.sprite("chara_set_end.png"));
    ASSERT_TRUE(game.waitUntil([] { return map() && map()->turnSide() == TurnSide::Player; }, 30));
    game.wait(0.5f);

    const engine::Vec2 low = game.inLayout({0, 0});
    const engine::Vec2 high = game.inLayout({800, 600});
    const Rect screen{low, engine::Size{high.x - low.x, high.y - low.y}};
    std::vector<std::pair<std::string, Rect>> covers;
    for (const std::string_view picture : {"description.png", "turn_change_p.png", "item_button.png", "trun_end.png"}) {
        const engine::Node* node = game.sprite(picture);
        ASSERT_NE(node, nullptr) << picture;
        covers.emplace_back(picture, node->boxInScene());
    }
    covers.emplace_back("the turn's number", game.label("ターン目")->boxInScene());
    for (const Character* hero : living(currentBoard().party)) {
        const Rect body = cellOf(*hero);
        const bool inside = body.x >= screen.x && body.y >= screen.y &&
                            body.x + body.width <= screen.x + screen.width &&
                            body.y + body.height <= screen.y + screen.height;
        EXPECT_TRUE(inside) << hero->displayName << " is cut off by the window's edge";
        for (const auto& [what, box] : covers) {
            EXPECT_TRUE(box.intersection(body).empty()) << hero->displayName << " is under " << what;
        }
    }
}

std::string nameOf(const testing::TestParamInfo<OpeningView::ParamType>& info) {
    const auto& [layout, party, view, seed] = info.param;
    // GoogleTest wants unique names without punctuation, hence the x between the sizes; one name
    // ends in Map1Party4View800x600Seed2.
    return fmt::format("Area{}Map{}Party{}View{}x{}Seed{}", static_cast<int>(layout.area), layout.variant, party,
                       view.width, view.height, seed);
}

// Nine layouts, three party sizes, two windows and two seeds make 108 runs.
INSTANTIATE_TEST_SUITE_P(EveryLayoutAndSize, OpeningView,
                         testing::Combine(testing::ValuesIn(layouts), testing::ValuesIn(partySizes),
                                          testing::ValuesIn(views), testing::Values(1U, 2U)),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(LastNight, OpeningView,
                         testing::Combine(testing::Values(lastNight), testing::Values(::partySize),
                                          testing::ValuesIn(views), testing::Values(1U, 2U)),
                         nameOf);

}  // namespace
