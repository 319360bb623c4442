#pragma once

#include "engine/Transition.h"

// The numbers by which the game names things. Saves store most of them, so none may change.

enum class SceneId {
    Splash = 0,
    Title = 1,
    GameStory = 2,
    GameStoryMap = 3,
    Status = 4,
    Battle = 5,
    DemoBattle = 6,
    Save = 7,
    Load = 8,
    Option = 9,
    Help = 10,
    Collect = 12,
    PaymentShop = 13,
    DebugScene = 15,
    DebugDetailScene = 16,
    GameOver = 17,
    StaffRoll = 18,
};

constexpr bool namesScreen(SceneId id) {
    using enum SceneId;
    return (id >= Splash && id <= Help) || id == Collect || id == PaymentShop || (id >= DebugScene && id <= StaffRoll);
}

/// The ways in which the next screen comes in (`GameEnv_t::transitionKind`): the engine's styles, in half a second but
/// for the slow fade. A screen may ask for any other style of the engine as well.
namespace TransitionKind {
using Style = engine::Transition::Style;
inline constexpr float seconds = 0.5f;
inline constexpr engine::Transition Fade{Style::FadeThroughBlack, seconds};
inline constexpr engine::Transition SlowFade{Style::FadeThroughBlack, 2};
inline constexpr engine::Transition CrossFade{Style::CrossFade, seconds};
inline constexpr engine::Transition RadialWipe{Style::RadialWipe, seconds};
inline constexpr engine::Transition TilesVanish{Style::TilesVanish, seconds};
inline constexpr engine::Transition ShrinkAndGrow{Style::ShrinkAndGrow, seconds};
}  // namespace TransitionKind

enum class Area { Home, School, Park, ShoppingStreet, Station, Library, Forest, Beach, Heaven };
inline constexpr int areaCount = 9;

enum class World { Night = 0, Day = 1 };

/// The half days are counted from 1, the first day's daylight, so a chapter's night has twice its number.
constexpr int halfDayOfNight(int chapter) {
    return 2 * chapter;
}
/// The night on which the forest's special encounter can happen.
inline constexpr int specialEncounterHalfDay = halfDayOfNight(8);

enum class StorySituation { FreeAction = 0, FreeTimeOver = 1, Scenario = 3 };
enum class EncounterRequest { None, Ordinary, Special };

enum class BattleSubMode { Placement = 1, PlacementFinished, GridMap, Duel, TutorialDuel };

enum class TapEffectMode { None = 1, Tap, Swipe, TapAndSwipe };
enum class SkipMode { All = 1, ReadOnly };
enum class Difficulty { Easy = 1, Normal, Hard, Carnage };
enum class RewardKind { OfferWall, Review, Follow };

enum class Tutorial {
    Town = 0,
    GridMap = 2,
    MapItems = 4,
    Duel = 5,
    Incapacitated = 6,
    ItemExchange = 7,
    SkillRows = 8,
};

/// Unit numbers. Monsters are 101 to 115, 120 and 121.
namespace UnitId {
enum : int { Sota = 1, Kakeru, Yona, Kanae, Kokone, Ren, Yoriko, Yuki };
}

/// Story ids are plain numbers, since the main line and the routes count through them.
namespace StoryId {

enum : int {
    Prologue = 1,
    FirstDay = 2,
    FirstDreamAfter = 5,
    FifthDreamAfter = 21,
    LastDream = 40,
    UtterDefeat = 41,
    FaithInVictory = 43,
    HopeOfVictory = 44,
    TruthOfTheWorld = 45,
    LastBattle = 46,
    Liberation = 47,
    DayEnd = 97,
    GoHomeByDay = 98,
    GoHomeByNight = 99,
    KokoneJoinChapter = 133,
    RenJoinChapter = 143,
    YorikoJoinChapter = 153,
    YukiJoinChapter = 162,
    FirstDeath = 170,
    FirstDiary = 180,
    LastDiary = 186,
    FirstQuiz = 190,
    LastQuiz = 196,
    Encounter = 198,
    SpecialEncounter = 199,
    NormalEnding = 1000,
    GoodEnding = 1001,
    TrueEnding = 1002,
    FirstRouteEnding = 1003,
    LastRouteEnding = 1009,
    FirstBonus = 2000,
    LastBonus = 2008,
};

/// The four stories of a chapter of the main line; chapters count from 1.
constexpr int day(int chapter) {
    return 4 * chapter - 2;
}
constexpr int night(int chapter) {
    return 4 * chapter - 1;
}
constexpr int dream(int chapter) {
    return 4 * chapter;
}
constexpr int afterDream(int chapter) {
    return 4 * chapter + 1;
}

}  // namespace StoryId

/// Shop contents that unlock a feature. Those that teach a skill are in the table of heroes.
namespace ContentId {
enum : int {
    SecondSlot = 1,
    ThirdSlot = 2,
    BattleSpeed = 3,
    DifficultyOption = 4,
    BattleSkip = 5,
    EnemyStats = 35,
    SoundRoom = 43,
};
}
