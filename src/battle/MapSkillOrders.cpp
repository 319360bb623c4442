/*
 * Carries a map skill through its phases: list, aim, show and result. `aim_` is set when a skill
 * is chosen and is read by all later steps, and `pendingExp_` carries the earned experience from
 * the end of the show to the result. Control passes from step to step by taps, by a delayed action
 * on the root node, and by the per-frame call that drives the gauge. A skill that earns nothing
 * skips the result and goes straight back to the menu.
 */
#include "battle/MapSkillOrders.h"

#include "battle/MapEffects.h"
#include "battle/MapSkillWindows.h"
#include "duel/ExpGauge.h"
#include "duel/ResultPages.h"
#include "sound/SoundManager.h"
#include "toolkit/Layout.h"
#include "units/Character.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

// Children of the result node. The presence of `Pages` also records that the experience has been
// granted.
enum ResultTag { Band, Gauge, Pages };

}  // namespace

MapSkillOrders::MapSkillOrders(MapStage& stage)
    : stage_(stage),
      unitCursor_(stage.field.addCursor({{192, 96, 192}})),
      cellCursor_(stage.field.addCursor({{96, 192, 192}})) {}

// Serves both the list and the aim, so it takes down whatever either may have put up. It leaves
// the lights on the field, which callers clear when they need to.
void MapSkillOrders::closeWindows() {
    stage_.root->removeChild(SkillListTag);
    stage_.root->removeChild(SkillPromptTag);
    unitCursor_.hide();
    cellCursor_.hide();
}

void MapSkillOrders::DispMapSkillList() {
    stage_.battlePhase = ChoosingSkill;
    closeWindows();
    Util::addAt(*stage_.root, std::make_shared<MapSkillList>(*stage_.selected), {}, SkillListTag);
}

// The first tap on a name highlights it and a second one starts the aim. With 8 Sp and a cost of
// 10, the second tap does nothing and makes no sound.
void MapSkillOrders::MapSkillSelect(Vec2 point) {
    Character& caster = *stage_.selected;
    MapSkillList& list = *stage_.root->child<MapSkillList>(SkillListTag);
    const MapSkill* skill = list.skillAt(point);
    if (list.closeButtonCovers(point)) {
        closeWindows();
        stage_.DispCommand();
        stage_.DispAttackRange(caster);
        stage_.field.cursor().showAt(caster.tacticsPos);
        playSound(sound::cancel);
    } else if (skill && skill != list.highlighted()) {
        list.highlight(*skill);
        playSound(sound::select);
    } else if (skill && caster.Sp >= SkillData::getNeedSp(skill->id)) {
        stage_.battlePhase = AimingSkill;
        // Takes `list` off the screen, so it must not be used below. `skill` remains good, as the
        // rows merely point to what `findMapSkill` gave.
        closeWindows();
        Util::addAt(*stage_.root, std::make_shared<SkillPrompt>(), {}, SkillPromptTag);
        // The prompt and the aim must both exist before `showAim`, which reads them.
        aim_.emplace(currentBoard(), caster, *skill);
        showAim();
        playSound(sound::select);
    }
}

void MapSkillOrders::showAim() {
    stage_.clearMarks();
    stage_.field.light(currentBoard().floorAround(aim_->caster().tacticsPos, aim_->reach()), cellLight::skill);
    stage_.root->child<SkillPrompt>(SkillPromptTag)->follow(*aim_);
    // A chosen cell takes precedence over the target. `HealAround` is left out below because its
    // target is shown by `MapSkillTargetSelect`, after a tap on the map.
    if (const auto cell = aim_->destination()) {
        stage_.status.hide();
        cellCursor_.showAt(*cell);
    } else if (Character* target = aim_->target(); target && aim_->skill().kind != MapSkill::HealAround) {
        stage_.status.DispCharaStatus(*target);
        unitCursor_.showAt(target->tacticsPos);
    }
}

