/*
 * Builds a hero from its data, keeps its skill list in order, and supplies the steps from which
 * the heroes' skills are composed. SkillExe is called every frame: it holds the skill back during
 * a cut-in, then hands over to runSkill with the skill's index. The steps share fadeAlpha,
 * fallSpeed, liftSpeed and props, which last from frame to frame until Reset clears them. Many of
 * them return true when their movement or fade is complete, and the skill then has to enter its
 * next phase, or the step would go on.
 */
#include "units/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "state/BattleInfo.h"
#include "state/Heroes.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"
#include "units/heroes/HeroData.h"

using namespace engine;

namespace {

constexpr int masteryLevel = 99;
/// The places of the two skills that the shop sells among a hero's ten.
constexpr int extraSkill = 8;
constexpr int ultimateSkill = 9;

// The cells loop for ever beside `band`, so it is the removeSelf after `band` that ends the
// banner. `band` must therefore be finite.
void addBanner(int tag, std::string_view heroPicture, float x, float scale, const Action& band, const Action& hero) {
    Sprite& banner = addDuelSprite({x, layoutCenter.y}, tag);
    banner.setOpacity(0);
    banner.setScale(scale);
    banner.run(repeatForever(animate(Util::sheetCells("Image/Battle/cutin.png", {800, 200}, 1, 0, 5), 0.05f)));
    banner.run(sequence(band, removeSelf()));
    if (Sprite* picture = Util::SetCreateSprite(banner, heroPicture, {400, 100}, 1, 1, 0)) picture->run(hero);
}

}  // namespace

Player::Player(int unit) {
    const HeroData& data = dataOfHero(unit);
    characterId = unit;
    displayName = data.name;
    styleLabel = data.style;
    unitTexts = data.texts;
    tapReactionFaces = data.tapReactionFaces;

    imageFolder = fmt::format("Character/chara{}/", unit);
    battleSheetPath = imageFolder + "animation.png";
    mapSheetPath = imageFolder + "map_motion.png";
    facePath = imageFolder + "character1.png";
    faceFocus = data.faceFocus;

    static_cast<Stats&>(*this) = data.stats;
    static_cast<AttackMotion&>(*this) = data.attack;
    // The gauges are filled after the stats are copied, since HpMax and SpMax come with them.
    Hp = HpMax;
    Sp = SpMax;
    growthRates = data.growth;
    supportType = data.support;
    mapSkillIds[0] = data.mapSkills[0];
    // Both calls look the hero up by characterId, which has to be set by now. Only lessons for
    // exactly the starting level are taught here.
    MasterSkill(Level);
    LoadSpecialSkill();
    Reset();
}

std::shared_ptr<Sprite> Player::getFaceImage() {
    faceSprite = std::make_shared<Sprite>(frameOf(facePath));
    const Size sheet = faceSprite->contentSize();
    faceSprite->setTextureRect({0, 0, sheet.width, sheet.height / 3});
    faceSprite->setScale(0.4f);
    return faceSprite;
}

std::shared_ptr<Sprite> Player::createFaceImageRect(Size size, float scale) {
    // A new portrait starts with expression 0. Without this, setFaceImage would compare against
    // the face of the previous portrait.
    faceIndex = 0;
    return Character::createFaceImageRect(size, scale);
}

// Expression 0 is the file character1.png. Asking for the face already shown returns early and
// does not extend its time, and a missing picture leaves face and timer as they were.
void Player::setFaceImage(Sprite* portrait, int expression, float seconds) {
    if (!portrait || expression == faceIndex) return;
    Texture* face = findTexture(fmt::format("{}character{}.png", imageFolder, expression + 1));
    if (!face) return;
    portrait->setTexture(face);
    faceIndex = expression;
    faceTimer = seconds;
}

bool Player::addSkill(int skillId) {
    auto* freeSlot = std::ranges::find(skillIds, noSkill);
    if (freeSlot == skillIds.end() || std::ranges::count(skillIds, skillId) > 0) return false;
    *freeSlot = skillId;
    SortSkill();
    return true;
}

