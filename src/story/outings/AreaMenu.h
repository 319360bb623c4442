#pragma once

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
};
