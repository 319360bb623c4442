/*
 * Builds the rows of settings and ties each control to the game record. A row's value label and
 * control are found again by tags computed from the row, so no pointers to them are kept. Moving a
 * control calls its handler, which writes the record, passes volumes on to the sound manager and,
 * for a stepper, rewrites the value text. The rows for difficulty and battle speed exist only
 * where their content has been bought, so a lookup of either may find nothing.
 */
#include "story/OptionsPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Controls.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Progress.h"

using namespace engine;

namespace {

/// A row's value and control are tagged with these plus the row.
enum Tag { Caption = 1, FirstValue = 10, FirstControl = 20 };

constexpr int rowHeight = 55;
constexpr int captionX = 150;
constexpr int controlX = 480;
/// Left of the sliders' centre, so that a long value keeps clear of the plus button.
constexpr int stepperX = 430;
constexpr int valueX = 655;
/// Below their captions' tops.
constexpr int sliderDrop = 10;
constexpr int stepperDrop = 12;
/// A value of two lines stands this much higher, to be centred on its row.
constexpr int twoLineRise = 10;
constexpr float textScale = 0.75f;
constexpr Color valueColor{255, 192, 0};
constexpr int pressesForHiddenDifficulty = 5;

Color colorOf(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return {192, 255, 192};
    case Difficulty::Hard: return {255, 135, 135};
    case Difficulty::Carnage: return {255, 15, 15};
    default: return white;
    }
}

// The stepper works in floats, so an enum goes in as its number and settingOf turns it back. The
// ends given as a range must therefore be the lowest and the highest enumerators.
constexpr float numberOf(auto setting) {
    return static_cast<float>(setting);
}

template <class Setting>
Setting settingOf(float value) {
    // Cuts off any fraction and checks nothing: the range given to the stepper has to keep the
    // number within the enum.
    return static_cast<Setting>(static_cast<int>(value));
}

}  // namespace

OptionsPanel::OptionsPanel(const Layout& layout, int& difficultyPressCount)
    : layout_(layout), difficultyPressCount_(difficultyPressCount) {
    const GameEnv_t& env = *pGameEnv;
    addSlider(MusicVolume, "BGM音量", env.bgmVolume, &OptionsPanel::sliderExeBGM);
    addSlider(EffectVolume, layout.effectVolumeCaption, env.seVolume, &OptionsPanel::sliderExeSE);
    addSlider(MessageSpeed, "テキスト表示速度", env.messageSpeed, &OptionsPanel::sliderExeMessage);
    addSlider(AutoSpeed, "オートテキスト速度", env.autoTextSpeed, &OptionsPanel::sliderExeAutoSpeed);

    addStepper(TapEffect, "タップエフェクト", numberOf(env.tapEffectMode),
               {numberOf(TapEffectMode::None), numberOf(TapEffectMode::TapAndSwipe)},
               &OptionsPanel::sliderExeTapEffect);
    // Comes after addStepper, which creates the label that this fills in.
    showTapEffect();
    addStepper(Skipping, "スキップモード", numberOf(env.skipMode),
               {numberOf(SkipMode::All), numberOf(SkipMode::ReadOnly)}, &OptionsPanel::sliderExeSkipMode);
    showValue(Skipping, Util::getSkipModeOption(env.skipMode));

    if (Util::CheckBuyContent(ContentId::DifficultyOption)) {
        addStepper(BattleDifficulty, "難易度", numberOf(env.battleDifficulty),
                   {numberOf(Difficulty::Easy), numberOf(Difficulty::Carnage)},
                   &OptionsPanel::sliderExeBattleDifficulty);
        showDifficulty();
    }
    if (Util::CheckBuyContent(ContentId::BattleSpeed)) {
        addStepper(BattleSpeed, "戦闘速度", env.battleSpeed,
                   {BattleSpeeds::slowest, BattleSpeeds::fastest, BattleSpeeds::step},
                   &OptionsPanel::sliderExeBattleSpeed);
        showBattleSpeed();
    }
}

const Node* OptionsPanel::control(Row row) const {
    return child(FirstControl + int{row});
}

const Label* OptionsPanel::value(Row row) const {
    return child<Label>(FirstValue + int{row});
}

int OptionsPanel::rowTop(Row row) const {
    // Each row has a fixed place, counted down from the top: with a top of 475, Skipping, row 5,
    // stands at 200. A row that has not been bought leaves its place empty.
    return layout_.top - rowHeight * row;
}

void OptionsPanel::addRow(Row row, std::string_view caption) {
    // Captions all share one tag, as nothing looks them up.
    Util::SetCreateFontLT(*this, caption, {captionX, rowTop(row)}, Caption, textScale);
    // Value tags run from 10 to 17 and control tags from 20 to 27. More than ten rows would make
    // the two overlap.
    Util::SetCreateFontRT(*this, "", {valueX, rowTop(row)}, FirstValue + int{row}, textScale, valueColor);
}

