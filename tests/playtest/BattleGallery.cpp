#include <fmt/format.h>

#include "battle/BattleMap.h"
#include "battle/BattleMapSetPosition.h"
#include "battle/GameBattleManager.h"
#include "battle/MapOverlays.h"
#include "catalog/ItemData.h"
#include "catalog/SkillData.h"
#include "playtest/Commands.h"
#include "playtest/Gallery.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"
#include "toolkit/Overlays.h"
#include "toolkit/Screen.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"
#include "units/Party.h"

// The states of the grid and the duel that a play-through passes too quickly, or never, set up by hand.

namespace {

using engine::Vec2;

struct MapLayout {
    Area area;
    int variant;
};

/// Every built-in map: the school has three.
constexpr MapLayout layouts[] = {
    {Area::School, 0},  {Area::School, 1},  {Area::School, 2}, {Area::Park, 0},  {Area::ShoppingStreet, 0},
    {Area::Station, 0}, {Area::Library, 0}, {Area::Forest, 0}, {Area::Beach, 0}, {Area::Heaven, 0},
};

Character& hero(int slot) {
    return *pGameEnv->playerCharacters[slot];
}

Character& enemy(int slot) {
    return *pGameEnv->enemyCharacters[slot];
}

const GameBattleManager* battle() {
    return Screen::current<GameBattleManager>();
}

const BattleMap* map() {
    return battle() ? battle()->subScreen<BattleMap>() : nullptr;
}

class BattleStates {
public:
    BattleStates(TestGame& game, Shoot shoot) : game_(game), shoot_(std::move(shoot)) {}

    void drawLayouts() {
        for (const auto [area, variant] : layouts) {
            prepare(area, variant);
            game_.goTo(SceneId::Battle);
            game_.wait(1);
            const std::string name = fmt::format("layout-{}-{}", static_cast<int>(area), variant);
            shoot_(fmt::format("{}-deployment", name));
            finishDeploying();
            shoot_(fmt::format("{}-turn-1", name));
        }
    }

    /// At the school on the first night: the ring of commands and the choice of a target, an attack with nothing in
    /// reach, the items and a unit under the turn marker.
    void drawOrders() {
        startStillBattle();

        const Cell middle = hero(0).tacticsPos;
        hero(1).tacticsPos = middle + Cell{1, 1};
        hero(2).tacticsPos = middle + Cell{-1, 0};
        enemy(0).tacticsPos = middle + Cell{1, 0};
        game_.wait(0.2f);
        tapCell(middle);
        tapCell(middle);
        game_.wait(1);
        shoot_("map-command-ring");
        command("battle_cmd_atk.png");
        game_.wait(0.5f);
        shoot_("map-target-choice");
        command("battle_cmd_cancel.png");
        game_.wait(0.5f);
        command("battle_cmd_cancel.png");

        enemy(0).tacticsPos = middle + Cell{3, 3};
        game_.wait(0.2f);
        tapCell(middle);
        tapCell(middle);
        game_.wait(1);
        shoot_("map-attack-nothing-in-reach");
        command("battle_cmd_atk.png");
        game_.wait(0.5f);
        shoot_("map-attack-nothing-in-reach-tapped");
        while (Screen::popupOpen()) game_.tapButton("pop_ok.png");
        game_.wait(0.3f);
        while (game_.sprite("battle_cmd_cancel.png")) command("battle_cmd_cancel.png");

        tapShown(game_, game_.button("item_button.png"), "the item button");
        game_.wait(1);
        shoot_("map-items");
        tapShown(game_, game_.sprite("close_button.png"), "the close button");
        game_.wait(0.5f);
        drawItems();

        // The view is turned to the field's upper right, so that a cell lies under the turn marker.
        const Vec2 start = game_.inLayout({400, 300});
        game_.press(start);
        game_.wait(0.35f);
        for (const Vec2 step : {Vec2{5, 5}, {60, 40}, {120, 80}}) game_.moveTo(start + step);
        game_.wait(0.3f);
        game_.release(start + Vec2{120, 80});
        game_.wait(0.3f);
        const engine::Rect marker = game_.sprite("turn_change_p.png")->boxInScene();
        for (int x = 0; x < gridSize; ++x) {
            for (int y = 0; y < gridSize; ++y) {
                if (marker.contains(map()->field().scenePointOf({x, y})) && currentBoard().isFree({x, y}))
                    enemy(1).tacticsPos = {x, y};
            }
        }
        game_.wait(0.5f);
        shoot_("map-unit-under-marker");
    }

