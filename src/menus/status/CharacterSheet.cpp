/*
 * Builds one hero's page and turns taps and swipes into explanations, figure motions and portrait
 * reactions. Hit tests go by child tags: each stat line's tag is its index in `lines_` plus
 * `FirstLine`. Explanations and reactions share the one text label, so showing either replaces the
 * other. Face taps are counted until a reaction is due, and tapping the figure or a line cancels
 * both the count and a reaction on show.
 */
#include "menus/status/CharacterSheet.h"

#include <fmt/core.h>

#include "engine/DrawNode.h"
#include "menus/MenuParts.h"
#include "menus/status/Radar.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Chance.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag {
    Portrait = backdropTag + 1,
    Figure,
    BackButton,
    FaceZone,
    Reaction,
    FallenMark,
    // Lines take one tag each from here up, so 35 of them fit before `Highlight`.
    FirstLine = 110,
    Highlight = 145,
    Text,
    Radar,
};

// The portrait stands on the description's box, between the radar and the right edge, so that it covers neither
// the description nor the back button and no gesture of any hero leaves the layout.
constexpr float portraitScale = 0.38f;
constexpr Size portraitSize{848, 1200};
constexpr float descriptionTop = 140;
// Half the scaled height is 600 * 0.38 = 228, so the centre is at y 368 and the lower edge rests
// at 140.
constexpr Vec2 portraitCenter{672, descriptionTop + portraitSize.height / 2 * portraitScale};
/// The part of the portrait that counts as its face, around the unit's face point.
constexpr Size faceZone{120, 80};
constexpr int troubledPicture = 4;
constexpr int tapsPerReaction = 10;
constexpr int reactionCount = 3;
constexpr float barHeight = 25;

// The count wraps the portrait cycle, so each slot needs that many numbered pictures in its image
// folder.
constexpr int picturesInSlot(int slot) {
    return slot == 5 || slot == 7 ? 6 : 5;
}

}  // namespace

// `lines_` is built from `unit_`, which must therefore stay declared before it. The sheet keeps a
// reference to `lastHelpTag`, so the caller's variable has to outlive it.
CharacterSheet::CharacterSheet(Close close, int partySlot, int& lastHelpTag)
    : unit_(*pGameEnv->playerCharacters[partySlot]),
      sheetSlot(partySlot),
      lastHelpTag_(lastHelpTag),
      lines_(sheetLinesOf(unit_)),
      text_(Util::SetCreateFontLT(*this, "各項目をタップすることで説明が見られます。", {15, 130}, Text, 0.75f)),
      highlight_(addHighlight(*this, {130, 595}, {240, barHeight}, Highlight)) {
    Util::SetCreateSprite(*this, "BG/status_chara_bg.jpg", layoutCenter, backdropTag);
    if (unit_.incapacitatedOnce) {
        Util::SetCreateSpriteRT(*this, "Image/battle_dead.png", {795, 595}, FallenMark);
        portraitPicture = troubledPicture;
    }
    showPortrait();
    addFigure();
    // The face point is measured from the picture's top left, with y downwards. It is turned into
    // an offset from the centre, with y upwards, and scaled. A focus of {424, 200} gives {0, 400}
    // * 0.38 = {0, 152}, so the zone is centred at {672, 520}.
    const Vec2 facePoint =
        portraitCenter +
        Vec2{unit_.faceFocus.x - portraitSize.width / 2, portraitSize.height / 2 - unit_.faceFocus.y} * portraitScale;
    Node* zone = Util::addAt(*this, std::make_shared<Node>(), facePoint, FaceZone);
    zone->setAnchor(anchor::center);
    zone->setContentSize(faceZone);
    addBackButton(*this, {720, 30}, BackButton, std::move(close));
    addRadar();
    // The tag advances for empty lines too; otherwise later tags would point at the wrong entry of
    // `lines_`.
    for (int tag = FirstLine; const SheetLine& line : lines_) {
        if (!line.text.empty()) Util::SetCreateFontLT(*this, line.text, line.position, tag, line.scale);
        ++tag;
    }
}

void CharacterSheet::addFigure() {
    Util::addAt(*this, unit_.getAnimation(), {540, 250}, Figure)->setFlippedX(true);
    unit_.setMotionState(Character::BATTLESTATE_e::Idle);
    unit_.setAnimation(0);
    startUpdate([this](float) { unit_.runMotion(); });
}

void CharacterSheet::addRadar() {
    // Left of centre, to leave the portrait room; its labels still clear the stat lines.
    constexpr Vec2 center{455, 470};
    Util::SetCreateSprite(*this, "Image/radar.png", center, Radar);
    const auto outline = radarOutline(unit_);
    DrawNode* shape = Util::addAt(*this, std::make_shared<DrawNode>(), center, Radar);
    // The outline may be concave, so it is filled in wedges from its centre.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The index wraps, so the last wedge joins the last point to the first and closes the
        // shape.
        const Vec2 wedge[] = {{}, outline[i], outline[(i + 1) % outline.size()]};
        shape->addPolygon(wedge, {255, 255, 32, 64});
    }
    // The fill is fully transparent here; this pass adds only the border.
    shape->addPolygon(outline, withOpacity(black, 0), 2, {255, 128, 32});
}

