#pragma once

#include <array>
#include <optional>

#include "duel/BattleSubScreen.h"

/// Where each finger of a gesture was last seen moving. A finger's first move is only recorded, so that a drag is
/// measured from there and not from the point where the finger came down. Fingers past the tenth are not followed.
class FingerTrail {
public:
    static constexpr int fingers = 10;

    /// How far the finger has gone since it was last recorded; none before its first recorded move.
    std::optional<engine::Vec2> stepOf(const engine::Touch& touch) const {
        if (!follows(touch) || !seen_[touch.id]) return std::nullopt;
        return touch.position - *seen_[touch.id];
    }
    /// Whether every finger of the event has been recorded before.
    bool knowsAll(Touches touches) const {
        for (const engine::Touch& touch : touches) {
            if (!stepOf(touch)) return false;
        }
        return true;
    }
    void record(Touches touches) {
        for (const engine::Touch& touch : touches) {
            if (follows(touch)) seen_[touch.id] = touch.position;
        }
    }
    void clear() { seen_ = {}; }

private:
    static bool follows(const engine::Touch& touch) { return touch.id >= 0 && touch.id < fingers; }

    std::array<std::optional<engine::Vec2>, fingers> seen_;
};
