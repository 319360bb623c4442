#pragma once

#include "battle/MapStage.h"

/// Passes the turn from side to side: the recovery, the banner, the autosave and the return of an absent companion.
class TurnChange {
public:
    explicit TurnChange(MapStage& stage) : stage_(stage) {}

    /// Ends the running side's turn, if none of its units can act.
    void EndTurnAction();
    /// Opens the next side's turn, after its banner or the loading hint.
    void ScheduleChangeTurnAction();
    /// The turn-end button.
    void TrunEndConfirm();

private:
    void endPlayersTurn(const Board& board);
    void endEnemiesTurn(const Board& board);
    void showBanner(std::string_view picture, float wait);
    void showTurnMarker(std::string_view picture) const;
    void openPlayersTurn();
    void PopupTrunYes();

    MapStage& stage_;
};