void OptionsPanel::addSlider(Row row, std::string_view caption, float start, void (OptionsPanel::*handler)(float)) {
    addRow(row, caption);
    showPercent(row, start);
    const auto slider = std::make_shared<Slider>("Image/UI/slider_off.png", "Image/UI/slider_on.png",
                                                 "Image/UI/slider_toggle.png", start, [=, this](float value) {
                                                     (this->*handler)(value);
                                                     // Slider handlers only store the value, so the
                                                     // percentage is written here; stepper handlers write
                                                     // their own text.
                                                     showPercent(row, value);
                                                 });
    // On the options screen the music slider's 465 equals what the rule for the other rows gives,
    // 475 - 10. In the story it is 505 where the rule would give 495.
    const int y = row == MusicVolume ? layout_.musicSliderY : rowTop(row) - sliderDrop;
    Util::addAt(*this, slider, {controlX, y}, FirstControl + int{row});
}

void OptionsPanel::addStepper(Row row, std::string_view caption, float start, Stepper::Range range,
                              void (OptionsPanel::*handler)(float)) {
    addRow(row, caption);
    const auto stepper = std::make_shared<Stepper>("Image/UI/on_btn.png", range, start, std::bind_front(handler, this));
    Util::addAt(*this, stepper, {stepperX, rowTop(row) - stepperDrop}, FirstControl + int{row});
}

Label& OptionsPanel::showValue(Row row, std::string_view text) {
    // The row must have been added before, as the label is used without a check. It is returned so
    // that the caller can also colour or move it.
    Label& label = *child<Label>(FirstValue + int{row});
    label.setText(std::string(text));
    return label;
}

void OptionsPanel::showPercent(Row row, float fraction) {
    // Cut off, not rounded: 0.755 shows as 75.
    showValue(row, std::to_string(static_cast<int>(fraction * 100)));
}

void OptionsPanel::showTapEffect() {
    Label& label = showValue(TapEffect, Util::getTapTypeOption(pGameEnv->tapEffectMode));
    // Set afresh from the row each time, so a one-line text drops back after a two-line one. With
    // a top of 475 the row stands at 255, and two lines at 265.
    label.setY(static_cast<float>(rowTop(TapEffect) + (label.lineCount() > 1 ? twoLineRise : 0)));
}

void OptionsPanel::showDifficulty() {
    const Difficulty difficulty = pGameEnv->battleDifficulty;
    // The colour is set with each text, since the same label serves all the difficulties.
    showValue(BattleDifficulty, Util::getDifficultyName(difficulty)).setColor(colorOf(difficulty));
}

void OptionsPanel::showBattleSpeed() {
    showValue(BattleSpeed, fmt::format("×{:.1f}倍", pGameEnv->battleSpeed));
}

void OptionsPanel::sliderExeBGM(float value) {
    pGameEnv->bgmVolume = value;
    // The record alone would not change what is being heard, so the manager is told as well.
    SoundManager::getInstance()->setVolumeBGM(value);
}

void OptionsPanel::sliderExeSE(float value) {
    pGameEnv->seVolume = value;
    SoundManager::getInstance()->setVolumeSE(value);
}

void OptionsPanel::sliderExeMessage(float value) {
    pGameEnv->messageSpeed = value;
}

void OptionsPanel::sliderExeAutoSpeed(float value) {
    pGameEnv->autoTextSpeed = value;
}

void OptionsPanel::sliderExeTapEffect(float value) {
    pGameEnv->tapEffectMode = settingOf<TapEffectMode>(value);
    showTapEffect();
}

void OptionsPanel::sliderExeSkipMode(float value) {
    pGameEnv->skipMode = settingOf<SkipMode>(value);
    showValue(Skipping, Util::getSkipModeOption(pGameEnv->skipMode));
}

// The fourth difficulty is hidden: it takes five presses in a row at the top of the range.
void OptionsPanel::sliderExeBattleDifficulty(float value) {
    const auto wanted = settingOf<Difficulty>(value);
    // A value of Hard or above adds a press, and a lower one starts the count again. Coming up
    // from below, Hard is press 1 and Carnage press 2, and both are recorded as Hard; the fifth
    // press in a row records Carnage.
    difficultyPressCount_ = wanted < Difficulty::Hard ? 0 : difficultyPressCount_ + 1;
    // Compared for equality, so that the sound marks only the press that reaches the limit.
    if (difficultyPressCount_ == pressesForHiddenDifficulty) playSound(sound::cutIn);
    const bool unlocked = difficultyPressCount_ >= pressesForHiddenDifficulty;
    // Once unlocked, stepping between Hard and Carnage keeps the count above the limit; going
    // below Hard locks Carnage again.
    pGameEnv->battleDifficulty = unlocked ? wanted : std::min(wanted, Difficulty::Hard);
    // Shows the recorded difficulty, which may be lower than the stepper's own value.
    showDifficulty();
}

void OptionsPanel::sliderExeBattleSpeed(float value) {
    pGameEnv->battleSpeed = value;
    showBattleSpeed();
}
