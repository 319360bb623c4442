#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "state/Cell.h"

class Character;

enum class Command { Attack, Skill, Cancel, Stay };

/// The buttons that fly out of a hero's cell. A button over another unit lets it show through. Add it at the origin
/// of the field's ground.
class CommandMenu : public engine::Node {
public:
    /// How far the buttons fly from the cell's centre, along each axis.
    static constexpr float spread = 50;
    /// How far from the cell's centre the buttons reach, their own radius included.
    static constexpr float reach = spread + 36;

    /// Greys out what the hero may not do.
    void open(const Character& hero, bool afterDuel, bool enemyInReach);
    /// Only a small Cancel, on a cell beside the hero's that no unit stands on, as far from `target` as may be, so
    /// that it hides neither the hero nor anyone they might attack.
    void offerCancel(Cell hero, Cell target);
    /// Where `offerCancel` puts the button: on the grid, and off the hero's own cell unless every cell around it is
    /// taken.
    static Cell cancelCell(Cell hero, Cell target);
    void close();

    /// None for a grey button, or one that is still flying.
    std::optional<Command> commandAt(engine::Vec2 scenePoint) const;
    /// Why the grey button under the point does nothing, where the player needs telling.
    std::string_view refusalAt(engine::Vec2 scenePoint) const;
    void press(engine::Vec2 scenePoint) const;
    void release() const;

private:
    struct Entry {
        Command command;
        engine::Node* button;
        float scale;
        bool enabled;
        std::string_view refusal;
    };

    std::vector<Entry> entries_;
};
