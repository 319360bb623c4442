/*
 * Sets up how a duel begins: its background, its music, the slide-in and the support banners. The
 * two animated steps attach timed actions to the view and report back through a callback, so the
 * caller can start the banners once the pair has arrived and the fight once the banners are done.
 * The callbacks are actions of the view, except when there are no banners to wait for.
 */
#include "duel/DuelOpening.h"

#include <algorithm>

#include "duel/BattleSubScreen.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Monsters.h"

using namespace engine;

namespace {

enum Track { AttackTrack = 2, DefenceTrack, BossTrack };
enum Tag { Face, Text };

constexpr float bannerInterval = 0.5f;
constexpr float bannerSeconds = 1.5f;

// A side's rows go down from the top one; a fourth or later one closes them up, so that none drifts over the skill
// buttons, whose top edge is at 155.
constexpr float topRowY = 350, lowestRowY = 190;
constexpr float rowStep = 65;

// Up to three rows keep the full step. Four share the 160 points as 160 / 3, about 53, and five as
// 40, so the last row stands at 190. Fewer than two rows leave early, as rows - 1 would be 0 or
// wrap around.
float rowStepFor(std::size_t rows) {
    return rows < 2 ? rowStep : std::min(rowStep, (topRowY - lowestRowY) / static_cast<float>(rows - 1));
}

void addFace(Node& banner, const std::string& path, Side side, Vec2 corner) {
    constexpr float heroPictureWidth = 848;
    Sprite* face = Util::SetCreateSpriteLB(banner, path, corner, Face, side == Side::Player ? 0.15f : 0.185f);
    if (!face || face->contentSize().width < heroPictureWidth) return;
    // A hero's picture is a whole figure, of which only the top third is wanted.
    const Size whole = face->contentSize();
    face->setTextureRect({0, 0, whole.width, whole.height / 3});
    if (side == Side::Player) {
        face->setX(corner.x - 50);
    } else {
        // At 0.185 a picture 848 wide would take about 157 points; at 0.1 it takes about 85.
        face->setScale(0.1f);
    }
}

/// `step` is the distance between the side's rows; the hero's texts stand a point closer together than their pictures.
void addBanner(DuelView& view, const SupportRow& row, Side side, int line, float step, float wait) {
    const bool hero = side == Side::Player;
    const float y = topRowY - step * static_cast<float>(line);
    const Vec2 drift{0, row.effect->penalty ? -10 : 10};
    // Starts off by -drift and moves by drift, so the banner comes to rest at its row: a penalty
    // sinks 10 points into place, a bonus rises 10.
    Node& banner = *Util::addAt(view, std::make_shared<Node>(), -drift, SupportBannerTag);
    for (Vec2 corner{hero ? 20 : 720, y}; const std::string& path : row.faces) {
        addFace(banner, path, side, corner);
        corner.x += hero ? 40 : -40;
    }
    if (hero) {
        Util::SetCreateFontLT(banner, row.effect->banner, {20, y + static_cast<float>(line)}, Text, 0.75f);
    } else {
        Util::SetCreateFontRT(banner, row.effect->banner, {780, y}, Text, 0.75f);
    }
    // Hidden until its wait is over; otherwise all banners would be seen from the start.
    banner.setVisible(false);
    banner.run(sequence(delay(wait), show(), cueSound(row.effect->penalty ? sound::powerDown : sound::powerUp),
                        easeOut(3, moveBy(bannerSeconds, drift)), removeSelf()));
}

}  // namespace

std::string_view stagePictureFor(BattleKind kind, Area area) {
    // Tested first, because the next line would also catch this kind. The area matters only for
    // ordinary battles and special encounters.
    if (kind == BattleKind::Last) return "BG/parts_5.png";
    if (kind != BattleKind::Ordinary && kind != BattleKind::SpecialEncounter) return "BG/parts_2.png";
    if (area == Area::ShoppingStreet || area == Area::Station || area == Area::Library) return "BG/parts_4.png";
    return area == Area::Park || area == Area::Forest ? "BG/parts_3.png" : "BG/parts_1.png";
}

// A favourite wins over everything, even the boss track. Golem_kai is the exception among the
// special battles and gets the plain attack or defence track.
int trackFor(const BattleInfo& battle, const Character& enemy) {
    const int favourite = battle.enemyStarted ? pGameEnv->favouriteDefenceBgm : pGameEnv->favouriteAttackBgm;
    if (favourite != noFavouriteBgm) return favourite;
    if (battle.battleKind != BattleKind::Ordinary && enemy.characterId != MonsterId::Golem_kai) return BossTrack;
    return battle.enemyStarted ? DefenceTrack : AttackTrack;
}

void slideIn(DuelView& view, bool enemyStarted, std::function<void()> onArrival) {
    constexpr float seconds = 1;
    const Vec2 offset{enemyStarted ? -120 : 120, 0};
    for (Node* piece : {&view.stage(), view.child(PlayerSprite), view.child(EnemySprite)}) {
        // Each piece is shifted and then moved back by the same amount, so it ends exactly where
        // it stood before the call.
        piece->setPosition(piece->position() + offset);
        piece->run(easeOut(2, moveBy(seconds, -offset)));
    }
    view.run(sequence(delay(seconds), call(std::move(onArrival))));
    // The curtain goes and the filter comes in the same call, so the stage is uncovered by the
    // filter's fade.
    currentScene().removeChild(duelCurtainTag);
    Util::addPicture(view, "BG/battle_filter.png", layoutCenter, OpeningFilterTag)
        ->run(sequence(exponentialIn(fadeOut(0.75f)), removeSelf()));
}

void showSupportBanners(DuelView& view, const std::vector<SupportRow>& heroRows,
                        const std::vector<SupportRow>& enemyRows, const std::function<void()>& onDone) {
    // Without this, the delay below would come to -0.5 + 1.5 and hold up the duel for a second
    // with nothing to see.
    if (heroRows.empty() && enemyRows.empty()) return onDone();
    // Starts one interval early so that the first banner waits 0. Two hero rows and one enemy row
    // wait 0, 0.5 and 1 second, and onDone follows at 2.5.
    float wait = -bannerInterval;
    for (const Side side : {Side::Player, Side::Enemy}) {
        const auto& rows = side == Side::Player ? heroRows : enemyRows;
        for (int line = 0; const SupportRow& row : rows) {
            wait += bannerInterval;
            addBanner(view, row, side, line++, rowStepFor(rows.size()), wait);
        }
    }
    view.run(sequence(delay(wait + bannerSeconds), call(onDone)));
}
