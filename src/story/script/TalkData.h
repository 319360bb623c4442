#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/GameEnv.h"

/// What a key field holds when the script gave no value. Number 0, the key NONE, is a value that names nothing.
inline constexpr int noKey = -1;

/// A line has four slots each for speakers, portraits, item pictures and choice labels.
inline constexpr int slotCount = 4;
template <class T>
using Slots = std::array<T, slotCount>;
inline constexpr Slots<int> emptySlots{noKey, noKey, noKey, noKey};

enum class FontSize { Default, Tiny, Small, Medium, Large };
enum class Motion {
    None,
    Jump,
    Down,
    MoveOut,
    MoveIn,
    ZoomIn,
    ZoomOut,
    NearRight,
    NearRightKeep,
    NearLeft,
    NearLeftKeep,
    Shake,
};
enum class ScreenEffect { None, Grind, BlackFlash, WhiteFlash, RedFlash, BlueFlash, DyeBlack, DyeBlue, DyeRed };
enum class BackgroundFade { None, Black, LongBlack, White, LongWhite };
enum class FontScreen { None, Black, White };
enum class WindowChange { Keep = -1, Hide, Show };
enum class Emotion { Unset = -1, None, Anger, Impact, Trouble, Hurry };

/// One line of a script: what the story player does for one tap. Pictures, sounds, names and flags are key numbers.
struct sTalkData {
    Slots<int> names = emptySlots;
    int bg = noKey;
    std::string text = {};
    Slots<int> dispChara = emptySlots;
    Slots<int> dispCharaFace = emptySlots;
    Slots<Emotion> dispCharaFaceIcon{Emotion::Unset, Emotion::Unset, Emotion::Unset, Emotion::Unset};
    Slots<int> dispCharaAccessory = emptySlots;
    int talkChara = noKey;
    int talkCharaFace = noKey;
    Emotion talkCharaFaceIcon = Emotion::Unset;
    int talkCharaAccessory = -1;
    Slots<Motion> action{};
    int choiceCount = 0;  ///< Above 0 on a line that waits for an answer.
    Slots<std::string> choiceText{};
    Slots<int> choiceValue = emptySlots;  ///< The story behind a label of an area menu.
    FontSize fontSize = FontSize::Default;
    float stopTime = 0;
    Slots<int> itemImg = emptySlots;
    int bgm = noKey;  ///< 0 stops the music.
    int se = noKey;
    int area = -1;
    int addTime = 1;  ///< Minutes.
    int time = 0;     ///< Sets the clock: the decimal number MMDDhhmm, or 0.
    int file = noKey;
    int scene = noKey;
    int setFlag = noKey;
    int breakFlag = noKey;
    int addSearchRate = 0;
    int textId = 0;        ///< The line's read mark within its story.
    bool refresh = false;  ///< The script is read again after this line.
    ScreenEffect effect = ScreenEffect::None;
    BackgroundFade bgEffect = BackgroundFade::None;
    FontScreen fontScreen = FontScreen::None;
    WindowChange visibleWindow = WindowChange::Keep;
};

using Script = std::vector<sTalkData>;

/// The label chosen at each choice point of a script, counted from 1, in the order the points come.
using ChoiceAnswers = decltype(GameEnv_t::choiceResults);
