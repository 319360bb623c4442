/*
 * Makes the hint cover, the victory display, the fragment counter and the pointing hand. A
 * function here returns a node that nobody holds yet, with its actions already attached, and the
 * caller puts it on the screen. Callbacks are run by an action on the returned node itself, so
 * they depend on that node staying in place until its time is up.
 */
#include "battle/MapOverlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Action.h"
#include "state/GameEnv.h"
#include "toolkit/Chance.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Behind, InFront };

void LoadingFontMove(Label& label) {
    const auto dots = static_cast<std::size_t>(pGameEnv->elapsedTime * 2) % 4;
    label.setText("読み込み中" + std::string(dots, '.'));
}

int drawColumn() {
    return Util::rand() % static_cast<int>(LayoutSize.width);
}

/// One way down the screen. Columns are in the layout's space.
struct Fall {
    int from = drawColumn();
    int to = drawColumn() - Util::OffsetX(0);
    // From 3.5 to 13.4 seconds.
    float seconds = static_cast<float>(Util::rand() % 100 + 35) / 10;

    /// A piece drifts at most half the screen sideways, when a dozen draws can find it such a column.
    void steepen() {
        constexpr int draws = 12, widestDrift = 400;
        // Redraws the end of the fall and keeps its start, because the piece is placed by `from`.
        for (int tries = 0; tries < draws && std::abs(from - to) > widestDrift; ++tries) to = drawColumn();
    }
    // Ends by putting the piece above the screen at the start of the `next` fall, while it is out
    // of sight. Two falls that name each other can thus repeat without a visible jump.
    Action play(const Fall& next) const {
        return sequence(moveTo(seconds, {to, -150}), place({next.from, LayoutSize.height + 50}));
    }
};

// From 192 to 255, so that a mix of three stays light.
std::uint8_t drawPastel() {
    return static_cast<std::uint8_t>(192 + Util::rand() % 64);
}

void addConfetto(Node& parent, const std::vector<SpriteFrame>& frames) {
    Fall first;
    Fall second;
    first.steepen();
    second.steepen();
    Sprite* piece = parent.add(std::make_shared<Sprite>(), Behind);
    piece->setColor({drawPastel(), drawPastel(), drawPastel()});
    piece->setPosition({first.from, static_cast<int>(LayoutSize.height) + 10 + Util::rand() % 100});
    const float wait = static_cast<float>(Util::rand() % 25) / 10;
    piece->run(repeatForever(animate(frames, 2 * first.seconds / 100)));
    // The wait, up to 2.4 seconds, lies inside the loop: the piece pauses above the screen before
    // each pair of falls, not just at the start.
    piece->run(repeatForever(sequence(delay(wait), first.play(second), second.play(first))));
}

}  // namespace

std::shared_ptr<Node> makeLoadingHint(std::function<void()> onGone) {
    constexpr float fading = 0.5f;
    const std::string_view hint = Util::GetLoadingHint(Util::anyHint);
    // Japanese letters take three bytes in UTF-8. A hint of 90 bytes counts as 30 letters and
    // stays for 5 seconds; the shortest stay is 2, which leaves the fade below its half second.
    const auto letters = static_cast<int>(hint.size() / 3);
    const float seconds = static_cast<float>(letters) / 10 + 2;

    auto cover = std::make_shared<Node>();
    Util::SetCreateSprite(*cover, "BG/99.jpg", layoutCenter, Behind);
    // Between the ornaments of the picture's band, clear of the frame.
    constexpr float bandWidth = 640;
    Label* hintText = Util::SetCreateFont(*cover, hint, layoutCenter, InFront, 0.6f);
    hintText->setScale(std::min(0.6f, bandWidth / hintText->contentSize().width));
    for (Label* text :
         {Util::SetCreateFont(*cover, "【ゲームヒント】", layoutCenter + Vec2{0, 45}, InFront, 0.6f), hintText}) {
        text->run(sequence(delay(seconds - fading), fadeOut(fading)));
    }
    Label* progress = Util::SetCreateFontLT(*cover, "", {700, 40}, InFront, 0.4f);
    // The action runs on the label that it captures, so the bare pointer does not outlive its
    // target.
    progress->run(repeatForever(sequence(call([progress] { LoadingFontMove(*progress); }), delay(0.5f))));
    // Removal comes before the callback, so `onGone` finds the map already uncovered.
    cover->run(sequence(delay(seconds), removeSelf(), call(std::move(onGone))));
    return cover;
}

std::shared_ptr<Node> makeVictory(std::function<void()> onShown) {
    constexpr int pieces = 80;
    constexpr int frameCount = 12;
    auto display = std::make_shared<Node>();
    const Action throb = sequence(scaleTo(0.9f, 1.15f), scaleTo(0.9f, 0.85f));
    Sprite* banner = Util::addPicture(*display, "Image/UI/victory.png", layoutCenter, InFront);
    banner->setScale(0.9f);
    banner->run(repeatForever(throb));
    // Two throbs of 1.8 seconds each: the callback comes after 3.6 seconds.
    display->run(sequence(delay(2 * static_cast<float>(throb.duration())), call(std::move(onShown))));

    const auto frames = Util::sheetCells("Image/kamifubuki.png", {32, 32}, frameCount, 0, frameCount);
    for (int i = 0; i < pieces; ++i) addConfetto(*display, frames);
    return display;
}

std::shared_ptr<Node> makeFragmentCount(int count) {
    auto counter = std::make_shared<Node>();
    // Found, not yet kept: only a battle that is won pays them out.
    Util::SetCreateFontLT(*counter, fmt::format("[発見]　×{}", count), {10, 20}, Behind, 0.6f);
    // Sits in the gap that the text leaves before the "×", so the wording and this position must
    // change together.
    Util::SetCreateSpriteLT(*counter, "dia.png", {67, 22}, InFront, 0.5f);
    return counter;
}

std::shared_ptr<Node> makeTutorialPointer() {
    auto pointer = std::make_shared<Node>();
    Sprite* hand = Util::addPicture(*pointer, "Image/tuto_icon.png", {600, 290}, InFront);
    hand->setRotation(270);
    // The two moves cancel out, which keeps the hand from drifting however long it repeats.
    hand->run(repeatForever(sequence(easeIn(2, moveBy(0.6f, {20, 0})), easeOut(2, moveBy(0.6f, {-20, 0})))));
    return pointer;
}
