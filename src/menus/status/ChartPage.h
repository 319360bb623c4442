#pragma once

#include "menus/status/ChartPlan.h"
#include "menus/status/StatusPage.h"

namespace engine {
class DrawNode;
class Label;
class ScrollView;
}  // namespace engine

/// The map of the stories that the player has seen, which scrolls and zooms. Tapping a panel describes its story.
class ChartPage : public StatusPage {
public:
    /// While `showAll` is set, every story counts as passed. A developer's switch on the page turns it.
    ChartPage(Close close, bool& showAll);

    void tapped(engine::Vec2 scenePoint) override;

private:
    struct ShownPanel {
        int storyId;
        const engine::Node* plate;
    };

    PanelState stateOf(int storyId) const;
    void createChartScene();
    void createChartPanel(const ChartPanel& panel, engine::DrawNode& lines);
    void select(const ShownPanel& panel);

    bool& showAll_;
    engine::ScrollView* view_ = nullptr;
    engine::Label* text_;
    std::vector<ShownPanel> panels_;
};
