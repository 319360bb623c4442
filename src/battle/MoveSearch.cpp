/*
 * Finds where a unit can go by walking depth first from its cell and keeping the smallest path
 * code for each cell. The codes lie in a fixed 13 by 13 array centred on the origin, in which
 * special values mark allies, barriers and the unit's own cell. An attack search is a move search
 * with one more step, thinned out afterwards.
 */
#include "battle/MoveSearch.h"

#include <algorithm>
#include <cstdlib>

#include "units/Character.h"

namespace {

/// In the order of their digits, from 1.
constexpr Step directions[] = {
    {{0, -1}, Facing::Down}, {{1, 0}, Facing::Right}, {{-1, 0}, Facing::Left}, {{0, 1}, Facing::Up}};
constexpr int longestDetour = 2;

int digitCount(PathCode path) {
    return path < 10 ? 1 : 1 + digitCount(path / 10);
}

}  // namespace

// Reads from the tens upwards: 420 gives a step right, then one up. The special values, negative
// ones included, give an empty list.
std::vector<Step> stepsOf(PathCode path) {
    std::vector<Step> steps;
    for (int rest = path / 10; rest > 0; rest /= 10) steps.push_back(directions[rest % 10 - 1]);
    return steps;
}

MoveSearch MoveSearch::search_move(const Board& board, const Character& unit, int range) {
    MoveSearch search;
    // A longer range would not fit the array. The search returned here still has range_ -1, so it
    // covers no cell.
    if (range < 0 || range > longestRange) return search;
    search.origin_ = unit.tacticsPos;
    search.range_ = range;

    Barriers barriers{};
    for (const Cell cell : search.window()) {
        const Character* occupant = board.getTacticsCharacterData(cell);
        barriers[search.indexOf(cell)] = !board.isFloor(cell) || (occupant && occupant->side != unit.side);
    }
    search.search_pos(barriers, {unit.tacticsPos});

    // Allies are marked after the walks, which pass through their cells. The unit is in this list
    // too, and a step out and back reaches its own cell, so ownCell has to be written last.
    for (const Character* friendly : living(unit.side == Side::Player ? board.party : board.enemies)) {
        if (search.pathTo(friendly->tacticsPos) != unreached)
            search.paths_[search.indexOf(friendly->tacticsPos)] = ally;
    }
    search.paths_[search.indexOf(unit.tacticsPos)] = ownCell;
    return search;
}

MoveSearch MoveSearch::search_move_atk(const Board& board, const Character& unit) {
    MoveSearch search = search_move(board, unit, unit.getMoveRange() + 1);
    search.dropUnsupportedCells();
    return search;
}

std::vector<Cell> MoveSearch::cells(const Board& board) const {
    std::vector<Cell> lit = window();
    std::erase_if(lit, [&](Cell cell) { return !board.isFloor(cell) || (!canStopAt(cell) && pathTo(cell) != ally); });
    return lit;
}

bool MoveSearch::covers(Cell cell) const {
    return std::abs(cell.x - origin_.x) <= range_ && std::abs(cell.y - origin_.y) <= range_;
}

// Meant for cells within longestRange of the origin, which pathTo ensures through covers. From
// origin (5, 5), cell (4, 7) gives 8 * 13 + 5 = 109.
int MoveSearch::indexOf(Cell cell) const {
    return (cell.y - origin_.y + longestRange) * side + cell.x - origin_.x + longestRange;
}

std::vector<Cell> MoveSearch::window() const {
    std::vector<Cell> square;
    for (int dy = range_; dy >= -range_; --dy) {
        for (int dx = -range_; dx <= range_; ++dx) square.push_back(origin_ + Cell{dx, dy});
    }
    return square;
}

void MoveSearch::search_pos(const Barriers& barriers, const Walk& walk) {
    if (walk.steps == range_) return;
    for (int digit = 1; digit <= std::ssize(directions); ++digit) {
        const Walk next{walk.end + directions[digit - 1].offset, walk.steps + 1, walk.path + digit * walk.nextDigit,
                        walk.nextDigit * 10};
        PathCode& best = paths_[indexOf(next.end)];
        if (barriers[indexOf(next.end)]) {
            // A barrier is marked but not entered, so no walk goes on from it.
            best = barrier;
        } else if (next.steps <= distance(origin_, next.end) + longestDetour) {
            if (best == unreached || next.path < best) best = next.path;
            search_pos(barriers, next);
        }
    }
}

// An outer cell is threatened only from a cell beside it on which the unit can stop. The pass works in place, so a
// barrier supports the cells that come after it but not those before.
void MoveSearch::dropUnsupportedCells() {
    for (const Cell cell : window()) {
        PathCode& path = paths_[indexOf(cell)];
        if (path == barrier) path = target;
        const auto supports = [&](const Step& step) { return canStopAt(cell + step.offset); };
        // A walk of n steps has n + 1 digits. With range_ 4, walks of three or four steps are
        // tested and shorter ones are kept.
        if (digitCount(path) >= range_ && std::ranges::none_of(directions, supports)) path = unreached;
    }
}
