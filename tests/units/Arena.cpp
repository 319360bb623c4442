/*
 * Stages a duel for tests by pointing the global game and battle records at members of the arena
 * itself. A fight then runs on that shared state: engage() puts a fresh pair into slot 0 of each
 * side and rebuilds the layer, and perform() plays a skill frame by frame, noting what changed.
 * Call engage() before anything that reaches for a unit, the layer or the popups.
 */
#include "Arena.h"

#include <map>

#include "sound/SoundManager.h"
#include "units/Party.h"

using namespace engine;

Arena::Arena(TestSetup setup) : TestHost(std::move(setup)) {
    step();
    random.fixed = 0;
    pGameEnv = &env;
    pBattleInfo = &battle;
    env.currentScene = &scene();
    env.sceneId = SceneId::Battle;
    battle.mode = BattleSubMode::Duel;
    setSpeed(1);
    SoundManager::create();
}

// Undoes the constructor in reverse, so sound goes down while the records are still set. The
// globals are cleared even if another arena has taken them over, so lifetimes must not overlap.
Arena::~Arena() {
    SoundManager::destroy();
    pBattleInfo = nullptr;
    pGameEnv = nullptr;
}

void Arena::engage(int heroNumber, int monsterNumber) {
    env.playerCharacters[0] = Util::getCharacter(heroNumber);
    env.enemyCharacters[0] = Util::getCharacter(monsterNumber);
    scene().removeChild(DuelLayer);
    Node& stage = *scene().add(std::make_shared<Node>(), DuelLayer, DuelLayer);
    stage.add(std::make_shared<Node>(), PopupBatch, PopupBatch);
    stage.add(hero().getAnimation(), PlayerSprite, PlayerSprite);
    stage.add(monster().getAnimation(), EnemySprite, EnemySprite);
}

void Arena::useRoundStats(Character& user) const {
    Character& target = opponentOf(user);
    user.Ap = 1550;
    user.Mp = 1050;
    user.Hp = 1000;
    user.HpMax = 10000;
    target.Dp = target.Mp = 100;
    target.Hp = target.HpMax = 100000;
}

void Arena::setSpeed(float speed) {
    runtime().setTimeScale(speed);
    env.frameDelta = speed / framesPerSecond;
}

Performance Arena::perform(Character& user, int skillId, const std::function<void()>& watch) {
    constexpr float patience = 20;
    const Character& target = opponentOf(user);
    // SkillExe(0) plays whatever slot 0 holds, so the skill replaces the one there and stays after
    // the call. The first strike has its own entry point and needs no slot.
    if (skillId != firstStrikeSkill) user.skillIds[0] = skillId;

    Performance result;
    // A skill that never finishes leaves `ended` false after 20 seconds of game time instead of
    // hanging the test.
    while (!result.ended && result.seconds < patience) {
        step();
        // Read after step(), so only changes made by the skill's own call count. Blows within one
        // frame merge into a single entry.
        const int ownHp = user.Hp;
        const int targetHp = target.Hp;
        result.ended = skillId == firstStrikeSkill ? user.FirstAttack() : user.SkillExe(0);
        result.seconds += env.frameDelta;
        result.shook |= user.hitActive;
        if (target.Hp != targetHp) result.dealt.push_back(targetHp - target.Hp);
        if (user.Hp != ownHp) result.gained.push_back(user.Hp - ownHp);
        const bool repeated = !result.shouts.empty() && result.shouts.back() == battle.shoutText;
        if (!battle.shoutText.empty() && !repeated) result.shouts.push_back(battle.shoutText);
        for (const Character* unit : {&hero(), &monster()}) {
            unit->battleSprite->setPosition(unit->battlePos);
            unit->battleSprite->setRotation(unit->battleRotation);
        }
        if (watch) watch();
    }
    return result;
}

std::string Arena::digitsShown(int firstTag, int lastTag) const {
    constexpr Rect zero{416, 0, 32, 32};
    std::map<float, char> byPlace;
    for (const auto& node : popups().children()) {
        const Rect& cell = dynamic_cast<const Sprite&>(*node).textureRect();
        // A cell at x 480 gives (480 - 416) / 32 = 2.
        const auto digit = static_cast<int>((cell.x - zero.x) / zero.width);
        if (node->tag() >= firstTag && node->tag() <= lastTag && cell.width == zero.width) {
            byPlace[node->position().x] = static_cast<char>('0' + digit);
        }
    }
    std::string text;
    // The map is sorted by x, which gives the reading order; two digits at the same x would leave
    // just one.
    for (const auto& [x, digit] : byPlace) text += digit;
    return text;
}