// Skill and experience move as pairs, so that each count stays with its skill. Empty slots sort
// last: 13, empty, 11 becomes 11, 13, empty.
void Player::SortSkill() {
    std::array<std::pair<int, int>, skillSlots> slots;
    for (int i = 0; i < skillSlots; ++i) slots[i] = {skillIds[i], skillExp[i]};
    std::ranges::stable_sort(slots, {}, [](const auto& slot) { return std::pair(slot.first == noSkill, slot.first); });
    for (int i = 0; i < skillSlots; ++i) std::tie(skillIds[i], skillExp[i]) = slots[i];
}

// Lessons are matched by equality, so this has to be called for each level gained, or a skipped
// level's lessons are missed. A skill held already, for instance a bought one, does not count as
// learned, nor does the second map skill.
bool Player::MasterSkill(int level) {
    const HeroData& data = dataOfHero(characterId);
    bool learned = false;
    for (const auto& lesson : data.lessons) {
        if (lesson.level == level && addSkill(lesson.skill)) learned = true;
    }
    if (level != masteryLevel) return learned;
    mapSkillIds[1] = data.mapSkills[1];
    for (const int index : {extraSkill, ultimateSkill}) {
        if (addSkill(idsOfHero(characterId).firstSkill + index)) learned = true;
    }
    return learned;
}

void Player::LoadSpecialSkill() {
    const HeroIds& ids = idsOfHero(characterId);
    // An ending of 0 stands for none and is not looked up. A finished route gives the ultimate
    // skill without a purchase, but not the extra one.
    const bool routeEnded = ids.ending != 0 && pGameEnv->collectionStories.contains(ids.ending);
    if (Util::CheckBuyContent(ids.skillContent)) addSkill(ids.firstSkill + extraSkill);
    if (Util::CheckBuyContent(ids.ultimateContent) || routeEnded) addSkill(ids.firstSkill + ultimateSkill);
    if (Util::CheckBuyContent(ids.mapSkillContent)) mapSkillIds[1] = dataOfHero(characterId).mapSkills[1];
}

void Player::Reset() {
    Fighter::Reset();
    fadeAlpha = opaque;
    fallSpeed = liftSpeed = 0;
    roll = stepsDone = 0;
    // This only lets go of the props. Taking them off the screen is the work of dropProps.
    props = {};
}

bool Player::FirstAttack() {
    constexpr int leastDamage = 10;
    return playFirstStrike(leastDamage);
}

void Player::swingFirstStrike(int index) {
    setAnimation(std::min(index, attackFrames - 1));
    // This phase is tested first, so that the second effect comes a frame after the first and not
    // in the same call.
    if (in(FirstEffectShown)) {
        createEffectSprite(attackEffectId, enemyHome + Vec2{5, 0}, SkillEffectTag + 1, true, 0.05f, 1.5f);
        PlayAttackSE(attackEffectId);
        nextPhase();
    } else if (in(WindingUp) && animFrame == hitFrame) {
        createEffectSprite(attackEffectId, enemyHome + Vec2{-5, 0}, SkillEffectTag, false, 0.05f, 1.5f);
        nextPhase();
    }
}

bool Player::SkillExe(int slot) {
    if (skillClock > skillTimeLimit) return finish();
    const bool moreQueued = pBattleInfo->comboIndex < pBattleInfo->comboCount;
    // windDown adds dt itself, so with more skills queued the clock runs four times as fast, and a
    // wind-down of 1 second takes about a quarter. It must have begun, or the shake and the end
    // would come before the hit.
    if (moreQueued && windDownClock > 0) windDownClock += 3 * dt();
    // Returning before runSkill freezes the skill's clocks and phase while the banner plays.
    if (cutInTime_ > 0) {
        cutInTime_ = std::max(cutInTime_ - dt(), 0.f);
        return false;
    }
    runningSkill = skillIds[slot];
    const int first = idsOfHero(characterId).firstSkill;
    // An id outside this hero's own range ends the turn at once, without running anything.
    return runningSkill < first || runningSkill >= first + skillSlots || runSkill(runningSkill - first);
}