    /// The item window with more items than it shows at once, one of them picked, and then its heroes.
    void drawItems() {
        const auto before = pGameEnv->items;
        for (int item = 1; item <= 18; ++item) pGameEnv->items[item] = item % 4 + 1;
        tapShown(game_, game_.button("item_button.png"), "the item button");
        game_.wait(1);
        game_.tapLabel(ItemData::getName(3));
        game_.wait(0.5f);
        shoot_("map-items-many");
        game_.tapLabel(ItemData::getName(1));
        game_.tapLabel(ItemData::getName(1));
        game_.wait(0.5f);
        shoot_("map-items-member");
        while (game_.sprite("close_button.png")) {
            game_.tap(game_.sprite("close_button.png")->boxInScene().center());
            game_.wait(0.3f);
        }
        pGameEnv->items = before;
    }

    /// A strike from the map that earns the caster a level, and its result.
    void drawMapSkill() {
        startStillBattle();
        constexpr int strike = 130;
        Character& caster = hero(0);
        caster.mapSkillIds[0] = strike;
        caster.mapSkillCount = 1;
        caster.Exp = 95;
        caster.tacticsPos = {9, 7};
        enemy(0).tacticsPos = {8, 7};
        // A stunned enemy cannot be aimed at.
        enemy(0).mapStatus = MapStatus::None;
        game_.wait(0.2f);
        tapCell(caster.tacticsPos);
        tapCell(caster.tacticsPos);
        game_.wait(1);
        command("battle_cmd_skill.png");
        game_.tapLabel(SkillData::getSkillName(strike));
        game_.wait(0.5f);
        shoot_("map-skill-list");
        game_.tapLabel(SkillData::getSkillName(strike));
        game_.wait(0.3f);
        tapShown(game_, game_.sprite("skill_exe.png"), "the skill's button");
        const auto showing = [] { return map()->battlePhase() == BattleMapPhase::SkillResult; };
        if (!game_.waitUntil(showing, 20)) fail(game_, "no result of the map skill");
        game_.wait(2);
        shoot_("map-skill-result");
    }

    /// A hero who strikes first, chains every skill and rises a level with the blow that wins.
    void drawDuel() {
        // With the speed button, which stands beside the queued skills.
        pGameEnv->boughtContents.insert(ContentId::BattleSpeed);
        startStillBattle();
        Character& fighter = hero(0);
        for (int slot = 0; slot < skillSlots; ++slot) fighter.skillIds[slot] = 30 + slot;
        fighter.Sp = fighter.SpMax = 999;
        fighter.Exp = 95;
        enemy(0).Hp = enemy(0).HpMax = 9000;
        attackFromBeside(fighter);
        game_.wait(8);
        for (int tap = 0; tap <= 10; ++tap) {
            game_.tapAt(80 + 160 * (tap % 5), 120);
            game_.wait(0.3f);
        }
        shoot_("duel-full-chain");
        game_.wait(1);
        shoot_("duel-full-chain-later");

        enemy(0).Hp = 1;
        // The banner of the first level, as it rises from the gauge.
        if (!game_.waitUntil([this] { return game_.sprite("caption_level.png"); }, 60)) fail(game_, "no gauge");
        game_.wait(0.6f);
        shoot_("duel-level-up-banner");
        if (!game_.waitForText("手に入れた", 60)) fail(game_, "no result");
        game_.wait(2);
        shoot_("duel-level-up");
        game_.tapAt(400, 300);
        game_.wait(1);
        shoot_("duel-level-up-refilled");
    }

    /// Stands the hero beside the first enemy, attacks it from the command ring and waits for the duel to open.
    void attackFromBeside(Character& fighter) {
        fighter.tacticsPos = {9, 7};
        enemy(0).tacticsPos = {8, 7};
        game_.wait(0.2f);
        tapCell(fighter.tacticsPos);
        tapCell(fighter.tacticsPos);
        game_.wait(1);
        command("battle_cmd_atk.png");
        game_.wait(0.5f);
        tapShown(game_, game_.sprite("battle_go.png"), "the start button");
        if (!game_.waitUntil([] { return pBattleInfo->mode == BattleSubMode::Duel; }, 10)) fail(game_, "no duel");
    }

