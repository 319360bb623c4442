/*
 * Runs a battle on the map as a state machine over turn side and phase, both held in stage_, which
 * the collaborators share. FrameMove redraws the field and then polls; a due check ends in a scene
 * request, the victory or one more step of the turn. Touches take a separate path: a press picks a
 * hero or a destination, while commands, targets, skills and items wait for the release. A duel
 * interrupts the map, and ProcBackScene takes up its result and restores play.
 */
#include "battle/BattleMap.h"

#include <utility>

#include "battle/BattleEnd.h"
#include "battle/MapMusic.h"
#include "battle/MapOverlays.h"
#include "battle/TalkWindow.h"
#include "battle/TurnRules.h"
#include "duel/DuelView.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

constexpr int rootTag = 2;
constexpr float checkInterval = 0.75f;
constexpr float hurriedCheckInterval = 0.1f;
/// What the side menu, the hint and the turn marker leave of the layout.
constexpr Rect openView{130, 60, 670, 480};

std::string_view hintOf(BattleMapPhase phase) {
    switch (phase) {
    case ChoosingUnit: return "行動するキャラを選んでください";
    case ChoosingDestination: return "移動先を選んでください";
    case ChoosingCommand: return "行動を選択してください";
    case ChoosingTarget: return "ボタンを押して戦闘開始";
    case AimingSkill: return "スキルの対象を選択してください";
    case ChoosingSecondMove: return "再移動できます。移動先を選んでください";
    case ChoosingItem: return "使用するアイテムを選んでください";
    case ChoosingItemUser: return "アイテムを使用するキャラを選んでください";
    default: return {};
    }
}