// Buttons are tested before cells, so a tap on one does not also pick the cell beneath it. An
// incomplete aim answers the execute button with a sound and stays in this phase.
void MapSkillOrders::MapSkillTargetSelect(Vec2 point) {
    const SkillPrompt& prompt = *stage_.root->child<SkillPrompt>(SkillPromptTag);
    if (prompt.executeButtonCovers(point)) {
        const bool ready = aim_->checkMapSkillExe();
        if (ready) MapSkillExe();
        playSound(ready ? sound::decide : sound::next);
    } else if (prompt.cancelButtonCovers(point)) {
        stage_.field.clearLights();
        DispMapSkillList();
        playSound(sound::cancel);
    } else if (const auto cell = stage_.field.cellAt(point); cell && aim_->choose(currentBoard(), *cell)) {
        showAim();
        if (aim_->skill().kind == MapSkill::HealAround) {
            stage_.status.DispCharaStatus(*aim_->target());
            unitCursor_.showAt(*cell);
        }
        playSound(sound::select);
    }
}

void MapSkillOrders::MapSkillExe() {
    // Set before the show starts, so that taps during it are no longer taken as aiming.
    stage_.battlePhase = Animating;
    closeWindows();
    stage_.root->removeChild(SkipButtonTag);
    // Shared with the delayed call, which keeps the use alive until the show is over and `finish`
    // can be called on it.
    const auto use = std::make_shared<MapSkillUse>(currentBoard(), *aim_);
    const float seconds = playMapSkill(stage_.field, *use);
    stage_.root->run(sequence(delay(seconds), call([this, use] { CallfuncmapSkilDirectionEnd(*use); })));
}

// Experience other than zero must come with a target, which is used unchecked. A defeated one
// fades first, and the result opens when that is done.
void MapSkillOrders::CallfuncmapSkilDirectionEnd(MapSkillUse& use) {
    pendingExp_ = use.finish();
    if (pendingExp_ == 0) {
        MapEndReDisp();
    } else if (aim_->target()->getAlive()) {
        openResult();
    } else {
        stage_.MapDeletingDirection(*aim_->target(), [this] { openResult(); });
    }
}

void MapSkillOrders::openResult() {
    stage_.battlePhase = SkillResult;
    Node& result = *Util::addAt(*stage_.root, std::make_shared<Node>(), {}, SkillResultTag);
    addBattlePart(result, resultBandCell, layoutCenter, Band)->setScale(0.7f);
    // The panel shows whom the experience goes to, whose level the lines will tell.
    stage_.status.DispCharaStatus(aim_->caster());
    // The gauge gets the amount while the caster still has the old experience; the grant itself
    // waits for `createResultText`.
    Util::addAt(result, std::make_shared<ExpGauge>(ExpGauge::onMap, aim_->caster(), pendingExp_), {}, Gauge);
}

void MapSkillOrders::ResultExpDirection() {
    const Node& result = *stage_.root->child(SkillResultTag);
    // Runs each frame. Once the pages exist the gauge is no longer asked, so the text is made, and
    // the experience granted, a single time.
    if (!result.child(Pages) && result.child<ExpGauge>(Gauge)->count()) createResultText();
}

void MapSkillOrders::createResultText() {
    const Character& target = *aim_->target();
    const bool defeated = !target.getAlive();
    ResultLines lines;
    if (defeated) lines.emplace_back("敵を撃破した！");
    // The lines keep the order of the calls: defeat, experience, drops. A target that survives
    // yields the experience lines alone.
    grantExperience(aim_->caster(), pendingExp_, lines);
    if (defeated) grantDrops(target, false, lines);
    Util::addAt(*stage_.root->child(SkillResultTag),
                std::make_shared<ResultPages>(ResultPages::onMap, std::move(lines), defeated && target.dropsFragment),
                {}, Pages);
    // With the level and the refill that the lines tell.
    stage_.status.DispCharaStatus(aim_->caster());
}

void MapSkillOrders::turnResultPage() {
    auto* pages = stage_.root->child(SkillResultTag)->child<ResultPages>(Pages);
    // Taps are ignored while the gauge is still counting, as there are no pages yet.
    if (pages && !pages->turn()) MapEndReDisp();
}

// Also reached without a result window, when no experience was earned. The lights of the skill's
// reach stay on during the show and go out here.
void MapSkillOrders::MapEndReDisp() {
    stage_.root->removeChild(SkillResultTag);
    stage_.field.clearLights();
    stage_.status.DispCharaStatus(aim_->caster());
    stage_.DispCommand();
}
