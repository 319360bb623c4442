/*
 * Plays the credits from a timetable. A Roll holds the music, four stages with their starting
 * times, and the end; FrameMove adds up the time, fires the next stage when it is due and finally
 * asks for the title. The stages only create labels and cards, which move, fade and remove
 * themselves by their own actions. The story id chooses the roll and is read again at each use, so
 * it must not change while the credits run.
 */
#include "front/StaffRoll.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>

#include "front/Credits.h"
#include "sound/SoundManager.h"
#include "toolkit/Labels.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"

using namespace engine;
using namespace credits;

namespace {

// Picture marks the cards of the long roll or the boss of the short one, which are never on the
// screen together. All the credit lines share CreditLine.
enum Tag { Background = 1, Picture, CreditLine = 10 };

// In the colours of the rest of the game: gold headings, pale names, cyan for what we built with.
constexpr Color heading{232, 200, 120};
constexpr Color name{251, 244, 226};
constexpr Color tool{159, 230, 245};
constexpr Color maker{255, 243, 200};
constexpr Color thanks{255, 222, 140};
constexpr Color rose{242, 160, 196};

struct Line {
    std::string_view text;
    float y;
    Color color;
    float scale = 1;
};

/// Each stage of roles shows half of them.
constexpr std::size_t rolesPerStage = std::size(roles) / 2;

// Valid for stages 0 and 1 only. With an odd number of roles the second stage takes the extra one:
// nine would split into four and five.
std::span<const std::string_view> rolesOfStage(int stage) {
    return std::span(roles).subspan(stage * rolesPerStage,
                                    stage == 0 ? rolesPerStage : std::size(roles) - rolesPerStage);
}

/// A tool and, in the colour of what we built with, its licence.
std::string toolLine(const Tool& used) {
    return fmt::format("{}　<co={:02x}{:02x}{:02x}>{}</co>", used.name, tool.r, tool.g, tool.b, used.licence);
}

/// `pace` is the seconds that a line takes to rise 900 units.
void SetMoveFont(float pace, const Line& line) {
    // Lines of one pace rise at one speed, so their spacing holds and a lower start means a later
    // entrance. At pace 12 that is 75 units a second, and 150 units lower comes two seconds later.
    Util::SetCreateFont(currentScene(), line.text, {layoutCenter.x, line.y}, CreditLine, line.scale, line.color)
        ->run(sequence(moveBy(2 * pace, {0, 1800}), removeSelf()));
}

// The values are the x at which a line starts before it slides to the centre.
enum class From { Left = -200, Right = 1000 };

// A line lives four seconds, one sliding and three fading. The sliding stages start four or five
// seconds apart, so each is about gone when the next arrives.
void SetMoveFontSide(From side, const Line& line) {
    Util::SetCreateFont(currentScene(), line.text, {static_cast<int>(side), line.y}, CreditLine, line.scale, line.color)
        ->run(sequence(sineOut(moveTo(1, Util::toScene({layoutCenter.x, line.y}))), fadeOut(3), removeSelf()));
}

constexpr float usualPace = 12;

void raiseRoles(int stage) {
    for (float y = -50; const std::string_view role : rolesOfStage(stage)) {
        SetMoveFont(usualPace, {role, y, heading});
        SetMoveFont(usualPace, {staff, y - 50, name});
        y -= 150;
    }
}

void slideRoles(int stage) {
    for (float y = 530; const std::string_view role : rolesOfStage(stage)) {
        SetMoveFontSide(From::Right, {role, y, heading});
        SetMoveFontSide(From::Left, {staff, y - 45, name});
        y -= 110;
    }
}

void raiseTools() {
    SetMoveFont(usualPace, {toolsHeading, -50, heading});
    for (float y = -130; const Tool& used : tools) {
        const std::string line = toolLine(used);
        SetMoveFont(usualPace, {line, y, name, 0.8f});
        y -= 45;
    }
}

void slideTools() {
    SetMoveFontSide(From::Left, {toolsHeading, 565, heading, 0.75f});
    for (int i = 0; i < std::ssize(tools); ++i) {
        const std::string line = toolLine(tools[i]);
        // The lines come from alternate sides: the fourth, with i = 3, enters from the left at 530
        // - 72 = 458.
        SetMoveFontSide(i % 2 == 0 ? From::Right : From::Left, {line, 530 - 24.0f * i, name, 0.6f});
    }
}

void raiseThanks(float pace, float makerY, float thanksY) {
    SetMoveFont(pace, {"Special Thanks", -50, heading});
    SetMoveFont(pace, {"このゲームをプレイして下さった皆様", -100, name});
    SetMoveFont(pace, {"Produced By", makerY, heading, 1.25f});
    SetMoveFont(pace, {"Brelmont", makerY - 50, maker, 1.25f});
    SetMoveFont(pace, {"Thank You", thanksY, thanks, 1.8f});
    SetMoveFont(pace, {"For Playing!! ", thanksY - 50, thanks, 1.8f});
}

void raiseOpenEnd() {
    constexpr float pace = 18;
    raiseThanks(pace, -200, -400);
    // At pace 18 a line rises 50 units a second. This stage starts at 15 and the roll ends at 30,
    // so the line climbs 750 units, from -700 to 50, and is still in view at the close.
    SetMoveFont(pace, {"to be continued…?", -700, rose, 0.5f});
}

constexpr int stageCount = 4;

// `after` is counted from the start of the screen, not from the stage before.
struct Stage {
    float after;
    void (*showLines)();
};

// The stages must stand in order of time, because FrameMove looks only at the next one. `end` has
// to leave the last stage time to play.
struct Roll {
    std::string_view music;
    std::array<Stage, stageCount> stages;
    float end;
};

constexpr Roll longRoll{music::ending,
                        {{{1, [] { raiseRoles(0); }},
                          {16, [] { raiseRoles(1); }},
                          {32, raiseTools},
                          {48, [] { raiseThanks(21, -300, -600); }}}},
                        72.5f};
constexpr Roll shortRoll{
    music::result,
    {{{1, [] { slideRoles(0); }}, {5, [] { slideRoles(1); }}, {10, slideTools}, {15, raiseOpenEnd}}},
    30};

bool isLongRoll() {
    return pGameEnv->storyId == StoryId::TrueEnding;
}

const Roll& roll() {
    return isLongRoll() ? longRoll : shortRoll;
}

std::string cardPath(int stage) {
    return fmt::format("Image/ending_card{}.jpg", stage + 1);
}

void showCard(int stage) {
    const bool last = stage == stageCount - 1;
    // The first card lasts 16 seconds (4.5 + 7 + 4.5) but the second stage follows after 15, so a
    // card that is still fading out is cleared here.
    currentScene().removeChildren(Picture);
    Sprite* card =
        last ? Util::SetCreateSprite(currentScene(), cardPath(stage), layoutCenter, Picture, 1, 0)
             : Util::SetCreateSpriteLT(currentScene(), cardPath(stage), {0, LayoutSize.height}, Picture, 1, 0);
    if (!card) return;
    // A card hung from the top edge rises by the height that does not fit: one that is 300 units
    // taller than the layout moves up 300 and ends with its lower edge in view.
    card->run(sequence(sineInOut(fadeIn(4.5f)), moveBy(7, {0, card->contentSize().height - LayoutSize.height}),
                       sineInOut(fadeOut(last ? 8 : 4.5f)), removeSelf()));
    // The next card is fetched while this one shows, well before its stage begins.
    if (!last) preload(cardPath(stage + 1));
}

/// The one who was never beaten looms, barely visible, behind the short roll.
void addLoomingBoss() {
    Sprite* boss =
        Util::SetCreateSprite(currentScene(), "Character/monster12/monster.png", {400, 200}, Picture, 2.5f, 0);
    if (!boss) return;
    // Nearest filtering keeps the pixels hard-edged at two and a half times their size.
    boss->texture()->filter = Filter::Nearest;
    boss->setTextureRect({0, 0, 320, 420});
}

}  // namespace

