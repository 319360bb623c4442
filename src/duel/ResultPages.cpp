/*
 * Shows result lines through a window three rows high, which turn moves down one line at a time,
 * redrawing the rows. The caller learns from its false that the text is finished.
 */
#include "duel/ResultPages.h"

#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Window, Line, EndMark };

constexpr int linesInSight = 3;

}  // namespace

ResultPages::ResultPages(const Style& style, ResultLines lines, bool endsInFragment)
    : style_(style), lines_(std::move(lines)), endsInFragment_(endsInFragment) {
    if (style.panel.width > 0) {
        Util::addPanel(*this, {style.windowCenter - Vec2{style.panel.width, style.panel.height} / 2, style.panel},
                       Window);
    } else {
        Util::SetCreateSprite(*this, windowPicture, style.windowCenter, Window, style.windowScale);
    }
    Util::addEndMark(*this, style.endMark, EndMark);
    DrawResultText();
}

bool ResultPages::turn() {
    if (onLastPage()) return false;
    ++firstLine_;
    DrawResultText();
    // Asked after the step, so the fanfare needs a scroll: lines that fit from the start never
    // sound it.
    playSound(onLastPage() && endsInFragment_ ? sound::fanfare : sound::select);
    return true;
}

bool ResultPages::onLastPage() const {
    // Five lines take two turns: 0 + 3 and 1 + 3 fall short, 2 + 3 reaches the end.
    return firstLine_ + linesInSight >= std::ssize(lines_);
}

void ResultPages::DrawResultText() {
    removeChildren(Line);
    for (int row = 0; row < linesInSight && firstLine_ + row < std::ssize(lines_); ++row) {
        const Vec2 corner = style_.firstLine - Vec2{0, static_cast<float>(35 * row)};
        Util::SetCreateFontLT(*this, lines_[firstLine_ + row], corner, Line, 0.75f);
    }
}
