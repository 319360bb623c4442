/*
 * Chooses the enemies of a new battle and its rules, then sets up both sides on the map.
 * setEnemyData empties the enemy slots of the game record and refills them by half-day, area and
 * story. battleKindOf then reads the first slot and the story, and setMapCharaInit takes the units
 * from that record and the start cells from pBattleInfo. They build on each other in this order,
 * and the start cells and the battle kind must be in pBattleInfo before the last step.
 */
#include "battle/BattleSetup.h"

#include <algorithm>

#include "battle/Board.h"
#include "toolkit/Chance.h"
#include "units/Character.h"
#include "units/ItemUse.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace MonsterId;

namespace {

constexpr int lastHalfDay = halfDayOfNight(10);

/// A night's battle against one kind of monster.
struct Swarm {
    int halfDay;
    int monster;
    int count;
    int mostForClears = 0;  ///< One more comes for each finished play-through, up to so many.
    bool growsWithParty = false;
};

constexpr Swarm swarms[] = {
    {2, Goblin, 2},         {4, Molbol, 3, 1},        {6, Numon, 2, 2},         {8, Mosquito, 4, 3, true},
    {12, Warm, 4, 3, true}, {14, Lilith, 4, 3, true}, {16, Gorion, 5, 3, true}, {18, Crocodile, 6, 3, true},
};
constexpr int largeParty = 6;

constexpr int scogonHalfDay = halfDayOfNight(5);
constexpr int scogonEscort[] = {Neckless, Snake, Yadokari, Yeti};

// battleKindOf looks a row up by story for its kind, addFinalRoster for its monsters.
struct FinalBattle {
    int story;
    BattleKind kind;
    int monster;
    int count;
    bool alone = false;
};

constexpr FinalBattle finalBattles[] = {
    {StoryId::UtterDefeat, BattleKind::UntilWounded, Golem_kai, 8},
    {StoryId::FaithInVictory, BattleKind::UntilWounded, Golem_kai, 8},
    {StoryId::HopeOfVictory, BattleKind::UntilFourthTurn, Golem_kai, 8, true},
    {StoryId::TruthOfTheWorld, BattleKind::Reunion, Golem, 8, true},
    {StoryId::Liberation, BattleKind::Last, God, 1},
};

/// For a half-day that has no battle of its own.
constexpr int parade[] = {Snake,  Neckless, Yadokari, God,      Golem_kai, Molbol, Goblin,   Numon,
                          Scogon, Warm,     Golem,    Mosquito, Gorion,    Lilith, Crocodile};

struct Haunt {
    Area area;
    int monster;
};

constexpr Haunt haunts[] = {{Area::Park, Snake},       {Area::Library, Snake}, {Area::ShoppingStreet, Neckless},
                            {Area::Station, Neckless}, {Area::Forest, Yeti},   {Area::Beach, Yadokari}};
constexpr int strays[] = {Snake, Neckless, Yadokari, Yeti};

void addEnemies(int monster, int count) {
    for (int i = 0; i < count; ++i) Util::AddEnemyCharacter(monster);
}

const FinalBattle* finalBattleOf(int story) {
    const auto* row = std::ranges::find(finalBattles, story, &FinalBattle::story);
    return row == std::end(finalBattles) ? nullptr : row;
}

// A story without a row leaves the enemy slots empty. Clearing released takes the companions off
// the board, which lists released units only.
void addFinalRoster(GameEnv_t& env) {
    const FinalBattle* battle = finalBattleOf(env.storyId);
    if (!battle) return;
    for (const auto& hero : env.playerCharacters) {
        if (battle->alone && hero && hero->characterId != UnitId::Sota) hero->released = false;
    }
    addEnemies(battle->monster, battle->count);
}

void addSchoolRoster(const GameEnv_t& env, int joined) {
    if (const auto* swarm = std::ranges::find(swarms, env.halfDayCount, &Swarm::halfDay); swarm != std::end(swarms)) {
        // On half-day 12 with seven heroes joined and five finished play-throughs, this gives 4 +
        // 1 + 3 = 8 Warm.
        const int forParty = swarm->growsWithParty && joined >= largeParty ? 1 : 0;
        addEnemies(swarm->monster, swarm->count + forParty + std::clamp(env.clearCount, 0, swarm->mostForClears));
    } else if (env.halfDayCount == scogonHalfDay) {
        Util::AddEnemyCharacter(Scogon);
        // Two finished play-throughs bring Neckless and Snake; beyond four, nobody further comes.
        for (int i = 0; i < env.clearCount && i < std::ssize(scogonEscort); ++i) {
            Util::AddEnemyCharacter(scogonEscort[i]);
        }
    } else {
        Util::addWholeParty();
        for (const int monster : parade) Util::AddEnemyCharacter(monster);
    }
}

void addFreeRoster(GameEnv_t& env, Area area, int joined) {
    if (env.halfDayCount == specialEncounterHalfDay && env.specialEncounterPending) {
        // Cleared at once, so that a later battle of the same half-day gets the usual enemies. The
        // return leaves out haunts and strays.
        env.specialEncounterPending = false;
        return Util::AddEnemyCharacter(Crystal);
    }
    if (const auto* haunt = std::ranges::find(haunts, area, &Haunt::area); haunt != std::end(haunts)) {
        addEnemies(haunt->monster, 3);
    }
    // One more stray for the fifth, the sixth and the eighth hero.
    const int count = (joined > 4) + (joined > 5) + (joined > 7) + Util::rand() % 2;
    // With six heroes joined, count is 1 + 1 + 0 plus a random 0 or 1, so two or three strays
    // come.
    for (int i = 0; i < count; ++i) Util::AddEnemyCharacter(strays[Util::rand() % std::ssize(strays)]);
}

}  // namespace

