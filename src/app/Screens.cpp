/*
 * Maps scene ids to the functions that build their screens, so that a new screen needs one more
 * row in the table and no change to the lookup.
 */
#include "app/Screens.h"

#include <algorithm>

#include "battle/GameBattleManager.h"
#include "debug/DebugDetailScene.h"
#include "debug/DebugScene.h"
#include "front/GameOver.h"
#include "front/Splash.h"
#include "front/StaffRoll.h"
#include "front/Title.h"
#include "menus/Collect.h"
#include "menus/Option.h"
#include "menus/PaymentShop.h"
#include "menus/SaveLoad.h"
#include "menus/help/Help.h"
#include "menus/status/Status.h"
#include "story/GameStory.h"
#include "story/town/GameStoryMap.h"

namespace {

struct ScreenRow {
    SceneId id;
    std::shared_ptr<engine::Scene> (*open)();
};

// The open functions take no argument. A class listed under two ids, such as SaveLoad for Save and
// Load, is not told by the table which one was asked for and has to learn it elsewhere.
constexpr ScreenRow screens[] = {
    {SceneId::Splash, Screen::open<Splash>},
    {SceneId::Title, Screen::open<Title>},
    {SceneId::GameStory, Screen::open<GameStory>},
    {SceneId::GameStoryMap, Screen::open<GameStoryMap>},
    {SceneId::Battle, Screen::open<GameBattleManager>},
    {SceneId::DemoBattle, Screen::open<GameBattleManager>},
    {SceneId::GameOver, Screen::open<GameOver>},
    {SceneId::StaffRoll, Screen::open<StaffRoll>},
    {SceneId::Save, Screen::open<SaveLoad>},
    {SceneId::Load, Screen::open<SaveLoad>},
    {SceneId::Option, Screen::open<Option>},
    {SceneId::Collect, Screen::open<Collect>},
    {SceneId::PaymentShop, Screen::open<PaymentShop>},
    {SceneId::Status, Screen::open<Status>},
    {SceneId::Help, Screen::open<Help>},
    {SceneId::DebugScene, Screen::open<DebugScene>},
    {SceneId::DebugDetailScene, Screen::open<DebugDetailScene>},
};

}  // namespace

std::shared_ptr<engine::Scene> openScreen(SceneId id) {
    // Finds the first row with this id, so a second row for the same id would have no effect.
    const auto* row = std::ranges::find(screens, id, &ScreenRow::id);
    return row == std::end(screens) ? nullptr : row->open();
}
