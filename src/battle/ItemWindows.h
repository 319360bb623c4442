#pragma once

#include <optional>
#include <vector>

#include "battle/Board.h"
#include "engine/Label.h"

class ScrollList;

// The windows for using an item in battle. The space of each is the layout's. Each opens with its bar on the first
// row, but with nothing highlighted yet: every choice takes two taps.

/// The inventory, with the description of one item.
class ItemWindow : public engine::Node {
public:
    explicit ItemWindow(bool usable);

    bool closeButtonCovers(engine::Vec2 scenePoint) const { return closeButton_->covers(scenePoint); }
    std::optional<int> itemAt(engine::Vec2 scenePoint) const;
    std::optional<int> highlighted() const { return highlighted_; }
    void highlight(int item);

private:
    void showRow(int row);

    std::vector<int> items_;
    std::optional<int> highlighted_;
    ScrollList* list_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Node* closeButton_ = nullptr;
};

/// The heroes on whom an item can be tried, the fallen too.
class MemberWindow : public engine::Node {
public:
    explicit MemberWindow(const Units& party);

    bool closeButtonCovers(engine::Vec2 scenePoint) const { return closeButton_->covers(scenePoint); }
    Character* memberAt(engine::Vec2 scenePoint) const;
    Character* highlighted() const { return highlighted_; }
    void highlight(Character& member);

private:
    struct Row {
        Character* member;
        engine::Label* name;
    };

    std::vector<Row> rows_;
    Character* highlighted_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* closeButton_ = nullptr;
};