void setEnemyData(Area area) {
    GameEnv_t& env = *pGameEnv;
    const auto hasJoined = [](const auto& hero) { return hero && hero->released; };
    env.enemyCharacters = {};
    // Comes before the count, so that whoever it adds is counted as joined.
    if (env.debugMode && !hasJoined(env.playerCharacters[0])) Util::addWholeParty();
    const int joined = static_cast<int>(std::ranges::count_if(env.playerCharacters, hasJoined));

    // Tested before the area, so even a battle at the school takes the final roster on this
    // half-day.
    if (env.halfDayCount == lastHalfDay) {
        addFinalRoster(env);
    } else if (area == Area::School) {
        addSchoolRoster(env, joined);
    } else {
        addFreeRoster(env, area, joined);
    }
}

// The boss in slot 0 marks the special encounter, because addFreeRoster has already cleared the
// pending flag. After that the story decides, whatever the half-day.
BattleKind battleKindOf(const GameEnv_t& env) {
    const auto& leader = env.enemyCharacters[0];
    if (env.halfDayCount == specialEncounterHalfDay && leader && leader->bossRank == BossRank::Boss) {
        return BattleKind::SpecialEncounter;
    }
    if (const FinalBattle* battle = finalBattleOf(env.storyId)) return battle->kind;
    return env.storyId == StoryId::FifthDreamAfter ? BattleKind::Story : BattleKind::Ordinary;
}

void setMapCharaInit() {
    const Board board = currentBoard();
    for (Character* hero : board.party) {
        hero->Hp = hero->HpMax;
        hero->Sp = hero->SpMax;
        hero->tacticsPos = pBattleInfo->partyStartCells[hero->formationNum];
    }

    // A copy, so shuffling leaves the record's order alone. Battles of another kind keep the
    // listed cells.
    auto cells = pBattleInfo->enemyStartCells;
    if (pBattleInfo->battleKind == BattleKind::Ordinary) Util::Shuffle(cells);
    // One map lists a start cell twice, so each enemy looks for room among those placed before it.
    constexpr Cell offGrid{-1, -1};
    // All go off the grid first, or the old cells of enemies not yet placed could count as taken.
    for (Character* enemy : board.enemies) enemy->tacticsPos = offGrid;
    for (Character* enemy : board.enemies) {
        // A Golem keeps the Hp it arrived with. Golem_kai is a different id and is filled up.
        if (enemy->characterId != Golem) enemy->Hp = enemy->HpMax;
        const Cell wanted = cells[enemy->formationNum];
        // If no room is found, the enemy takes the wanted cell all the same.
        enemy->tacticsPos = ItemData::GetSpacePos(wanted).value_or(wanted);
    }
}
