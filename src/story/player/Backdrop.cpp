/*
 * Changes the story's background and runs its transitions and screen effects. For each line, show
 * picks a scene card, a fade through black or white, or a short cross-fade. Fades and cards swap
 * the picture while a filter hides the stage, call onCovered_ at that point, and finish in
 * endTransition. shownBg_ remembers the background that is up or on its way, which lets cutShort
 * jump to the end of a transition.
 */
#include "story/player/Backdrop.h"

#include <utility>
#include <vector>

#include "engine/Action.h"
#include "story/Filters.h"
#include "story/player/StoryTags.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

Action softFade(float seconds, int opacity) {
    return sineInOut(fadeTo(seconds, opacity));
}

Action dye(Color color) {
    return sineOut(tintTo(3.5f, color));
}

/// Null, changing nothing, when the key has no picture.
Node* replacePicture(Node& stage, int key, int tag) {
    const auto picture = Sprite::fromFile(keyText(key));
    // The old picture goes only once the new one has loaded, so a key without a picture leaves the
    // stage as it was.
    if (picture) stage.removeChild(tag);
    return Util::addAt(stage, picture, layoutCenter, tag);
}

}  // namespace

Backdrop::Backdrop(Node& stage, std::function<void()> onTransitionEnd, std::function<void()> onCovered)
    : stage_(stage), onTransitionEnd_(std::move(onTransitionEnd)), onCovered_(std::move(onCovered)) {}

void Backdrop::show(const StoryData& script, int line, bool skipping, bool opensTheScreen) {
    const int key = script.getDataBG(line);
    const BackgroundFade fade = script.getDataBGEffect(line);
    // Clears what an earlier line left; startSceneCard and startFade set it again. A cross-fade
    // does not count as busy.
    transitionBusy_ = false;
    const int card = script.getDataScene(line);
    if (card != noKey) startSceneCard(card, key, opensTheScreen);
    // A scene card puts its background up while it covers the screen: the next scene does not show before its card.
    if (fade != BackgroundFade::None) {
        startFade(fade, key, skipping);
    } else if (card == noKey && key != noKey && key != shownBg_) {
        crossFadeTo(key);
    }
    // Set at once, though a fade swaps the picture later, so that cutShort can put up the
    // background the transition was heading for.
    if (key != noKey) shownBg_ = key;
}

void Backdrop::jumpTo(const StoryData& script, int line) {
    if (const int key = script.getDataBG(line); key != noKey) ChangeBG(key);
}

void Backdrop::ChangeBG(int key) {
    if (replacePicture(stage_, key, StageTag::Background)) shownBg_ = key;
}

void Backdrop::cutShort() {
    // Fades and flashes share the Filter tag, so several children may carry it.
    for (const int tag : {StageTag::Filter, StageTag::SceneCard, StageTag::Curtain}) stage_.removeChildren(tag);
    // Reset by hand, since endTransition is not called here; onTransitionEnd_ is not called
    // either.
    transitionBusy_ = false;
    ChangeBG(shownBg_);
}

void Backdrop::crossFadeTo(int key) {
    constexpr float seconds = 0.3f;
    // Must be fetched before the new sprite takes the same tag. Retagging the old one below lets
    // later lookups of Background find the new one.
    Node* old = stage_.child(StageTag::Background);
    Node* next = Util::SetCreateSprite(stage_, keyText(key), layoutCenter, StageTag::Background, 1, 0);
    if (!next) return;
    next->run(softFade(seconds, opaque));
    if (!old) return;
    old->setTag(StageTag::OldBackground);
    Util::removeFadeSprite(*old, seconds);
}

