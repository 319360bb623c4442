/*
 * Runs a full-screen text through the states None, FadingIn, Waiting, FadingOut and back to None.
 * The actions on the curtain and the text drive the timed steps, and ReleaseActionFontScreenState
 * starts the way out. Both nodes are kept from one show to the next cutShort, which takes them off
 * the stage.
 */
#include "story/player/FullScreenText.h"

#include <utility>

#include "engine/Action.h"
#include "story/Filters.h"
#include "story/player/StoryTags.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

float scaleOf(FontSize size) {
    switch (size) {
    case FontSize::Tiny: return 0.5f;
    case FontSize::Small: return 0.6f;
    case FontSize::Medium: return 1;
    case FontSize::Large: return 1.25f;
    default: return 0.75f;
    }
}

}  // namespace

FullScreenText::FullScreenText(Node& stage, std::function<void()> onShown, std::function<void()> onGone)
    : stage_(stage), onShown_(std::move(onShown)), onGone_(std::move(onGone)) {}

void FullScreenText::show(const StoryData& script, int line, bool opensTheScreen) {
    // Comes before the check of the line's kind, so even an ordinary line removes a text that is
    // still up.
    cutShort();
    const FontScreen kind = script.getDataFontScreen(line);
    if (kind == FontScreen::None) return;

    constexpr float seconds = 1.25f;
    const bool onBlack = kind == FontScreen::Black;
    state_ = FontScreenState::FadingIn;
    curtain_ = share(&addCover(stage_, onBlack ? blackPicture : whitePicture, StageTag::Curtain, 0));
    if (opensTheScreen) {
        curtain_->setOpacity(opaque);
    } else {
        curtain_->run(sineInOut(fadeIn(seconds)));
    }

    text_ = share(Util::SetCreateFont(stage_, script.getDataText(line), layoutCenter, StageTag::FullScreenText,
                                      scaleOf(script.getDataFontSize(line)), onBlack ? white : black));
    text_->setOpacity(0);
    // The delay lets the curtain close first, so the text is readable after 2.5 seconds, or after
    // 1.25 when it opens the screen.
    text_->run(sequence(delay(opensTheScreen ? 0 : seconds), fadeIn(seconds), call([this] {
                            state_ = FontScreenState::Waiting;
                            onShown_();
                        })));
}

void FullScreenText::ReleaseActionFontScreenState() {
    // Ignores a release during either fade, so the text can't be sent away half shown and the fade
    // out can't start twice.
    if (state_ != FontScreenState::Waiting) return;
    state_ = FontScreenState::FadingOut;
    text_->run(fadeOut(1));
    curtain_->run(sequence(delay(1), sineInOut(fadeOut(1)), call([this] {
                               // The state is None again before onGone_ runs, so the callback
                               // finds no text in progress.
                               cutShort();
                               onGone_();
                           })));
}

void FullScreenText::cutShort() {
    // The exchange resets the state and tells whether there was anything to remove. The early
    // return also covers a call before the first show, when both pointers are still null.
    if (std::exchange(state_, FontScreenState::None) == FontScreenState::None) return;
    curtain_->removeFromParent();
    text_->removeFromParent();
}
