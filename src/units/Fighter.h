#pragma once

#include "catalog/EffectIds.h"
#include "units/Character.h"

/// A unit that performs skills: the clocks of the running one, and the steps that heroes' and monsters' skills share.
/// A skill is a function that is called every frame and returns true on the frame it ends.
class Fighter : public Character {
public:
    void Reset() override;

protected:
    /// Each skill names its own phases and keeps the present one here, starting from 0.
    int skillPhase = 0;
    int runningSkill = noSkill;
    float skillClock = 0;     ///< 0 until a skill has started.
    float stepClock = 0;      ///< For whichever phase wants it.
    float windDownClock = 0;  ///< Runs after the last hit.

    /// The damage of an instant kill.
    static constexpr int fatalDamage = 999999;

    static float dt();
    Character& opponent() const;
    engine::Vec2 opponentHome() const { return side == Side::Player ? enemyHome : playerHome; }

    bool starting() const { return skillClock == 0; }
    int computedAmount() const { return CalculateSkillDamage(runningSkill); }
    /// Runs the skill's clock. True once the second of stillness that opens every skill is over.
    bool runClock();
    /// The same, computing `skillDamage` in the first frame.
    bool begin();
    /// The number of the pose that is due, counted from the end of the stillness.
    int beat(float period = secondsPerPose) const;

    bool in(int phase) const { return skillPhase == phase; }
    /// Both start the step clock again.
    void nextPhase() { enterPhase(skillPhase + 1); }
    void enterPhase(int phase);
    /// Runs the step clock. Once it has passed `seconds` it starts again from 0, and the result is true.
    bool after(float seconds);
    /// Runs the step clock, and gives the number of whole periods on it.
    int ticks(float period);

    /// Shows `amount` and deals it. The screen shakes from then on.
    void hitAt(engine::Vec2 place, std::string_view sound) { hitAt(place, sound, skillDamage); }
    void hitAt(engine::Vec2 place, std::string_view sound, int amount, int tag = DamageNumberTag);
    /// The same without the shake.
    void dealAt(engine::Vec2 place, std::string_view sound, int amount, int tag = DamageNumberTag);
    /// Ends the shake after `calm` seconds, and the skill after `end`.
    bool windDown(float calm, float end);
    /// Tidies up. Always true.
    bool finish();

    enum Ending { Removed, Kept, Looping };
    /// Whatever is still there when the skill ends is removed then.
    static engine::Sprite& showEffect(int effect, engine::Vec2 at, float frameSeconds = 0.1f, Ending ending = Removed);

    // The first strike, which heroes and monsters play alike but for their swings.

    enum FirstStrikePhase { WindingUp, FirstEffectShown, SecondEffectShown, HitDue, HitDealt };
    bool playFirstStrike(int leastDamage);
    /// Shows the pose number `index` of the swing, and its effects.
    virtual void swingFirstStrike(int index) = 0;
};
