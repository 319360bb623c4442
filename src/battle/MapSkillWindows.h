#pragma once

#include <optional>
#include <vector>

#include "battle/MapSkills.h"
#include "engine/Label.h"

// The windows of a map skill. The space of each is the layout's.

/// A hero's map skills with their costs, and the description of one.
class MapSkillList : public engine::Node {
public:
    explicit MapSkillList(const Character& caster);

    bool closeButtonCovers(engine::Vec2 scenePoint) const { return closeButton_->covers(scenePoint); }
    /// The skill whose name holds the point, or null.
    const MapSkill* skillAt(engine::Vec2 scenePoint) const;
    const MapSkill* highlighted() const { return highlighted_; }
    void highlight(const MapSkill& skill);

private:
    struct Row {
        const MapSkill* skill;
        engine::Label* name;
    };

    std::vector<Row> rows_;
    const MapSkill* highlighted_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Node* closeButton_ = nullptr;
};

/// What is shown while a map skill is aimed: the prompt, and the buttons that use it or go back.
class SkillPrompt : public engine::Node {
public:
    SkillPrompt();

    void follow(const SkillAim& aim);
    bool executeButtonCovers(engine::Vec2 scenePoint) const { return executeButton_->covers(scenePoint); }
    bool cancelButtonCovers(engine::Vec2 scenePoint) const { return cancelButton_->covers(scenePoint); }

private:
    engine::Node* executeButton_;
    engine::Node* cancelButton_;
    engine::Label* prompt_;
};
