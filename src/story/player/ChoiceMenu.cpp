/*
 * Builds the buttons of a choice line and tells which one a point hits. CreateChoiceMenu empties
 * the menu, adds a button for each label that isn't blank, and may add one for leaving. Every
 * button goes through addButton, which draws it under group_ and records it in choices_, the list
 * that choiceAt searches. The two are filled and cleared together, because a Choice holds a bare
 * pointer to its button's node.
 */
#include "story/player/ChoiceMenu.h"

#include <algorithm>

#include "story/Filters.h"
#include "story/player/StoryTags.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Plate, Caption, Remark };

constexpr Color gray{128, 128, 128};

/// The way to the true ending opens once the player has seen what comes of declining it.
bool isLocked(std::string_view label) {
    // The label must match this text exactly, so a label with any markup around it would not lock.
    return label == "夢を解放する" && !pGameEnv->debugMode &&
           !pGameEnv->everPassedStories.contains(StoryId::GoodEnding);
}

/// The more buttons, the higher they start and the closer they stand.
Vec2 rowPosition(int row, int count) {
    // Two buttons stand 110 and 220 below the top, 110 apart; four start at 70 and stand 90 apart.
    const int belowTop = 150 - 20 * count + row * (130 - 10 * count);
    return {layoutCenter.x, LayoutSize.height - static_cast<float>(belowTop)};
}

}  // namespace

ChoiceMenu::ChoiceMenu(Node& talkLayer)
    : group_(*Util::addAt(talkLayer, std::make_shared<Node>(), {}, TalkTag::Choices)) {}

void ChoiceMenu::CreateChoiceMenu(const StoryData& script, int line) {
    clear();
    Slots<std::string> labels;
    script.getChoiceText(line, labels);
    const int count = slotCount - static_cast<int>(std::ranges::count(labels, ""));

    int number = 0;
    int row = 0;
    for (const std::string& label : labels) {
        // Blank slots are counted here but take no row: labels in the first and third slots answer
        // as 1 and 3, yet stand in rows 0 and 1.
        ++number;
        if (label.empty()) continue;
        const bool locked = isLocked(label);
        Node& button = addButton({locked ? Choice::Kind::Locked : Choice::Kind::Answer, number, label},
                                 rowPosition(row++, count), buttonScale, 1.25f);
        if (!locked) continue;
        button.setColor(gray);
        button.child(Caption)->setColor(gray);
        Util::SetCreateFont(button, "今は選択する勇気がない", button.contentSize().center() - Vec2{0, 40}, Remark, 0.6f,
                            {255, 0, 0});
    }
    if (script.awaitingMapChoice()) {
        addButton({Choice::Kind::Leave, 0, "ここから離れる"}, layoutCenter + Vec2{300, -50}, 0.25f, 2.5f)
            .setColor({192, 192, 255});
    }
}

void ChoiceMenu::clear() {
    group_.removeAllChildren();
    choices_.clear();
}

const Choice* ChoiceMenu::choiceAt(Vec2 scenePoint) const {
    const auto hit = std::ranges::find_if(choices_, [&](const Choice& c) { return c.button->covers(scenePoint); });
    return hit == choices_.end() ? nullptr : &*hit;
}

Node& ChoiceMenu::addButton(Choice choice, Vec2 position, float scale, float textScale) {
    Node& button = addCover(group_, windowPicture, Plate, opaque);
    button.setPosition(position);
    button.setScale(scale);
    Util::SetCreateFont(button, choice.label, button.contentSize().center(), Caption, textScale);
    choice.button = &button;
    choices_.push_back(std::move(choice));
    return button;
}
