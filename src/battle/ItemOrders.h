#pragma once

#include "battle/MapStage.h"

class ItemWindow;
class MemberWindow;

/// The one item that the party may use in a turn. It costs nobody an action. Each handler serves one phase, and takes
/// a point of the scene.
class ItemOrders {
public:
    explicit ItemOrders(MapStage& stage) : stage_(stage) {}

    /// The item button: opens the list, or closes it.
    void itemWindow();
    void ControlItem(engine::Vec2 point);
    void ControlItemChara(engine::Vec2 point);

private:
    void createItemWindow();
    void confirm(int item);
    void askToUse(std::string_view question, int item, Character* target);
    void PopupItemYes(int item, Character* target);
    void close();

    MapStage& stage_;
    ItemWindow* list_ = nullptr;
    MemberWindow* members_ = nullptr;
};
