#pragma once

#include <span>
#include <string_view>

#include "engine/Label.h"

class Character;

/// The words with which a companion comes back to a battle, a line for each tap. Its own space is the layout's.
class TalkWindow : public engine::Node {
public:
    struct sBattleTalkData {
        int speaker;
        int face;
        std::string_view text;
    };

    /// Shows the first line. Null for a hero who has nothing to say.
    static std::shared_ptr<TalkWindow> createTalkWindow(Character& speaker);
    TalkWindow(Character& speaker, std::span<const sBattleTalkData> rows);

    /// Shows the next line. False when there is none.
    bool ControlTalk();

private:
    Character& speaker_;
    std::span<const sBattleTalkData> rowsLeft_;
    engine::Label* text_;
};
