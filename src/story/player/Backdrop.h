#pragma once

#include <functional>

#include "engine/Node.h"
#include "story/script/StoryData.h"

/// The background, and all that sweeps over the whole screen: fades, scene cards, flashes and tints.
class Backdrop {
public:
    /// `onTransitionEnd` is called when a fade or a scene card is over, for the next line to begin; `onCovered` when a
    /// fade or a card covers the whole screen, and the background changes.
    Backdrop(engine::Node& stage, std::function<void()> onTransitionEnd, std::function<void()> onCovered);

    /// Starts the line's scene card, change of background and fade. A fade takes half as long while `skipping`. A card
    /// that `opensTheScreen` is up at once, on a white curtain that need not fade in first.
    void show(const StoryData& script, int line, bool skipping, bool opensTheScreen);
    /// Only puts up the line's background, at once.
    void jumpTo(const StoryData& script, int line);
    void play(ScreenEffect effect);
    /// The glow with which an area's menu comes round again.
    void flashSpot();

    /// Puts up a background at once. A key without a picture changes nothing.
    void ChangeBG(int key);
    /// A fade or a scene card is running.
    bool transitionBusy() const { return transitionBusy_; }
    /// Drops whatever is running without calling back, and shows the background that it would have led to.
    void cutShort();

private:
    void crossFadeTo(int key);
    void startFade(BackgroundFade fade, int key, bool skipping);
    void startSceneCard(int card, int key, bool opensTheScreen);
    void endTransition();
    engine::Node& addScreenFilter(int tag, engine::Color color, int opacity);
    void flash(engine::Color color);
    void animateBackground(const engine::Action& action);

    engine::Node& stage_;
    std::function<void()> onTransitionEnd_;
    std::function<void()> onCovered_;
    int shownBg_ = 0;
    bool transitionBusy_ = false;
};