    /// What a new player meets: every hint of the loading screen, a second move after a retreat with the fragments
    /// found so far, and the victory that waits for a tap.
    void drawNewcomersBattle() {
        startStillBattle();
        constexpr int hintOrder = 10000;
        int hints = 1;
        while (Util::GetLoadingHint(hints) != Util::GetLoadingHint(0)) ++hints;
        for (int hint = 0; hint < hints; ++hint) {
            game_.random.fixed = hint;
            auto cover = makeLoadingHint({});
            game_.random.fixed.reset();
            game_.scene().add(cover, hintOrder, hintOrder)->setPosition(game_.inLayout({0, 0}));
            game_.step();
            shoot_(fmt::format("map-loading-hint-{}", hint));
            game_.scene().removeChild(hintOrder);
        }

        Character& fighter = hero(0);
        attackFromBeside(fighter);
        game_.wait(10);
        pBattleInfo->dreamFragmentsGot = 2;
        game_.tapAt(55, 390);
        for (int tap = 0; tap < 10 && pBattleInfo->mode == BattleSubMode::Duel; ++tap) {
            game_.wait(1);
            game_.tapAt(400, 300);
        }
        game_.wait(1);
        tapCell(hero(1).tacticsPos);
        game_.wait(0.5f);
        shoot_("map-second-move-after-retreat");

        for (Character* unit : currentBoard().enemies) unit->Hp = 0;
        const auto shown = [] { return map()->battlePhase() == BattleMapPhase::VictoryShown; };
        if (!game_.waitUntil(shown, 20)) fail(game_, "no victory");
        game_.wait(1);
        shoot_("map-victory");
    }

private:
    /// The first turn at the school, its enemies stunned so that they stay where they are put.
    void startStillBattle() {
        prepare(Area::School, 0);
        game_.goTo(SceneId::Battle);
        game_.wait(1);
        finishDeploying();
        for (Character* unit : currentBoard().enemies) unit->mapStatus = MapStatus::Stunned;
    }

    void prepare(Area area, int variant) {
        game_.goTo(SceneId::Title);
        Util::addWholeParty();
        pGameEnv->areaId = area;
        pGameEnv->clearCount = variant > 0 ? 1 : 0;
        pGameEnv->playId = 2;
        pGameEnv->halfDayCount = variant == 1 ? halfDayOfNight(6) : variant == 2 ? halfDayOfNight(7) : 2;
        pGameEnv->storyId = StoryId::FirstDreamAfter;
        pGameEnv->shownTutorials = {Tutorial::GridMap, Tutorial::MapItems, Tutorial::Duel, Tutorial::Incapacitated,
                                    Tutorial::SkillRows};
        pGameEnv->battleStartMode = BattleSubMode::Placement;
    }

    void finishDeploying() {
        tapShown(game_, game_.sprite("chara_set_end.png"), "the end of deployment");
        const auto begun = [] { return map() && map()->turnSide() == TurnSide::Player && !Util::isTutorialOpen(); };
        for (int second = 0; second < 30 && !begun(); ++second) {
            if (Util::isTutorialOpen()) Util::TutorialControl(game_.inLayout({400, 300}));
            game_.wait(1);
        }
        if (!begun()) fail(game_, "the first turn does not begin");
        game_.wait(0.5f);
    }

    void tapCell(Cell cell) {
        game_.tap(map()->field().scenePointOf(cell));
        game_.wait(0.3f);
    }

    void command(std::string_view picture) {
        game_.wait(0.3f);
        tapShown(game_, game_.sprite(picture), picture);
        game_.wait(0.3f);
    }

    TestGame& game_;
    Shoot shoot_;
};

}  // namespace

void drawBattleStates(TestGame& game, const Shoot& shoot) {
    guarded(game, [&] {
        BattleStates states(game, shoot);
        states.drawLayouts();
        states.drawOrders();
        states.drawMapSkill();
        states.drawDuel();
        states.drawNewcomersBattle();
    });
}
