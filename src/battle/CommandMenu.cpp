/*
 * Builds a hero's command buttons and tells which one a touch hits. open lays out the ring of four
 * and offerCancel a single button; both drop the former buttons first. entries_ runs parallel to
 * the child nodes and keeps each button's command, resting scale and whether it may be used, which
 * the touch methods read. A button with running actions is still flying and gives neither a
 * command nor a refusal.
 */
#include "battle/CommandMenu.h"

#include "battle/Board.h"
#include "battle/FieldView.h"
#include "engine/Action.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

constexpr std::string_view cancelPicture = "Image/UI/battle_cmd_cancel.png";
constexpr float flight = 0.2f;
constexpr float pressedScale = 1.2f;
constexpr int usualOpacity = 224;
constexpr int overUnitOpacity = 176;

/// Whether a button that flies this way from the hero's cell would stand over another unit.
bool coversUnit(Cell hero, engine::Vec2 offset) {
    // An offset of (50, 50) checks the cell to the right, the one above and the diagonal one
    // between them.
    const Cell across{offset.x > 0 ? 1 : -1, 0}, along{0, offset.y > 0 ? 1 : -1};
    const Board board = currentBoard();
    for (const Cell beside : {across, along, across + along}) {
        if (board.getTacticsCharacterData(hero + beside)) return true;
    }
    return false;
}

}  // namespace

void CommandMenu::open(const Character& hero, bool afterDuel, bool enemyInReach) {
    // One button for each corner. After a duel the attack is refused without a reason; Stay is the
    // one command that is open in every case.
    const struct {
        Command command;
        std::string_view picture;
        Vec2 offset;
        bool enabled;
        std::string_view refusal = {};
    } rows[] = {
        {Command::Attack,
         "Image/UI/battle_cmd_atk.png",
         {spread, spread},
         !afterDuel && enemyInReach,
         afterDuel ? "" : "隣に攻撃できる敵がいません"},
        {Command::Skill, "Image/UI/battle_cmd_skill.png", {-spread, spread}, !afterDuel && hero.getEnableMapSkill()},
        {Command::Cancel, cancelPicture, {-spread, -spread}, !hero.mapSkillUsed},
        {Command::Stay,
         hero.getTurnRecover() ? "Image/UI/battle_cmd_recover.png" : "Image/UI/battle_cmd_stay.png",
         {spread, -spread},
         true},
    };
    close();
    for (const auto& row : rows) {
        Sprite* button = Util::addPicture(*this, row.picture, centerOf(hero.tacticsPos), CommandOrder);
        button->setColor(row.enabled ? white : greyedOut);
        button->setOpacity(coversUnit(hero.tacticsPos, row.offset) ? overUnitOpacity : usualOpacity);
        button->setScale(0.1f);
        // Starting at -180 degrees, the turn by 180 leaves the button upright when it arrives.
        button->setRotation(-180);
        button->run(together(scaleTo(flight, 1), moveBy(flight, row.offset), rotateBy(flight, 180)));
        entries_.push_back({row.command, button, 1, row.enabled, row.refusal});
    }
}

// Takes the largest squared distance from the target. For a hero on (5, 5) and a target on (6, 5),
// the cells (4, 4) and (4, 6) both score 5, and (4, 4) wins because it is tried earlier.
Cell CommandMenu::cancelCell(Cell hero, Cell target) {
    const Board board = currentBoard();
    // The ring's own cancel flies to the lower left, so that side comes first among cells as far from the target.
    std::optional<Cell> best;
    // Below any squared distance, so the first cell that qualifies is taken.
    int bestDistance = -1;
    for (const Cell beside :
         {Cell{-1, -1}, Cell{-1, 0}, Cell{0, -1}, Cell{-1, 1}, Cell{1, -1}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}}) {
        const Cell cell = hero + beside;
        if (!cell.onGrid() || board.getTacticsCharacterData(cell)) continue;
        const int dx = cell.x - target.x, dy = cell.y - target.y;
        if (const int away = dx * dx + dy * dy; away > bestDistance) best = cell, bestDistance = away;
    }
    return best.value_or(hero);
}

void CommandMenu::offerCancel(Cell hero, Cell target) {
    constexpr float scale = 0.6f;
    close();
    Sprite* button = Util::addPicture(*this, cancelPicture, centerOf(cancelCell(hero, target)), CommandOrder);
    button->setScale(scale);
    button->setOpacity(160);
    // This button does not fly, so it answers touches at once.
    entries_.push_back({Command::Cancel, button, scale, true});
}

void CommandMenu::close() {
    // The entries point at the child nodes, so both must go together.
    entries_.clear();
    removeAllChildren();
}

std::optional<Command> CommandMenu::commandAt(Vec2 scenePoint) const {
    for (const Entry& entry : entries_) {
        if (entry.enabled && !entry.button->hasActions() && entry.button->covers(scenePoint)) return entry.command;
    }
    return std::nullopt;
}

std::string_view CommandMenu::refusalAt(Vec2 scenePoint) const {
    for (const Entry& entry : entries_) {
        if (!entry.enabled && !entry.button->hasActions() && entry.button->covers(scenePoint)) return entry.refusal;
    }
    return {};
}

void CommandMenu::press(Vec2 scenePoint) const {
    for (const Entry& entry : entries_) {
        // Computed from the resting scale, so repeated presses do not add up: the small Cancel
        // goes from 0.6 to 0.72.
        if (entry.button->covers(scenePoint)) entry.button->setScale(entry.scale * pressedScale);
    }
}

void CommandMenu::release() const {
    for (const Entry& entry : entries_) {
        // A flying button is left to its own scaling action.
        if (!entry.button->hasActions()) entry.button->setScale(entry.scale);
    }
}
