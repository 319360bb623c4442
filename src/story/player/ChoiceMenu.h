#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "story/script/StoryData.h"

struct Choice {
    enum class Kind {
        Answer,
        Locked,  ///< Shown, but not to be taken yet.
        Leave,   ///< Back to the town map.
    };

    Kind kind;
    int number;         ///< Of an answer, from 1.
    std::string label;  ///< With its colour markup.
    const engine::Node* button;
};

/// The buttons of a choice line.
class ChoiceMenu {
    static constexpr float buttonScale = 0.5f;

public:
    /// Half the width of the column of buttons about the middle of the layout.
    static constexpr float columnHalfWidth = 752 * buttonScale / 2;

    explicit ChoiceMenu(engine::Node& talkLayer);

    void CreateChoiceMenu(const StoryData& script, int line);
    void clear();

    std::span<const Choice> choices() const { return choices_; }
    /// Null where there is no button.
    const Choice* choiceAt(engine::Vec2 scenePoint) const;

private:
    engine::Node& addButton(Choice choice, engine::Vec2 position, float scale, float textScale);

    engine::Node& group_;
    std::vector<Choice> choices_;
};
