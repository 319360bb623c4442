#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "units/Fighter.h"

/// A hero: the portrait with its expressions, the list of skills, and the steps that the heroes' skills are made of.
/// Vertical speeds are in units per frame and gravity is per second, so arcs are lower at a higher battle speed.
class Player : public Fighter {
public:
    int getSeqNum() const override { return characterId; }
    std::shared_ptr<engine::Sprite> getFaceImage() override;
    std::shared_ptr<engine::Sprite> createFaceImageRect(engine::Size size, float scale) override;
    void setFaceImage(engine::Sprite* portrait, int expression, float seconds) override;

    /// Adds a skill in its place by id. False when it is held already or there is no room.
    bool addSkill(int skillId);
    bool MasterSkill(int level) final;
    void LoadSpecialSkill() final;

    void Reset() final;
    bool FirstAttack() override;
    bool SkillExe(int slot) override;

protected:
    using Poses = std::initializer_list<int>;
    static constexpr float gravity = 9.8f;

    explicit Player(int unit);

    /// One frame of the hero's skill number `index`, from 0 to 9.
    virtual bool runSkill(int index) = 0;

    float fadeAlpha = engine::opaque;
    float fallSpeed = 0;  ///< The hero's own vertical speed, or that of what was thrown.
    float liftSpeed = 0;  ///< The enemy's.
    int roll = 0;         ///< What chance decided in the skill's first frame.
    int stepsDone = 0;    ///< For a phase that repeats itself.
    /// What the skill has thrown or conjured, and goes on moving.
    std::array<std::shared_ptr<engine::Sprite>, 2> props;

    // Poses

    /// Shows pose number `index`, or the last one. True when that has just become number `cue`.
    bool showPose(int index, Poses poses, int cue = 0);
    /// In the first phase, plays the poses at that pace. True when they are over.
    bool cast(Poses poses, float period = secondsPerPose);
    /// The three phases of a spell: `onCast` once `castOver`, `onRelease` after `charge` seconds, and true from then
    /// on. Either may be empty.
    bool spell(bool castOver, const std::function<void()>& onCast, float charge,
               const std::function<void()>& onRelease);

    // Vanishing. Speeds are in opacity per second, and the result says whether the fade is complete.

    bool fadeAway(float speed);
    static constexpr float vanishingSpeed = 1000;
    bool vanish(int pose, float speed = vanishingSpeed);
    /// Vanishes, and reappears at the left edge.
    bool backOff(int pose, float stepSpeed = 500);
    bool fadeBack(float speed);
    void appear();
    void appearAt(float x);
    void faceLeft(bool left = true) const { battleSprite->setFlippedX(left); }

    // Moving

    /// Moves along x at `speed` per second, up to `limit`. True once there.
    static bool slide(Character& unit, float speed, float limit);
    /// One frame of the hero's arc. True once it has come down through `floor`, by however much.
    bool arc(float pull, float speedX, float floor = groundY);
    /// The same, but the hero does not end up below the ground.
    bool leap(float pull, float speedX, float floor = groundY);
    /// One frame of the enemy's arc. True once it is back on the ground.
    bool enemyFlies(float pull = gravity, float speedX = 0);
    /// One frame of a thrown prop's spinning arc.
    static void tumble(engine::Sprite& prop, float speedY, float speedX, float spin);
    /// One frame of a prop's straight flight. True once it is past `x`.
    static bool fly(engine::Sprite& prop, engine::Vec2 velocity, float x);
    engine::Sprite& keep(engine::Sprite& prop, int index = 0);
    void dropProps();

    // Showing and causing

    /// Shows the banner of an ultimate skill, which waits until it is over.
    void CutInCreate(float seconds = 1.5f);
    static void shout(std::string_view line);
    /// A status word that floats away.
    static void showLabel(int label, engine::Vec2 at, float rise = 30);
    /// A picture over the whole duel that runs `action` and then leaves.
    static engine::Sprite& showScreen(std::string_view path, int opacity, const engine::Action& action);
    /// Eight full-screen frames from a folder of Image/Battle, played after a wait.
    static void showFilm(std::string_view folder, float wait, float frameSeconds, float fade);
    /// An explosion that swells over everything as `growth` says, and then leaves.
    static void showBlast(engine::Vec2 at, const engine::Action& growth);
    void healSelf(engine::Vec2 at);
    /// Starts a status, replacing a running one. Always true, to close a skill with.
    static bool inflict(float& timer, float seconds);
    bool paralyse() const;

private:
    void swingFirstStrike(int index) override;
    void SortSkill();

    float cutInTime_ = 0;
};