void CharacterSheet::showPortrait() {
    removeChild(Portrait);
    Util::SetCreateSprite(*this, fmt::format("{}character{}.png", unit_.imageFolder, portraitPicture), portraitCenter,
                          Portrait, portraitScale);
}

bool CharacterSheet::covered(int tag, Vec2 scenePoint) const {
    // A missing child counts as not covered. Empty stat lines have no node, so `lineAt` passes
    // over them.
    const Node* node = child(tag);
    return node && node->covers(scenePoint);
}

int CharacterSheet::lineAt(Vec2 scenePoint) const {
    for (int tag = FirstLine; tag < FirstLine + std::ssize(lines_); ++tag) {
        if (covered(tag, scenePoint)) return tag;
    }
    return noTag;
}

void CharacterSheet::swiped(Vec2 scenePoint) {
    if (const int line = lineAt(scenePoint); line != noTag) explain(line);
}

void CharacterSheet::tapped(Vec2 scenePoint) {
    if (covered(Figure, scenePoint)) {
        // Ending the reaction blanks the text label, so in the branch below it has to come before
        // the explanation is written.
        endReaction();
        tapFigure();
    } else if (const int line = lineAt(scenePoint); line != noTag) {
        endReaction();
        explain(line);
    } else if (const bool onFace = covered(FaceZone, scenePoint); onFace || covered(Portrait, scenePoint)) {
        tapPortrait(onFace);
    }
}

void CharacterSheet::explain(int lineTag) {
    const SheetLine& line = lines_[lineTag - FirstLine];
    // A swipe may report the same line many times; without this check the sound would play again
    // at each report.
    if (line.help.empty() || lineTag == lastHelpTag_) return;
    lastHelpTag_ = lineTag;
    removeChildren(Reaction);
    Util::setMarkedText(*text_, line.help);
    highlight_->setPosition(line.position + Vec2{line.barIndent, 0});
    resizeHighlight(*highlight_, {line.barWidth, barHeight});
    playSound(sound::select);
}

void CharacterSheet::tapFigure() {
    using enum Character::BATTLESTATE_e;
    playSound(sound::select);
    if (pGameEnv->debugMode) {
        bool learned = false;
        unit_.AddExpAndLevelUp(expPerLevel, learned);
        playSound(sound::levelUp);
    }
    // Any motion other than `Idle` goes back to `Idle`, so taps alternate between resting and
    // attacking.
    unit_.setMotionState(unit_.motionState == Idle ? Attacking : Idle);
    unit_.setAnimation(0);
}

void CharacterSheet::tapPortrait(bool onFace) {
    // Pictures count from 1. With five of them, 4 leads to 5 and 5 % 5 + 1 leads back to 1.
    portraitPicture = portraitPicture % picturesInSlot(sheetSlot) + 1;
    showPortrait();
    if (!onFace) return playSound(sound::select);
    // The first counted tap has its own sound, taps two to nine are silent, and the tenth leaves
    // the sound to `react`. Taps beside the face change the picture but leave the count alone.
    if (upperZoneTaps == 0) playSound(sound::next);
    if (++upperZoneTaps == tapsPerReaction) react();
}

void CharacterSheet::react() {
    constexpr Rect box{525, 15, 108, 108};
    playSound(sound::miss);
    upperZoneTaps = 0;
    // One draw, from 0 to 2, picks both the text and the face, which keeps them matched.
    const int reaction = Util::rand() % reactionCount;
    Util::setMarkedText(
        *text_, fmt::format("【{}】\n{}", unit_.displayName, unit_.unitTexts[UnitText::TapReaction + reaction]));
    // The box and the face share a tag, so one call clears an earlier reaction before the new one
    // is laid down.
    removeChildren(Reaction);
    Util::DrawBox(*this, box.x, box.y, box.width, box.height, Reaction, 2);
    Sprite* face = Util::addAt(*this, unit_.createFaceImageRect(box.size(), 0.8f), box.origin(), Reaction);
    face->setAnchor(anchor::leftBottom);
    unit_.setFaceImage(face, unit_.tapReactionFaces[reaction], 0);
}

void CharacterSheet::endReaction() {
    // With no count running and no reaction on show, the label may hold a line's explanation,
    // which must stay.
    if (upperZoneTaps == 0 && !child(Reaction)) return;
    upperZoneTaps = 0;
    text_->setText({});
    removeChildren(Reaction);
}