void Backdrop::startFade(BackgroundFade fade, int key, bool skipping) {
    const bool isLong = fade == BackgroundFade::LongBlack || fade == BackgroundFade::LongWhite;
    const bool isBlack = fade == BackgroundFade::Black || fade == BackgroundFade::LongBlack;
    // Time for each half of the fade: a long one takes 2.5 seconds to cover and 2.5 to clear, or
    // 1.25 each when skipping.
    const float seconds = (isLong ? 2.5f : 0.75f) * (skipping ? 0.5f : 1);
    // Runs while the filter is opaque, after this function has returned, hence the captured
    // copies. Without a key the background stays and the cover holds for 0.1 seconds.
    const Action change = call([=, this] {
        if (key != noKey) ChangeBG(key);
        onCovered_();
    });
    transitionBusy_ = true;
    addScreenFilter(StageTag::Filter, isBlack ? black : white, 0)
        .run(sequence(softFade(seconds, opaque), change, delay(key == noKey ? 0.1f : 0), softFade(seconds, 0),
                      removeSelf(), call([this] { endTransition(); })));
}

// The white curtain closes twice: first to put up the card with the new background behind it, then
// to take the card down. The steps last 8 seconds, or 6.25 when the card opens the screen and the
// first closing is left out.
void Backdrop::startSceneCard(int card, int key, bool opensTheScreen) {
    const Action putUp = call([=, this] {
        replacePicture(stage_, card, StageTag::SceneCard);
        ChangeBG(key);
        onCovered_();
    });
    const Action takeDown = call([this] { stage_.removeChild(StageTag::SceneCard); });
    transitionBusy_ = true;
    // A card that opens the screen has nothing to fade from: the background and the empty window that it is about to
    // cover would only flash up before it.
    std::vector<Action> steps;
    if (!opensTheScreen) steps.push_back(softFade(1.75f, opaque));
    steps.insert(steps.end(), {putUp, softFade(1.75f, 0), delay(2.5f), softFade(1, opaque), takeDown, softFade(1, 0),
                               removeSelf(), call([this] { endTransition(); })});
    addScreenFilter(StageTag::Curtain, white, opensTheScreen ? opaque : 0).run(sequence(std::move(steps)));
}

void Backdrop::endTransition() {
    // Cleared before the callback, so that code run from it finds the transition over.
    transitionBusy_ = false;
    onTransitionEnd_();
}

// Flashes lay a filter over the stage, while the other effects act on the background node itself.
// None of them sets transitionBusy_.
void Backdrop::play(ScreenEffect effect) {
    switch (effect) {
    case ScreenEffect::None: break;
    case ScreenEffect::Grind: return animateBackground(jumpBy(0.3f, {}, 15, 5));
    case ScreenEffect::BlackFlash: return flash(black);
    case ScreenEffect::WhiteFlash: return flash(white);
    case ScreenEffect::RedFlash: return flash(red);
    case ScreenEffect::BlueFlash: return flash(blue);
    case ScreenEffect::DyeBlack: return animateBackground(dye(black));
    case ScreenEffect::DyeBlue: return animateBackground(dye(blue));
    case ScreenEffect::DyeRed: return animateBackground(dye(red));
    }
}

// Rises to a faint 96 and fades again within 0.4 seconds, then removes its own node.
void Backdrop::flashSpot() {
    addCover(stage_, "Image/spot.png", StageTag::SpotFlash, 0)
        .run(sequence(softFade(0.2f, 96), softFade(0.2f, 0), removeSelf()));
}

Node& Backdrop::addScreenFilter(int tag, Color color, int opacity) {
    return addFilter(stage_, layoutCenter, LayoutSize, tag, color, opacity);
}

void Backdrop::flash(Color color) {
    // A flash is one glow that the scene shows through, and it dies away: a screen of solid colour that then vanishes
    // at a stroke would read as a fault.
    constexpr int peak = 160;
    addScreenFilter(StageTag::Filter, color, 0)
        .run(sequence(exponentialOut(fadeTo(0.1f, peak)), softFade(0.5f, 0), removeSelf()));
}

void Backdrop::animateBackground(const Action& action) {
    // Without a background on the stage the effect is dropped.
    if (Node* background = stage_.child(StageTag::Background)) background->run(action);
}
