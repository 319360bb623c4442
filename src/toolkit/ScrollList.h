#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

/// A scrolling list of text rows with the selected one marked and a blinking bar drawn over it. A row too long for
/// the view is drawn smaller. It owns its scroll view and scroll
/// bar, so removing the list removes both. It scrolls by itself but swallows no touch: the screen asks `rowAt` when a
/// touch ends, and so handles every tap once. Add it at the origin of a parent whose space is the layout's.
class ScrollList : public engine::Node {
public:
    static constexpr engine::Color usualInk{255, 255, 128};

    struct Row {
        std::string text;
        std::string note{};  ///< Set flush right.
        engine::Color color = usualInk;
    };

    /// How the rows lie within the view.
    struct Metrics {
        float rowHeight;
        float textLeft;
        float noteRight;
        float barWidth;
        float barLift;      ///< Of the bar's top above the row's.
        float spareHeight;  ///< Above the first row, so that it starts this far below the top of the view.
    };
    static constexpr Metrics inventory{
        .rowHeight = 35, .textLeft = 30, .noteRight = 450, .barWidth = 500, .barLift = 0, .spareHeight = 0};
    static constexpr Metrics goods{
        .rowHeight = 38, .textLeft = 10, .noteRight = 550, .barWidth = 540, .barLift = 3, .spareHeight = 1};

    /// Starts at the first row, with nothing selected.
    ScrollList(const engine::Rect& view, const Metrics& metrics, std::span<const Row> rows);

    /// The row that a touch ending at this point has tapped. None outside the view, or when the touch scrolled it.
    std::optional<int> rowAt(engine::Vec2 scenePoint) const;
    std::optional<int> selection() const { return selection_; }
    /// Moves the bar. No row, or one that the list lacks, hides it.
    void select(std::optional<int> row);
    /// Rewrites a row, keeping the selection and the scroll position.
    void setRow(int index, const Row& row);

private:
    struct RowLabels {
        engine::Label* text;
        engine::Label* note;
    };

    bool hasRow(int index) const { return index >= 0 && index < std::ssize(labels_); }
    float topOfRow(int index) const;

    Metrics metrics_;
    engine::ScrollView* view_;
    engine::Sprite* bar_;
    engine::Sprite* mark_;
    engine::Sprite* markEdge_;
    std::vector<RowLabels> labels_;
    std::optional<int> selection_;
};

/// The blinking bar behind a selected line of text, held by its centre.
std::shared_ptr<engine::Sprite> makeSelectionBar(engine::Size size, engine::Color color);
