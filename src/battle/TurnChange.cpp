/*
 * Hands the battle from one side to the other. EndTurnAction settles the side that has run out of
 * actions, moves turnSide to a banner state and starts an animation on the stage's root. When that
 * animation ends, ScheduleChangeTurnAction reads the banner state, opens the matching side and
 * sets the battle phase. The player's button uses up the remaining heroes' actions, which is the
 * condition EndTurnAction waits for.
 */
#include "battle/TurnChange.h"

#include <fmt/format.h>

#include "battle/MapEffects.h"
#include "battle/MapMusic.h"
#include "battle/TalkWindow.h"
#include "persistence/ConfigDataManager.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

constexpr std::string_view playersPicture = "Image/UI/turn_change_p.png";
constexpr std::string_view enemiesPicture = "Image/UI/turn_change_e.png";
constexpr float recoverySeconds = 1.8f;

}  // namespace

void TurnChange::EndTurnAction() {
    const Board board = currentBoard();
    const bool playersTurn = stage_.turnSide == TurnSide::Player;
    if (firstToAct(playersTurn ? board.party : board.enemies)) return;
    stage_.field.cursor().hide();
    stage_.itemUseAvailable = true;
    if (playersTurn) {
        endPlayersTurn(board);
    } else {
        endEnemiesTurn(board);
    }
}

void TurnChange::endPlayersTurn(const Board& board) {
    // Recovery has to come before renewTurn, which sets turnRecover for everyone and would wipe
    // out the record of who rested.
    const std::vector<Gain> gains = recoverAtTurnEnd(board);
    for (Character* unit : board.everyone()) renewTurn(*unit);
    stage_.turnSide = TurnSide::EnemyBanner;
    showTurnEndGains(stage_.field, gains);
    showBanner(enemiesPicture, gains.empty() ? 0 : recoverySeconds);
}

void TurnChange::endEnemiesTurn(const Board& board) {
    // Statuses are dropped here and not at the end of the player's turn, so one set by a hero can
    // still hold while the enemies act.
    for (Character* unit : living(board.everyone())) unit->mapStatus = MapStatus::None;
    for (Character* unit : board.everyone()) renewTurn(*unit);
    stage_.turnSide = TurnSide::PlayerBanner;
    pGameEnv->battleTurn = ++pBattleInfo->turnNumber;
    showBanner(playersPicture, 0);

    Label* note = Util::SetCreateFont(*stage_.root, "Auto Save ...", {795, 500}, AutosaveNoteTag, 0.6f, {128, 255, 255},
                                      0, anchor::right);
    Util::removeDelaySprite(*note, 0.5f);
    // Saved last, with the new turn number, the renewed units and the PlayerBanner state already
    // in place.
    ConfigDataManager::Save(SaveKind::BattleAuto);
}

// Two copies of the picture start 50 to the left and right, meet in the centre and part
// vertically. After the wait this takes 0.4 + 0.8 + 0.8 = 2 seconds, or 3.8 in all when recoveries
// are shown first.
void TurnChange::showBanner(std::string_view picture, float wait) {
    constexpr float meeting = 0.4f;
    constexpr float staying = 0.8f;
    constexpr float parting = 0.8f;
    for (const float side : {1.f, -1.f}) {
        Sprite* half = Util::addPicture(*stage_.root, picture, layoutCenter + Vec2{50 * side, 0}, TurnBannerTag);
        half->setOpacity(0);
        half->run(sequence(delay(wait), exponentialIn(together(fadeTo(meeting, 192), moveTo(meeting, layoutCenter))),
                           delay(staying), easeOut(5, together(fadeOut(parting), moveBy(parting, {0, 15 * side})))));
    }
    // Runs on the root beside the halves and waits for the same spans, so the next turn opens once
    // they have faded. The callback holds `this`, which must still exist by then.
    stage_.root->run(sequence(delay(wait), cueSound(sound::turnChange), delay(meeting + staying + parting),
                              call([this] { ScheduleChangeTurnAction(); })));
}

void TurnChange::ScheduleChangeTurnAction() {
    const bool playersTurn = stage_.turnSide == TurnSide::PlayerBanner;
    stage_.turnSide = playersTurn ? TurnSide::Player : TurnSide::Enemy;
    stage_.battlePhase = playersTurn ? ChoosingUnit : EnemyPlanning;
    stage_.root->removeChildren(TurnBannerTag);
    stage_.showSideMenu(playersTurn);
    stage_.field.clearLights();
    showTurnMarker(playersTurn ? playersPicture : enemiesPicture);
    if (playersTurn) {
        openPlayersTurn();
    } else if (pBattleInfo->turnNumber > 0) {
        stage_.root->removeChild(SkipButtonTag);
    }
}

void TurnChange::showTurnMarker(std::string_view picture) const {
    stage_.root->removeChild(TurnMarkerTag);
    Util::SetCreateSpriteRT(*stage_.root, picture, {785, 595}, TurnMarkerTag, 0.5f);
}

void TurnChange::openPlayersTurn() {
    stage_.root->removeChild(TurnNumberTag);
    Util::SetCreateFont(*stage_.root, fmt::format("{}ターン目", pBattleInfo->turnNumber), {750, 555}, TurnNumberTag,
                        0.6f);
    Util::showTutorialOnce(Tutorial::GridMap);

    Character* companion = isReuniting(*pBattleInfo) ? bringBackCompanion() : nullptr;
    if (!companion) return;
    playSound(sound::cutIn);
    stage_.field.addFigure(*companion);
    if (Util::addAt(*stage_.root, TalkWindow::createTalkWindow(*companion), {}, TalkWindowTag))
        stage_.battlePhase = Talking;
}

void TurnChange::TrunEndConfirm() {
    if (!stage_.takesOrders() || !stage_.betweenActions() || !firstToAct(currentBoard().party)) return;
    Screen::askQuestion(
        "ターンを終了しますか？", [this] { PopupTrunYes(); }, [] { playSound(sound::cancel); });
}

// Ends heroes one at a time and looks up the board afresh on each pass. EndCharaTurnAction has to
// leave its hero unable to act, or the loop would not finish.
void TurnChange::PopupTrunYes() {
    while (Character* hero = firstToAct(currentBoard().party)) stage_.EndCharaTurnAction(*hero);
    stage_.battlePhase = ChoosingUnit;
    stage_.selected = nullptr;
    stage_.clearMarks();
    playSound(sound::select);
}
