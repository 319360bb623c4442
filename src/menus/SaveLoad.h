#pragma once

#include <array>

#include "persistence/ConfigDataManager.h"
#include "toolkit/Screen.h"

/// The save screen and the load screen: a row for each slot, and one for the battle autosave.
class SaveLoad : public Screen {
protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onBack() override;

private:
    /// A damaged row holds a record that cannot be loaded; it can still be saved over.
    enum class SlotState { Usable, Empty, Locked, Damaged };
    static constexpr int rowCount = ConfigDataManager::autosaveRow + 1;

    void CheckEnableList();
    void addRow(int row);
    void tintRow(int row, bool pressed);
    void DisplaySlotData(int row);
    void createPopupWindow(int row);
    void save(int slot);

    bool loading_ = pGameEnv->sceneId == SceneId::Load;
    std::array<SlotState, rowCount> slotState{};
    std::array<bool, rowCount> slotCleared{};
};