void StaffRoll::initShow() {
    Util::createBackGroundFit();
    Util::SetCreateSprite(currentScene(), blackPicture, layoutCenter, Background);
    // The night of the game's other screens, dim enough for the lines that cross it.
    Util::SetCreateSprite(currentScene(), "BG/staff_roll.jpg", layoutCenter, Background);
    if (!isLongRoll()) addLoomingBoss();
}

void StaffRoll::entryTransitionFinished() {
    playMusic(roll().music);
}

void StaffRoll::FrameMove() {
    // The flag belongs to the shared game environment and outlives this screen, so it has to be
    // lowered again before the title is asked for.
    pGameEnv->speedUpActive = held_;
    timer_ += pGameEnv->frameDelta;
    // The boss gains 4 steps of opacity with each stage: 0 after the first, 4 after the second and
    // 12 after the fourth.
    if (Node* boss = currentScene().child(Picture); boss && !isLongRoll()) boss->setOpacity(4 * stage_ - 4);

    // At most one stage starts per frame, and the end is only tested when no stage is due, so a
    // long frame cannot skip a stage.
    if (stage_ < stageCount && timer_ > roll().stages[stage_].after) {
        if (isLongRoll()) showCard(stage_);
        roll().stages[stage_++].showLines();
    } else if (timer_ > roll().end) {
        pGameEnv->speedUpActive = false;
        requestScene(SceneId::Title, TransitionKind::RadialWipe);
    }
}