bool Player::showPose(int index, Poses poses, int cue) {
    const std::span list(poses);
    // animFrame is read before setAnimation changes the pose. With poses 4, 5, 6 and cue 2, the
    // cue comes when index 2 is due while 5 is still showing. `index` must not be negative and
    // `poses` must not be empty.
    const bool cued = cue > 0 && index == cue && animFrame == list[cue - 1];
    setAnimation(list[std::min<std::size_t>(index, list.size() - 1)]);
    return cued;
}

bool Player::cast(Poses poses, float period) {
    if (skillPhase != 0) return false;
    const int index = beat(period);
    showPose(index, poses);
    // Three poses give true from index 3 on, so the last one also gets its full period.
    return index >= std::ssize(poses);
}

bool Player::spell(bool castOver, const std::function<void()>& onCast, float charge,
                   const std::function<void()>& onRelease) {
    // These numbers are kept in skillPhase, so a skill using spell has to count its own later
    // phases from Released. The tests are not chained by else: the charge starts counting in the
    // frame of the cast.
    enum { Casting, Charging, Released };
    if (in(Casting) && castOver) {
        if (onCast) onCast();
        nextPhase();
    }
    if (in(Charging) && after(charge)) {
        if (onRelease) onRelease();
        nextPhase();
    }
    return skillPhase >= Released;
}

bool Player::fadeAway(float speed) {
    // Clamping makes the comparison with 0 exact. fadeBack does the same at the other end.
    fadeAlpha = std::max(fadeAlpha - speed * dt(), 0.f);
    battleSprite->setOpacity(static_cast<int>(fadeAlpha));
    return fadeAlpha == 0;
}

bool Player::vanish(int pose, float speed) {
    setAnimation(pose);
    return fadeAway(speed);
}

bool Player::backOff(int pose, float stepSpeed) {
    constexpr float leftEdge = 95;
    const bool gone = vanish(pose);
    // The step back starts only when the hero is nearly invisible. appearAt then sets the left
    // edge even if the slide has not got there, and restores the opacity, so a further call would
    // fade again.
    if (fadeAlpha <= 50) slide(*this, -stepSpeed, leftEdge);
    if (gone) appearAt(leftEdge);
    return gone;
}

bool Player::fadeBack(float speed) {
    fadeAlpha = std::min<float>(fadeAlpha + speed * dt(), opaque);
    battleSprite->setOpacity(static_cast<int>(fadeAlpha));
    return fadeAlpha == opaque;
}

void Player::appear() {
    // The field and the sprite are set together, because the next fade continues from fadeAlpha.
    fadeAlpha = opaque;
    battleSprite->setOpacity(opaque);
}

void Player::appearAt(float x) {
    battlePos.x = x;
    appear();
}

// The sign of `speed` decides which side `limit` bounds. From 300 at 200 per second, a frame of
// 0.5 seconds with limit 350 reaches 400 and is cut to 350, which gives true.
bool Player::slide(Character& unit, float speed, float limit) {
    const float x = unit.battlePos.x + speed * dt();
    unit.battlePos.x = speed > 0 ? std::min(x, limit) : std::max(x, limit);
    return unit.battlePos.x == limit;
}

bool Player::arc(float pull, float speedX, float floor) {
    fallSpeed -= pull * dt();
    battlePos += {speedX * dt(), fallSpeed};
    // The test for falling keeps a jump from ending while it is still rising from below `floor`.
    return fallSpeed < 0 && battlePos.y < floor;
}

bool Player::leap(float pull, float speedX, float floor) {
    if (!arc(pull, speedX, floor)) return false;
    // The clamp is to the ground, not to `floor`, so a landing on a higher floor may end a little
    // beneath it.
    battlePos.y = std::max(battlePos.y, groundY);
    return true;
}

bool Player::enemyFlies(float pull, float speedX) {
    Vec2& position = opponent().battlePos;
    liftSpeed -= pull * dt();
    position = {position.x + speedX * dt(), std::max(position.y + liftSpeed, groundY)};
    // The enemy starts on the ground, so height alone would report a landing too early. The clamp
    // above makes the equality exact.
    return liftSpeed < 0 && position.y == groundY;
}

