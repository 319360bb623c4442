/*
 * Shows how a duel ended and hands out its rewards. Unless the hero fell, an experience gauge
 * counts first; when it is done, the rewards are granted and their text pages appear, which taps
 * then turn. Which children exist is the panel's state: a gauge without pages means it is still
 * counting.
 */
#include "duel/DuelResultPanel.h"

#include <fmt/format.h>

#include "duel/ExpGauge.h"
#include "duel/ResultPages.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Band, Box, Portrait, Text, Gauge, Pages };

int expressionAfter(DuelResult outcome) {
    return outcome == DuelResult::EnemyFell    ? Expression::Glad
           : outcome == DuelResult::PlayerFell ? Expression::Hurt
                                               : Expression::Calm;
}

ResultLines grantRetreat(Character& hero, int exp) {
    ResultLines lines{"戦闘から離脱した", fmt::format("経験値{}を手に入れた", exp)};
    bool learned = false;
    hero.AddExpAndLevelUp(exp, learned);
    if (learned) lines.push_back(fmt::format("{}は新たなスキルを習得！！", hero.displayName));
    return lines;
}

ResultLines grantWin(Character& hero, const Character& enemy, int exp) {
    ResultLines lines{"戦闘に勝利した！"};
    grantExperience(hero, exp, lines);
    grantDrops(enemy, pGameEnv->debugDropAll, lines);
    return lines;
}

}  // namespace

DuelResultPanel::DuelResultPanel(DuelResult outcome, std::string_view line, int gainedExp)
    : outcome_(outcome), gainedExp_(gainedExp) {
    constexpr Rect box{150, 250, 115, 115};
    const bool lost = outcome == DuelResult::PlayerFell;
    Character& hero = *engagedPlayer();
    addBattlePart(*this, resultBandCell, layoutCenter, Band)->setScale(0.85f);
    Util::DrawBox(*this, box.x, box.y, box.width, box.height, Box);
    Sprite* portrait = Util::addAt(*this, hero.createFaceImageRect({119, 119}, 0.5f), box.center(), Portrait);
    hero.setFaceImage(portrait, expressionAfter(outcome), 0);
    Util::SetCreateFontLT(*this, line, {300, lost ? 320 : 370}, Text, 0.75f);
    // A lost duel has no gauge, so counting is false from the start and the first tap already
    // returns true.
    if (!lost) Util::addAt(*this, std::make_shared<ExpGauge>(ExpGauge::inDuel, hero, gainedExp), {}, Gauge);
}

bool DuelResultPanel::counting() const {
    return child(Gauge) && !child(Pages);
}

// Call only while counting is true: after a loss there is no gauge to follow, and once the pages
// are there another finished count would grant the rewards twice.
void DuelResultPanel::ResultExpDirection() {
    if (child<ExpGauge>(Gauge)->count()) createResultText();
}

// The hero's experience changes only here, after the gauge has run, and the lines come from the
// granting itself.
void DuelResultPanel::createResultText() {
    const bool won = outcome_ == DuelResult::EnemyFell;
    Character& hero = *engagedPlayer();
    const Character& enemy = *engagedEnemy();
    ResultLines lines = won ? grantWin(hero, enemy, gainedExp_) : grantRetreat(hero, gainedExp_);
    Util::addAt(*this, std::make_shared<ResultPages>(ResultPages::inDuel, std::move(lines), won && enemy.dropsFragment),
                {}, Pages);
}

// Returns false while the gauge counts, so an early tap has no effect; with pages up it returns
// true once turn gives false.
bool DuelResultPanel::tap() {
    auto* pages = child<ResultPages>(Pages);
    return pages ? !pages->turn() : !counting();
}
