/*
 * Draws the controls laid over a duel and turns touches on them into commands. A touch goes
 * through press, which enlarges and remembers the button under it, then release, which restores
 * the sizes and hands the tapped control to the caller to act on. The place of a button in plates_
 * is its Control value, so the list and the enum must keep the same order. The posture marks and
 * the pause panel are separate nodes that redraw only when called.
 */
#include "duel/DuelControls.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Labels.h"
#include "toolkit/Names.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Plate, Text, Next, Previous, HeroMark, EnemyMark };

// One below the first track number, so stepping down from track 0 reaches silence.
constexpr int noTrack = -1;

void light(Node& plate, bool usable) {
    plate.setColor(usable ? white : Color{128, 128, 128});
}

}  // namespace

// Fills plates_ in the order Retreat 0, FirstAid 1, Stop 2. Speed, index 3, comes last because it
// may be absent; speedText_ then stays null, which refresh checks.
DuelControls::DuelControls() : fighting_(add(std::make_shared<Node>())) {
    constexpr Rect plateCell{256, 48, 112, 48};
    constexpr Color ink{255, 192, 0};
    plates_ = {addBattlePart(*fighting_, plateCell, {55, 390}, Plate),
               addBattlePart(*fighting_, plateCell, {180, 390}, Plate),
               Util::addPicture(*this, "Image/UI/game_stop.png", {37, 563}, Plate)};
    retreatText_ = Util::SetCreateFont(*fighting_, "", {55, 394}, Text, 0.6f, ink);
    Util::SetCreateFont(*fighting_, "応急手当", {173, 394}, Text, 0.6f, ink);
    Util::SetCreateFontRB(*fighting_, std::to_string(firstAidCost), {229, 375}, Text, 0.4f, {255, 224, 64});
    showFightingControls(false);

    if (!Util::CheckBuyContent(ContentId::BattleSpeed)) return;
    // Narrowed to stand clear of the queued skills' right-hand column, which ends at x 649.
    constexpr Vec2 speedPlace{726, 571};
    // The narrowing sits on a parent node because press and release set the button's own scale to
    // 1.1 and 1, which would overwrite it.
    Node& narrowed = *Util::addAt(*this, std::make_shared<Node>(), speedPlace, Plate);
    narrowed.setScale(0.85f);
    plates_.push_back(Util::addPicture(narrowed, "Image/name_panel.png", {}, Plate));
    speedText_ = Util::SetCreateFont(*this, "", speedPlace + Vec2{3, -1}, Text, 0.55f);
}

// The wait counts whole seconds: at 7.9 seconds fought it still shows 1, at 8.0 the number goes
// and the button lights up. Dimming is only a colour; controlAt still reports a dimmed button.
void DuelControls::refresh(float secondsFought, int sp, bool canStop) const {
    const int secondsToWait = secondsBeforeRetreat - static_cast<int>(secondsFought);
    retreatText_->setText(secondsToWait > 0 ? fmt::format("撤退  {}", secondsToWait) : "撤退");
    if (speedText_) speedText_->setText(fmt::format("戦闘速度 ×{:.1f}", pGameEnv->battleSpeed));
    light(plateOf(Control::Retreat), secondsToWait <= 0);
    light(plateOf(Control::FirstAid), sp >= firstAidCost);
    light(plateOf(Control::Stop), canStop);
}

std::optional<Control> DuelControls::controlAt(Vec2 scenePoint) const {
    const auto plate =
        std::ranges::find_if(plates_, [=](const Node* each) { return each->shown() && each->covers(scenePoint); });
    return plate == plates_.end() ? std::nullopt : std::optional(static_cast<Control>(plate - plates_.begin()));
}

void DuelControls::press(Vec2 scenePoint) {
    pressed_ = controlAt(scenePoint);
    if (pressed_) plateOf(*pressed_).setScale(1.1f);
}

// A press on first aid released over retreat gives nothing, while stop and speed count wherever
// the touch began. The remembered press is cleared in either case, so it cannot leak into the next
// touch.
std::optional<Control> DuelControls::release(Vec2 scenePoint) {
    for (Node* plate : plates_) plate->setScale(1);
    const auto control = controlAt(scenePoint);
    const bool beganThere = std::exchange(pressed_, std::nullopt) == control;
    return beganThere || control == Control::Stop || control == Control::Speed ? control : std::nullopt;
}

PostureMarks::PostureMarks() : ground_(add(std::make_shared<Node>())) {
    for (const Character* unit : {engagedPlayer(), engagedEnemy()}) {
        const bool hero = unit->side == Side::Player;
        Util::addPicture(*ground_, "Image/battle_pos.png", {(hero ? playerHome : enemyHome).x, 205}, Plate)
            ->setFlippedX(!hero);
        redraw(*unit);
    }
    showGround(false);
}

// Replaces both marks of one unit. The icon and the ground arrow share a tag but hang from
// different parents, so each has to be removed from its own.
void PostureMarks::redraw(const Character& unit) {
    const bool hero = unit.side == Side::Player;
    const Tag tag = hero ? HeroMark : EnemyMark;
    const int posture = static_cast<int>(unit.posture);
    removeChild(tag);
    Util::addAt(*this, std::make_shared<Sprite>(frameOf("Image/posture2.png", {24 * posture, 0, 24, 32})),
                {hero ? 105 : 695, 517}, tag);

    auto frames = Util::sheetCells("Image/posture.png", {24, 24}, 9, 3 * posture, 3);
    // Repeating the middle frame makes the loop 0, 1, 2, 1, so the arrow swings back instead of
    // jumping from the last frame to the first.
    frames.push_back(frames[1]);
    ground_->removeChild(tag);
    Util::addAt(*ground_, std::make_shared<Sprite>(), {stanceOf(unit).x, 175}, tag)
        ->run(repeatForever(animate(frames, 0.25f)));
}

PausePanel::PausePanel(int& track) : track_(track) {
    Util::SetCreateSprite(*this, "Image/stop_logo.png", {400, 350}, Plate);
    // Without the sound room there are no signs and trackName_ stays null; tap must then leave at
    // its noTag check.
    if (!Util::CheckBuyContent(ContentId::SoundRoom)) return;
    Util::DrawBox(*this, 200, 190, 400, 80, Plate);
    Util::SetCreateFont(*this, "[BGM]", {400, 255}, Text, 0.75f, {240, 240, 32});
    Util::SetCreateSprite(*this, "Image/UI/plus.png", {565, 210}, Next);
    Util::SetCreateSprite(*this, "Image/UI/minus.png", {235, 210}, Previous);
    trackName_ = Util::SetCreateFont(*this, "", {400, 210}, Text, 0.75f);
    showTrackName();
}

void PausePanel::showTrackName() {
    trackName_->setText(std::string(track_ == noTrack ? "None" : Util::getBGMName(Util::getBGMData(track_))));
}

void PausePanel::tap(Vec2 scenePoint) {
    constexpr int signs[] = {Next, Previous};
    const int sign = Util::CheckTapButton(*this, toLocal(scenePoint), signs);
    if (sign == noTag) return;
    // Clamping stops at both ends instead of wrapping: plus on the last track starts that track
    // again, minus on noTrack stays silent.
    track_ = std::clamp(track_ + (sign == Next ? 1 : -1), noTrack, Util::trackCount - 1);
    track_ == noTrack ? stopMusic() : playMusic(Util::getBGMData(track_));
    showTrackName();
    playSound(sound::select);
}
