#pragma once

#include <string>

#include "engine/Label.h"
#include "story/script/StoryData.h"

/// The window at the foot of the story screen: the speaker's name, and the line as it is typed out.
class TextWindow {
public:
    /// Before scaling.
    static constexpr int wrapWidth = 626;
    /// What a line may fill, after scaling.
    static constexpr engine::Size room{630, 128};
    /// Of the window's picture, which stands on the foot of the screen.
    static constexpr float height = 200;
    static float scaleOf(FontSize size);
    /// Whether the last line's name and words stay up while this line's long fade darkens the screen.
    static bool lingers(const StoryData& script, int line);

    explicit TextWindow(engine::Node& talkLayer);

    /// Takes a new line, and shows its speaker's name over an empty window.
    void begin(const StoryData& script, int line);
    /// Empties the name and the text.
    void clear();
    void tick(float seconds);
    /// Shows the letters that are due at this pace.
    void type(float secondsPerCharacter);
    /// Shows the whole line at once.
    void EndText();

    const std::string& lineText() const { return lineText_; }
    bool lineComplete() const { return lineComplete_; }
    float secondsShown() const { return lineTimer_; }
    /// How long the line has been up beyond the pause that it asks for.
    float secondsPastPause() const { return lineTimer_ - stopTime_; }
    /// The same, counted from the last letter typed.
    float secondsIdlePastPause() const { return charTimer_ - stopTime_; }

private:
    void showName(const std::string& name);

    engine::Node& talkLayer_;
    engine::Label& textLabel_;
    engine::Label& nameLabel_;
    std::string lineText_;
    float charTimer_ = 0;
    float lineTimer_ = 0;
    float stopTime_ = 0;
    bool lineComplete_ = false;
};