void Player::tumble(Sprite& prop, float speedY, float speedX, float spin) {
    prop.setPosition(prop.position() + Vec2{speedX * dt(), speedY});
    prop.setRotation(prop.rotation() + spin * dt());
}

bool Player::fly(Sprite& prop, Vec2 velocity, float x) {
    prop.setPosition(prop.position() + velocity * dt());
    return prop.position().x > x;
}

Sprite& Player::keep(Sprite& prop, int index) {
    props[index] = share(&prop);
    return prop;
}

void Player::dropProps() {
    // The exchange empties the field first, while the temporary array keeps the sprites alive
    // until they are removed.
    for (const auto& prop : std::exchange(props, {})) {
        if (prop) prop->removeFromParent();
    }
}

void Player::CutInCreate(float seconds) {
    // Both banners last 8 * x, the whole of `seconds`. With 1.5, x is 0.1875: the first slides in
    // for 0.375, stays 0.75 and fades for 0.375. Its hero is gone after 4 * x, when the echo's
    // hero has just become fully visible.
    const float x = seconds / 8;
    const std::string picture = imageFolder + "cutin.png";
    addBanner(CutInBanner, picture, 0, 1,
              sequence(together(moveTo(2 * x, layoutCenter), fadeIn(2 * x)), delay(4 * x), fadeOut(2 * x)),
              sequence(fadeIn(x), delay(2 * x), fadeOut(x)));
    addBanner(CutInEcho, picture, layoutCenter.x, 1.1f,
              sequence(delay(x), together(fadeTo(3 * x, 128), scaleTo(3 * x, 1)), delay(2 * x),
                       together(fadeOut(2 * x), scaleTo(2 * x, 1.1f))),
              sequence(delay(x), fadeIn(3 * x), delay(2 * x), fadeOut(2 * x)));
    playSound(sound::cutIn);
    cutInTime_ = seconds;
}

void Player::shout(std::string_view line) {
    pBattleInfo->shoutText = line;
}

void Player::showLabel(int label, Vec2 at, float rise) {
    showEffect(label, at, 1, Kept).run(EffectData::getFadeMoveAction(1, rise));
}

// `action` must come to an end, or the picture is never removed. The returned reference should not
// be kept beyond that.
Sprite& Player::showScreen(std::string_view path, int opacity, const Action& action) {
    Sprite& screen = addDuelSprite(layoutCenter, FullScreenPicture);
    screen.setFrame(frameOf(path));
    screen.setOpacity(opacity);
    screen.run(sequence(action, removeSelf()));
    return screen;
}

void Player::showFilm(std::string_view folder, float wait, float frameSeconds, float fade) {
    std::vector<SpriteFrame> frames;
    for (int i = 1; i <= 8; ++i) frames.push_back(frameOf(fmt::format("Image/Battle/{}/btleffect_0{}.png", folder, i)));
    Sprite& film = addDuelSprite(layoutCenter, AboveFullScreenPicture);
    film.setScale(1.5f);
    film.run(sequence(delay(wait), animate(frames, frameSeconds), fadeOut(fade), removeSelf()));
}

void Player::showBlast(Vec2 at, const Action& growth) {
    // Kept leaves the removal to the sequence below, so `growth` sets how long the blast lasts.
    Sprite& blast = showEffect(fx::blast, at, 0.25f, Kept);
    blast.setZ(BlastZ);
    blast.run(sequence(growth, removeSelf()));
    playSound(sound::bomb);
}

// The amount healed is skillDamage, so begin must have computed it earlier in the skill.
void Player::healSelf(Vec2 at) {
    showNumber(skillDamage, at, DamageNumberTag, NumberKind::Heal);
    ExecuteSkillDamage(runningSkill, skillDamage);
    playSound(sound::heal);
}

bool Player::inflict(float& timer, float seconds) {
    timer = seconds;
    return true;
}

bool Player::paralyse() const {
    // The draw of 0 to 34 gives 2.5 to 5.9 seconds, in steps of 0.1.
    return inflict(opponent().paralysisTime, static_cast<float>(Util::rand() % 35) / 10 + 2.5f);
}
