#pragma once

#include <string_view>

#include "engine/Controls.h"
#include "engine/Node.h"

namespace engine {
class Label;
}

/// The rows of settings, each with its caption, control and value, as the options screen and the story's overlay show
/// them. Every change goes into the game record at once; saving is the owner's affair.
/// The rows are laid out in the 800 × 600 space from the panel's position, so on a scene it belongs at the offset.
class OptionsPanel : public engine::Node {
public:
    struct Layout {
        int top;  ///< Of the first caption.
        int musicSliderY;
        std::string_view effectVolumeCaption;
    };
    static constexpr Layout onScreen{.top = 475, .musicSliderY = 465, .effectVolumeCaption = "SE音量"};
    static constexpr Layout inStory{.top = 505, .musicSliderY = 505, .effectVolumeCaption = "SE音量"};

    enum Row { MusicVolume, EffectVolume, MessageSpeed, AutoSpeed, TapEffect, Skipping, BattleDifficulty, BattleSpeed };

    /// `difficultyPressCount` counts the presses towards the hidden difficulty. It starts at 0 and is kept by the
    /// screen that shows the panel.
    OptionsPanel(const Layout& layout, int& difficultyPressCount);

    /// The slider or stepper of a row, and its value text. Null for a row that has not been bought.
    const engine::Node* control(Row row) const;
    const engine::Label* value(Row row) const;

private:
    int rowTop(Row row) const;
    void addRow(Row row, std::string_view caption);
    void addSlider(Row row, std::string_view caption, float start, void (OptionsPanel::*handler)(float));
    void addStepper(Row row, std::string_view caption, float start, engine::Stepper::Range range,
                    void (OptionsPanel::*handler)(float));
    engine::Label& showValue(Row row, std::string_view text);
    void showPercent(Row row, float fraction);
    void showTapEffect();
    void showDifficulty();
    void showBattleSpeed();

    void sliderExeBGM(float value);
    void sliderExeSE(float value);
    void sliderExeMessage(float value);
    void sliderExeAutoSpeed(float value);
    void sliderExeTapEffect(float value);
    void sliderExeSkipMode(float value);
    void sliderExeBattleDifficulty(float value);
    void sliderExeBattleSpeed(float value);

    Layout layout_;
    int& difficultyPressCount_;
};
