#pragma once

#include <vector>

#include "menus/status/StatusPage.h"

namespace engine {
class Label;
}
class ScrollList;

/// The inventory, laid over the main page. It only shows: items are used in battle.
class ItemPage : public StatusPage {
public:
    explicit ItemPage(Close close);

    void tapped(engine::Vec2 scenePoint) override;

private:
    void select(int row);

    Close close_;
    std::vector<int> itemIds_;
    ScrollList* list_ = nullptr;
    engine::Label* description_;
    engine::Node* closeButton_;
};
