#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "state/Ids.h"

namespace engine {
class Scene;
}
class Character;

inline constexpr int partySize = 8;
inline constexpr int maxEnemies = 15;
/// 1 August 2016, 00:00 in Japan.
inline constexpr std::time_t worldStartTime = 1469977200;
inline constexpr int noChoice = -1;
inline constexpr std::array<int, 10> noChoices{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
inline constexpr int noFavouriteBgm = -1;

struct PendingReward {
    RewardKind kind = RewardKind::OfferWall;
    int amount = 0;

    friend bool operator==(const PendingReward&, const PendingReward&) = default;
};

/// The duel's speeds, which the options step through: 1, 1.5 and 2. The duel's frames grow with the speed, and some
/// skills miss their hits beyond the fastest.
struct BattleSpeeds {
    static constexpr float slowest = 1;
    static constexpr float fastest = 2;
    static constexpr float step = 0.5f;
};

/// The one record that all screens share, with its values at launch. It has no behaviour: every rule that changes a
/// field lives with the code that owns the rule. A field that saves store may hold any number after a load.
struct GameEnv_t {
    // Screens
    engine::Scene* currentScene = nullptr;  ///< The scene shown or being built.
    SceneId sceneId = SceneId::Splash;      ///< A screen leaves by writing the id of the next one here.
    SceneId previousSceneId = SceneId::Splash;
    engine::Transition transitionKind = TransitionKind::Fade;  ///< For the next switch only.
    bool resumedFromBackground = false;
    bool quitOnResume = false;
    /// The play has gone on since it was last saved or loaded, and quitting now would lose that. Not saved itself.
    bool unsavedPlay = false;
    int screenRotation = 0;

    // Times, in seconds
    double elapsedTime = 0;
    double playTime = 0;   ///< Real time, unlike the other two.
    float frameDelta = 0;  ///< What every game timer adds.
    bool speedUpActive = false;

    // The play-through
    std::time_t worldTime = worldStartTime;
    int halfDayCount = 1;
    World whichWorld = World::Day;
    StorySituation storySituation = StorySituation::FreeAction;
    int storyId = StoryId::Prologue;
    Area areaId = Area::Home;
    std::int64_t playId = 0;
    int clearCount = 0;
    int currentSaveSlot = 0;      ///< Where the ending and the item exchange save; -1 for nowhere.
    bool lastSaveFailed = false;  ///< The player has been told, and is not told again at every autosave.
    bool replayMode = false;
    std::array<bool, 10> routeTakenToday{};  ///< By the companion's unit number.
    bool encounterDone = false;
    EncounterRequest encounterBattleRequest = EncounterRequest::None;
    bool specialEncounterPending = false;
    int quizRotation = 0;
    std::array<int, areaCount> explorationRate{100, 100, 0, 0, 0, 0, 0, 0, 100};

    // The place in the running script, from which it resumes
    int storyTextIndex = 0;
    int storyBgNumber = 0;
    int storyBgmNumber = 0;
    std::array<int, 10> choiceResults = noChoices;
    bool resumeStoryText = false;
    bool menuLocked = false;

    // Units and belongings
    std::array<std::shared_ptr<Character>, partySize> playerCharacters;
    std::array<std::shared_ptr<Character>, maxEnemies> enemyCharacters;
    std::shared_ptr<Character> demoPlayer;
    std::shared_ptr<Character> demoEnemy;
    std::map<int, int> items;  ///< Item id to count.
    int paymentMoney = 0;      ///< Dream fragments.

    // What has been seen and unlocked
    std::set<int> collectionStories;  ///< Across all slots.
    std::set<int> everPassedStories;  ///< Across the play-throughs of this save.
    std::set<int> passedStories;      ///< In this play-through.
    std::set<std::string> scenarioFlags;
    std::set<int> boughtContents;
    std::set<Tutorial> shownTutorials;
    std::array<std::array<std::uint8_t, 40>, 150> readTextFlags{};  ///< A bit for each line of each story below 150.
    bool specialBattleCleared = false;

    // Options
    float seVolume = 0.75f;
    float bgmVolume = 0.75f;
    float messageSpeed = 0.75f;
    float autoTextSpeed = 0.75f;
    TapEffectMode tapEffectMode = TapEffectMode::TapAndSwipe;
    float battleSpeed = BattleSpeeds::slowest;
    Difficulty battleDifficulty = Difficulty::Easy;
    SkipMode skipMode = SkipMode::All;
    int favouriteAttackBgm = noFavouriteBgm;
    int favouriteDefenceBgm = noFavouriteBgm;

    // Rewards
    std::string lastQuizRewardKey;
    std::string lastBattleRewardKey;
    std::set<std::string> grantedRewardKeys;
    std::vector<PendingReward> pendingRewards;  ///< The title and the shop pay and announce them.
    bool followBonusGiven = false;
    bool reviewBonusGiven = false;
    bool offerMovieBonus = false;
    bool movieBonusEnabled = false;
    std::vector<std::string> pendingMessages;  ///< The title shows them, newest first.
    bool reviewPopupPending = false;

    // Resuming a battle
    int battleTurn = 0;
    int resumeBattleTurn = 0;
    /// Where a battle taken up again from its file was first entered from, since the load screen is where it opened.
    SceneId resumedBattleFrom = SceneId::GameStory;
    BattleSubMode battleStartMode = BattleSubMode::Placement;
    int battleDreamFragments = 0;

    // Developer switches
    bool debugInfiniteSp = false;
    bool debugExpTriple = false;
    bool debugDropAll = false;
    bool debugWideMoveRange = false;
    int worldProgressOverride = -1;
    bool debugMode = false;
};

/// Owned by the application.
inline GameEnv_t* pGameEnv = nullptr;
