#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "catalog/SkillData.h"
#include "state/Cell.h"
#include "units/DuelStage.h"
#include "units/UnitTypes.h"

inline constexpr int skillSlots = 10;
inline constexpr int expPerLevel = 100;
inline constexpr int maxSpeed = 100;

/// A battle unit, hero or monster. Its data is open to the grid map and the duel, which own the rules that change it.
/// A unit never places its battle sprite: skills write `battlePos` and the duel follows.
class Character : public Stats, public StatusTimers, public AttackMotion {
public:
    enum class BATTLESTATE_e { Idle, Attacking };

    virtual ~Character() = default;

    // Stats and levels

    /// The first stat whose name occurs in `key`; 0 when there is none.
    int getStatus(std::string_view key) const;
    /// Sets a stat, or adds to it. It clamps nothing, and does not know "Mp".
    void setStatus(std::string_view key, int value, bool absolute);
    /// Sets `learned` when a skill was learned on the way.
    void AddExpAndLevelUp(int exp, bool& learned);
    void LevelUp();
    /// Learns what that level teaches. True when a skill was added.
    virtual bool MasterSkill(int /*level*/) { return false; }
    /// Adds the skills that the player has bought or unlocked.
    virtual void LoadSpecialSkill() {}
    /// A grade from 'G' to 'S'.
    static char Evaluation(int score);
    /// A unit that has not joined never counts as alive.
    bool getAlive() const { return Hp >= 1 && released; }

    // On the grid

    /// Tells apart the units of one battle.
    virtual int getSeqNum() const = 0;
    int getMoveRange() const;
    static int getAttackRange() { return 1; }
    bool getEnableTurnAction() const { return turnActionCount > 0; }
    bool getEnableMapSkill() const { return mapSkillCount > 0; }
    bool getTurnRecover() const { return turnRecover || mapStatus == MapStatus::Rallying; }
    /// A fresh figure, which becomes `mapSprite`.
    std::shared_ptr<engine::Sprite> getMapAnimation();
    void setMapAnimation(engine::Sprite* sprite, int frame) const;
    /// One frame of the walk cycle.
    void runMapAnimation();

    // Portraits

    /// A fresh portrait, which becomes `faceSprite`.
    virtual std::shared_ptr<engine::Sprite> getFaceImage() = 0;
    /// A new portrait at `scale`, cut around the face so that it fills `size`.
    virtual std::shared_ptr<engine::Sprite> createFaceImageRect(engine::Size size, float scale);
    /// Shows another expression for `seconds`, or with 0 until the next change.
    virtual void setFaceImage(engine::Sprite* /*portrait*/, int /*expression*/, float /*seconds*/) {}
    void updateFaceMotionTime(engine::Sprite* portrait);

    // In the duel

    /// A fresh figure, which becomes `battleSprite`.
    std::shared_ptr<engine::Sprite> getAnimation();
    void setAnimation(int frame);
    void setMotionState(BATTLESTATE_e state);
    /// One frame of the automatic attack. True on the frame an attack ends.
    bool runAnimation();
    /// One frame of motion without effects.
    void runMotion();
    /// Puts the unit back at its home, ready for the next skill.
    virtual void Reset() = 0;
    /// One frame of the first strike, or of the skill in a slot. True on the frame it ends.
    virtual bool FirstAttack() = 0;
    virtual bool SkillExe(int slot) = 0;
    /// Clears what a skill left on the screen, and the chain if that was its last skill.
    void SkillReset();
    /// Forgets the hits of the chain. The duel calls it too, since it drops a chain whose target has fallen.
    void endChain() { hitCount = chainDamage = 0; }
    /// The damage or healing of one use. Null stands for the engaged unit; this unit's side says which of the two acts.
    int CalculateSkillDamage(int skillId, Character* playerSide = nullptr, Character* enemySide = nullptr) const;
    void ExecuteSkillDamage(int skillId, int damage, Character* playerSide = nullptr, Character* enemySide = nullptr);
    /// Whether the opponent stands in the defensive posture.
    bool GuardSkill() const;
    void createDamageSprite(int value, engine::Vec2 position, int baseTag, bool guardCheck, NumberKind kind) const;

    // Who it is
    int characterId = 0;
    int formationNum = 0;  ///< Its slot on its side.
    Side side = Side::Player;
    std::string displayName;
    std::string styleLabel;
    std::array<std::string_view, UnitText::Count> unitTexts;
    std::array<int, 6> tapReactionFaces{};
    bool released = false;           ///< It has joined.
    bool incapacitatedOnce = false;  ///< It has fallen once in a battle that was won.

    // What it can do
    int Level = 1;
    int Exp = 0;
    int Hp = 0;
    int Sp = 0;
    Stats growthRates;
    SupportKind supportType = SupportKind::Attack;
    std::array<int, skillSlots> skillIds{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, skillSlots> skillExp{-1};  ///< How often the skill in the same slot was used.
    std::array<int, 3> mapSkillIds{noSkill, noSkill, noSkill};

    // What a monster is worth
    BossRank bossRank = BossRank::Ordinary;
    int expReward = 0;
    std::array<int, 2> dropItemIds{};  ///< 0 or less for none.
    std::array<int, 2> dropRates{};    ///< In percent.
    bool dropsFragment = false;

    // Pictures
    std::string imageFolder;
    std::string battleSheetPath;
    std::string mapSheetPath;
    std::string facePath;
    engine::Size battleFrameSize{128, 128};
    engine::Size mapFrameSize{32, 32};
    engine::Vec2 faceFocus;
    engine::Color mapTint;
    std::shared_ptr<engine::Sprite> battleSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> mapSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> faceSprite;
    int faceIndex = 0;
    float faceTimer = 0;

    // Its state on the grid
    Cell tacticsPos{5, 5};
    Facing mapDirection = Facing::Rest;
    int moveRange = 3;
    int turnActionCount = 1;
    int mapSkillCount = 1;
    bool mapSkillUsed = false;
    bool turnRecover = false;
    AiType aiType = AiType::Roaming;
    MapStatus mapStatus = MapStatus::None;

    // Its state in the duel
    Posture posture = Posture::Balanced;
    BATTLESTATE_e motionState = BATTLESTATE_e::Idle;
    engine::Vec2 battlePos;
    float battleRotation = 0;
    int animFrame = 0;
    float animTimer = 0;
    float attackWait = 0;
    int skillDamage = 0;
    bool hitActive = false;  ///< The duel shakes the screen while it is set.
    int hitCount = 0;        ///< The hits and the damage of the running chain.
    int chainDamage = 0;

protected:
    /// A skill that takes longer is cut off.
    static constexpr float skillTimeLimit = 10;
    static constexpr float secondsPerPose = 0.1f;

    Character() = default;

private:
    void showBattleCell(int frame);
    bool advanceAttackFrame();
    void startAttackEffect() const;
    void rush() const;

    float idleTimer_ = 0;
    float mapAnimTimer_ = 0;
    int mapStep_ = 0;
};
