#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "duel/FingerTrail.h"
#include "engine/Label.h"

class Character;

/// The hero's skill buttons in two rows of five, or one on the bottom edge. Only the upper row can be used; a swipe up
/// or down swaps the rows.
/// A swipe is measured from the finger's first move, not from where it came down. Its own space is the layout's.
class SkillBar : public engine::Node {
public:
    explicit SkillBar(const Character& hero);

    bool hasSecondRow() const { return twoRows_; }
    /// In either row.
    std::optional<int> slotAt(engine::Vec2 scenePoint) const;
    /// The middle of a slot's button, which must exist.
    engine::Vec2 scenePointOf(int slot) const { return toScene(homeOf(slot)); }
    bool inUpperRow(int slot) const { return slot / slotsPerRow == upperRow_; }
    int costOf(int slot) const;

    void press(engine::Vec2 scenePoint);
    void drag(Touches touches);
    /// The slot of the upper row on which this touch began and ends.
    std::optional<int> release(engine::Vec2 scenePoint);
    /// Whether the present or last touch was a swipe.
    bool swiped() const { return swiped_; }

    /// Darkens what costs more.
    void showAffordable(int sp) const;
    void celebrateLevelUp(int slot);

private:
    static constexpr int slotsPerRow = 5;

    struct SkillButton {
        int slot;
        engine::Node* group;
        engine::Node* plate;
        engine::Label* cost;
        engine::Label* level;
    };

    engine::Vec2 homeOf(int slot) const;
    int opacityOf(int slot) const { return inUpperRow(slot) ? engine::opaque : 96; }
    void addButton(int slot);
    void writeNumbers(const SkillButton& button) const;
    void swapRows();

    const Character& hero_;
    bool twoRows_;
    std::vector<SkillButton> buttons_;
    int upperRow_ = 0;
    std::optional<int> pressed_;
    FingerTrail trail_;
    float swipeLeft_ = 0;     ///< How much farther the finger must go up, or down, without turning back.
    bool swipingUp_ = false;  ///< Kept from one touch to the next.
    bool swiped_ = false;
};

/// The names of the queued skills, in two rows of two between the pause button and the running skill's name, the
/// next to run nearest to it. Those queued beyond them are counted beside them until they move up. Its own space is
/// the layout's.
class ChainChips : public engine::Node {
public:
    static constexpr std::size_t chipsInSight = 4;

    void push(int skillId);
    /// The first chip goes, and the others move up.
    void advance();
    void clear();

    /// Where the chip at this place in the queue stands; `index` is below `chipsInSight`.
    static engine::Vec2 placeOf(std::size_t index);

private:
    /// Every chip stands still at its place, and none is fading away.
    bool settled() const;
    void addChip(int skillId, float wait);
    void lineUp() const;
    void count();

    std::deque<int> queue_;
    std::deque<engine::Node*> chips_;  ///< Of the first of the queue.
};
