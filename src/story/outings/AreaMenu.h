#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "story/script/TalkData.h"

/// What the player can do on entering a town area: four actions drawn by weight, and the chapters on offer.
/// The script is built again after the answer and on every return from another screen, so the menu keeps its draw
/// until it is next built without an answer.
class AreaMenu {
public:
    /// The arrival line, the menu line and, once `answer` is given, the narration of the chosen action. An answer that
    /// leads to another story writes that story's id into the game record. Empty when `areaScriptId` is no arrival.
    Script arrivalScript(int areaScriptId, int answer);
    /// Whether the present draw can be the one that the game record answered: made for this arrival, and between the
    /// record's clock and `playedUntil`, the clock after the last line played. No save holds the draw.
    bool drewFor(int areaScriptId, std::time_t playedUntil) const;

    const Slots<int>& actionIds() const { return mapActionIds; }

private:
    void setMapChoiceData(int areaScriptId);
    void setMapStoryData(int actionId, int slot);
    void addItemText(int findTable, int slot);
    sTalkData menuLine() const;
    void getMapStoryData(Script& script, int slot);

    Slots<int> mapActionIds = emptySlots;
    Slots<std::string> mapChoiceLabels;
    Slots<Script> mapActionBlocks;
    Slots<std::optional<int>> finds_;  ///< The item that each action turns up, until it is handed over.
    std::vector<int> offers_;
    int drawnFor_ = -1;        ///< The arrival script of the draw,
    std::time_t drawnAt_ = 0;  ///< and the game's clock then.
};