// Divides each channel and cuts off the fraction: 255 becomes 170 at 1.5 and 127 at 2. A divisor
// of 1 leaves the colour as it is.
Color dimmed(Color color, float divisor) {
    const auto dim = [=](std::uint8_t channel) { return static_cast<std::uint8_t>(channel / divisor); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

// Being spent outranks being pinned on both sides. Enemies are darkened from their own mapTint,
// whereas heroes get fixed colours.
Color tintOf(const Character& unit, bool spent) {
    const bool pinned = unit.mapStatus == MapStatus::Pinned;
    if (unit.side == Side::Enemy) return dimmed(unit.mapTint, spent ? 2 : pinned ? 1.5f : 1);
    return spent ? greyedOut : pinned ? Color{192, 192, 192} : white;
}

// Changes HP only. The victory itself comes from the next checkEnd, through the same verdict as a
// battle that was fought out.
void PopupBattleEndYes() {
    for (Character* enemy : currentBoard().enemies) enemy->Hp = 0;
    playSound(sound::select);
}

// Depends on pBattleInfo->result, so it has to be called before ProcBackScene resets that to None.
const Character* fallenInDuel() {
    switch (pBattleInfo->result) {
    case DuelResult::PlayerFell: return pGameEnv->playerCharacters[pBattleInfo->playerIndex].get();
    case DuelResult::EnemyFell: return pGameEnv->enemyCharacters[pBattleInfo->enemyIndex].get();
    default: return nullptr;
    }
}

}  // namespace

void BattleMap::Initialize() {
    for (const auto& hero : pGameEnv->playerCharacters) {
        if (hero) hero->mapSkillUsed = false;
    }
    for (Character* unit : currentBoard().everyone()) {
        renewTurn(*unit);
        unit->mapStatus = MapStatus::None;
        if (unit->side == Side::Enemy) unit->turnActionCount = 0;
    }
    // Stores one less than the turn to begin with: a resumed turn 3 gives 2, and a fresh battle,
    // with 0 recorded, gives 0. The exchange also clears the request, so it does not carry over to
    // the next battle.
    pBattleInfo->turnNumber = std::max(std::exchange(pGameEnv->resumeBattleTurn, 0), 1) - 1;
    pBattleInfo->dreamFragmentsGot = pGameEnv->battleDreamFragments;
    pGameEnv->battleTurn = 0;
}

void BattleMap::initShow() {
    Util::addAt(currentScene(), stage_.root, {}, rootTag);
    for (Character* unit : currentBoard().everyone()) stage_.field.addFigure(*unit);
    stage_.field.frameTheParty(openView);
    stage_.field.update(false);
    showFragmentCount();
    Util::addAt(*stage_.root, makeLoadingHint([this] { turns_.ScheduleChangeTurnAction(); }), {}, LoadingHintTag);
}

void BattleMap::InitTransitionFinish() {
    playMusic(musicBeforeBattle(*pBattleInfo));
    Menu* menu = Util::addAt(*stage_.root, std::make_shared<Menu>(), {70, 78}, SideMenuTag);
    menu->add(Util::makeButton("Image/UI/item_button", [this] { items_.itemWindow(); }))->setScale(0.75f);
    menu->add(Util::makeButton("Image/UI/trun_end", [this] { turns_.TrunEndConfirm(); }))->setScale(0.75f);
    menu->arrangeInColumn(16);

    // Turn numbers start at 0 here, so a battle resumed at turn 3 holds 2 and gets no skip button.
    if (!Util::CheckBuyContent(ContentId::BattleSkip) || pBattleInfo->turnNumber > 0) return;
    Sprite* skip = Util::addPicture(*stage_.root, "Image/battle_end.png", {731, 29}, SkipButtonTag);
    // The grey is only a look; offerSkip tests the battle kind again when the button is pressed.
    if (pBattleInfo->battleKind != BattleKind::Ordinary) skip->setColor(greyedOut);
}

void BattleMap::showFragmentCount() const {
    // Removed first, so that a repeated call replaces the count and does not stack a second one on
    // it.
    stage_.root->removeChild(FragmentCountTag);
    if (pBattleInfo->dreamFragmentsGot < 1) return;
    Util::addAt(*stage_.root, makeFragmentCount(pBattleInfo->dreamFragmentsGot), {}, FragmentCountTag);
}

void BattleMap::FrameMove() {
    // The flag is set in the same step as it is read, so the menu and the skip button are built
    // once, in the first frame.
    if (!std::exchange(initialised_, true)) InitTransitionFinish();
    preloadDuels(currentBoard().party);
    if (stage_.turnSide == TurnSide::Opening) return;
    if (!stage_.decided()) playMusic(musicOnMap(*pBattleInfo));
    if (Util::isTutorialOpen()) return;

    const BattleMapPhase phase = stage_.battlePhase;
    if (stage_.turnSide != TurnSide::Player) stage_.field.camera().stopGliding();
    stage_.field.update(touchLive_ && (phase == ChoosingUnit || phase == ChoosingCommand || phase == ChoosingTarget));
    tintFigures();
    for (const MapTag banner : {TurnMarkerTag, TurnNumberTag}) stage_.field.fadeOverFigures(stage_.root->child(banner));
    // Neither SkillResult nor Animating reaches poll, so no verdict or enemy step can cut into
    // what is being shown.
    if (phase == SkillResult) {
        skills_.ResultExpDirection();
    } else if (phase != Animating) {
        poll();
    }
    // Reads the phase afresh and not the copy above, because poll may have changed it in this
    // frame.
    stage_.field.DrawDescription(hintOf(stage_.battlePhase));
    DrawTutorialIcon();
}

void BattleMap::DrawTutorialIcon() const {
    if (stage_.battlePhase != ChoosingTarget || pGameEnv->shownTutorials.contains(Tutorial::Duel)) {
        stage_.root->removeChild(PointerTag);
    } else if (!stage_.root->child(PointerTag)) {
        Util::addAt(*stage_.root, makeTutorialPointer(), {}, PointerTag);
    }
}

void BattleMap::tintFigures() const {
    for (const Character* unit : currentBoard().everyone()) {
        // afterBattleUnit keeps its normal colour even when it has no action left.
        unit->mapSprite->setColor(tintOf(*unit, !unit->getEnableTurnAction() && unit != stage_.afterBattleUnit));
    }
}

void BattleMap::poll() {
    // The battle waits for the answer to a question, so that no answer meets a duel or the victory.
    const bool turnRunning = stage_.turnSide == TurnSide::Player || stage_.turnSide == TurnSide::Enemy;
    if (!turnRunning || stage_.decided() || Screen::popupOpen()) return;
    // The timer runs on while CameraFocus holds the check back, so the check can fall due as soon
    // as the camera lets go.
    stage_.endCheckTimer += pGameEnv->frameDelta;
    if (stage_.field.camera().CameraFocus()) return;
    if (stage_.endCheckTimer > (stage_.fastForward ? hurriedCheckInterval : checkInterval)) checkEnd();
}

void BattleMap::checkEnd() {
    const Verdict verdict = judgeBattle(currentBoard(), {.area = pGameEnv->areaId,
                                                         .kind = pBattleInfo->battleKind,
                                                         .turnNumber = pBattleInfo->turnNumber,
                                                         .playersTurn = stage_.turnSide == TurnSide::Player});
    switch (verdict.outcome) {
    // Picks the death story first, then falls through to share the scene request with StoryGoesOn.
    case Verdict::FinalFall: pGameEnv->storyId = verdict.deathStory; [[fallthrough]];
    case Verdict::StoryGoesOn: requestScene(SceneId::GameStory, TransitionKind::CrossFade); break;
    case Verdict::WipedOut: requestScene(SceneId::GameOver, TransitionKind::CrossFade); break;
    case Verdict::Won: startVictory(); break;
    case Verdict::Undecided: advanceTurn(); break;
    }
}

void BattleMap::advanceTurn() {
    stage_.endCheckTimer = 0;
    if (stage_.turnSide == TurnSide::Enemy) {
        if (Character* enemy = firstToAct(currentBoard().enemies)) enemies_.EnemyTurnAI(*enemy);
    }
    // Tested after the enemy's step, so the phase at this point, and not the one before it,
    // decides whether the turn may end.
    if (stage_.battlePhase == ChoosingUnit || stage_.battlePhase == EnemyPlanning) turns_.EndTurnAction();
}

void BattleMap::startVictory() {
    stage_.battlePhase = Victory;
    stage_.clearMarks();
    stage_.commands.close();
    stage_.targetCursor.hide();
    skills_.closeWindows();
    for (const MapTag window : {ForecastTag, ItemWindowTag}) stage_.root->removeChildren(window);

    // Nothing on the map can be used any more: only a tap, which leaves.
    stage_.status.hide();
    stage_.showSideMenu(false);
    stage_.root->removeChildren(SkipButtonTag);

    stopMusic();
    playSound(sound::victory);
    // VictoryShown is the one phase in which a release settles the battle, so a tap before this
    // callback runs leaves nothing early.
    const auto shown = [this] {
        stage_.battlePhase = VictoryShown;
        showTapPrompt();
    };
    Util::addAt(*stage_.root, makeVictory(shown), {}, VictoryTag);
}

void BattleMap::showTapPrompt() const {
    constexpr Vec2 underBanner{400, 190};
    constexpr float pulse = 0.6f;
    // Needs the victory node to be on the stage already, since the plate and the prompt are hung
    // on it.
    Node& victory = *stage_.root->child(VictoryTag);
    // On a plate of its own, since the field behind it is busy.
    Util::SetCreateSprite(victory, windowPicture, underBanner, VictoryTag, 0.4f);
    Label* prompt = Util::SetCreateFont(victory, "画面をタップして進む", underBanner, VictoryTag, 0.75f);
    // One cycle lasts 1.8 seconds: 0.6 at full opacity, 0.6 fading to 96 and 0.6 back to 255.
    prompt->run(repeatForever(sequence(delay(pulse), sineInOut(fadeTo(pulse, 96)), sineInOut(fadeTo(pulse, 255)))));
}

void BattleMap::ProcBackScene() {
    stage_.root->setVisible(true);
    stage_.field.camera().touchEnded();
    // Drops a press made before the duel, so its release does not act on the map after the return.
    stage_.fastForward = touchLive_ = false;
    showFragmentCount();
    if (stage_.turnSide == TurnSide::Player) {
        heroes_.resumeAfterDuel();
    } else {
        // Nobody recovers after a duel that an enemy started, but its time is spent all the same.
        pBattleInfo->battleElapsed = 0;
    }

    const Character* fallen = fallenInDuel();
    pBattleInfo->result = DuelResult::None;
    if (!fallen) return;
    // `next` is captured after resumeAfterDuel has run, so once the fallen figure is gone, play
    // goes on in the phase that call left behind.
    stage_.MapDeletingDirection(*fallen, [this, fallen, next = stage_.battlePhase] {
        if (fallen->side == Side::Player) Util::showTutorialOnce(Tutorial::Incapacitated);
        stage_.battlePhase = next;
    });
}

// ChoosingDestination is left out, so a drag there moves the ghost and not the camera. In
// ChoosingSecondMove a drag goes to both.
bool BattleMap::takesGestures() const {
    const BattleMapPhase phase = stage_.battlePhase;
    return phase == ChoosingUnit || phase == ChoosingCommand || phase == ChoosingTarget || phase == AimingSkill ||
           phase == ChoosingSecondMove;
}

bool BattleMap::offerSkip(Vec2 point) const {
    const Node* button = stage_.root->child(SkipButtonTag);
    const bool allowed = pBattleInfo->battleKind == BattleKind::Ordinary && pGameEnv->areaId == Area::School;
    // Compares by the order of the enum: moving a phase across AimingSkill changes when the skip
    // is offered.
    if (!button || !button->covers(point) || stage_.battlePhase > AimingSkill) return false;
    // Debug mode lifts the limits of kind and area, but not those of the button and the phase.
    if (!allowed && !pGameEnv->debugMode) return false;
    Screen::askQuestion("戦闘をスキップしますか。\n\n<co=ff0000>※1ターン目の戦闘前のみ有効</co>", PopupBattleEndYes,
                        [] { playSound(sound::cancel); });
    playSound(sound::select);
    return true;
}

void BattleMap::ProcTouchesBegan(Touches touches) {
    const Vec2 point = touches.front().position;
    // Cleared before the early returns, so when the skip button or the status corner takes a
    // press, its moves and release do not reach the map.
    touchLive_ = false;
    if (stage_.turnSide == TurnSide::Opening || Util::isTutorialOpen() || Screen::popupOpen()) return;
    stage_.field.camera().touchBegan();
    if (offerSkip(point) || stage_.status.touchBegan(point)) return;

    touchLive_ = true;
    // Holding a finger down in the enemy turn shortens the check interval from 0.75 to 0.1 seconds
    // until the release.
    stage_.fastForward = stage_.turnSide == TurnSide::Enemy;
    stage_.commands.press(point);
    if (stage_.turnSide != TurnSide::Player) return;
    if (stage_.battlePhase == ChoosingUnit) {
        heroes_.MovePlayerStartExe(point);
    } else if (stage_.battlePhase == ChoosingDestination) {
        heroes_.MovePlayerEndExe(point);
    }
}

void BattleMap::ProcTouchesMoved(Touches touches) {
    if (!touchLive_ || Util::isTutorialOpen() || Screen::popupOpen()) return;
    if (takesGestures()) stage_.field.camera().touchesMoved(touches);
    if (stage_.battlePhase == ChoosingDestination || stage_.battlePhase == ChoosingSecondMove) {
        heroes_.dragGhost(touches.front().position);
    }
}

void BattleMap::ProcTouchesEnded(Touches touches) {
    const Vec2 point = touches.front().position;
    // Remembers whether the press counted, then lets go of camera, commands and status in any
    // case, so none of them stays held.
    const bool live = std::exchange(touchLive_, false);
    stage_.fastForward = false;
    stage_.field.camera().touchEnded();
    stage_.commands.release();
    stage_.status.touchEnded();
    // Comes before the test of `live`, because a press made while a tutorial is open never counts
    // as live and would otherwise not turn its page.
    if (Util::isTutorialOpen()) {
        Util::TutorialControl(point);
    } else if (!live || Screen::popupOpen()) {
        return;
    } else if (stage_.battlePhase == VictoryShown) {
        // Settled before the scene is requested, so the story finds the rewards and the fallen
        // already in the record.
        settleVictory(*pGameEnv, *pBattleInfo);
        requestScene(SceneId::GameStory);
    } else if (stage_.turnSide == TurnSide::Player) {
        heroes_.dropGhost();
        tapInPlayersTurn(point);
    }
}

void BattleMap::tapInPlayersTurn(Vec2 point) {
    switch (stage_.battlePhase) {
    case ChoosingCommand: heroes_.CommandExe(point); break;
    case ChoosingTarget: heroes_.CommandExeAttack(point); break;
    case ChoosingSecondMove: heroes_.ReMoveEndExe(point); break;
    case ChoosingSkill: skills_.MapSkillSelect(point); break;
    case AimingSkill: skills_.MapSkillTargetSelect(point); break;
    case SkillResult: skills_.turnResultPage(); break;
    case ChoosingItem: items_.ControlItem(point); break;
    case ChoosingItemUser: items_.ControlItemChara(point); break;
    case Talking:
        // While ControlTalk returns true the conversation goes on; when it returns false the
        // window goes and the player can choose a unit again.
        if (stage_.root->child<TalkWindow>(TalkWindowTag)->ControlTalk()) break;
        stage_.root->removeChild(TalkWindowTag);
        stage_.battlePhase = ChoosingUnit;
        break;
    default: break;
    }
}

void BattleMap::ProcWheelTurned(float notches) {
    if (stage_.takesOrders() && takesGestures()) stage_.field.camera().wheelTurned(notches);
}
