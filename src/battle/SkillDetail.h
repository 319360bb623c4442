#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"

class Character;

/// The list of a unit's duel skills with their levels and costs, and the window that describes one of them.
/// Add it at the origin of a parent whose space is the layout's.
class SkillDetail : public engine::Node {
public:
    explicit SkillDetail(const Character& unit);

    /// The skill whose row holds a point of the scene.
    std::optional<int> skillAt(engine::Vec2 scenePoint) const;
    void DispCharaSkillDescription(int skillId);
    void hideDescription();

private:
    struct Row {
        engine::Rect area;
        int skillId;
    };

    std::vector<Row> rows_;
};
