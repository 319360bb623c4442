#pragma once

#include <array>
#include <vector>

#include "battle/Board.h"
#include "units/UnitTypes.h"

/// A walk as a decimal number: from the tens upwards each digit is a step, 1 down, 2 right, 3 left and 4 up.
/// So the smallest code is a shortest walk.
using PathCode = int;

struct Step {
    Cell offset;
    Facing facing;
};

std::vector<Step> stepsOf(PathCode path);

/// Where a unit can go from where it stood at the search. A walk passes through allies but not through opponents,
/// and goes at most two steps out of its way.
class MoveSearch {
public:
    // What a cell holds in the place of a path.
    static constexpr PathCode unreached = 0;
    static constexpr PathCode ownCell = 5;
    static constexpr PathCode ally = -1;
    static constexpr PathCode barrier = -99;  ///< An opponent or a blocked cell that a walk ran into,
    static constexpr PathCode target = 2;     ///< and the same in an attack search.

    /// Reaches nothing.
    MoveSearch() = default;
    static MoveSearch search_move(const Board& board, const Character& unit, int range);
    /// What the unit threatens: one step beyond its moves.
    static MoveSearch search_move_atk(const Board& board, const Character& unit);

    PathCode pathTo(Cell cell) const { return covers(cell) ? paths_[indexOf(cell)] : unreached; }
    bool canStopAt(Cell cell) const { return pathTo(cell) > 0; }
    /// The cells that a range display lights, row by row from the top, each from the left.
    std::vector<Cell> cells(const Board& board) const;

private:
    static constexpr int longestRange = 6;
    static constexpr int side = 2 * longestRange + 1;
    using Barriers = std::array<bool, side * side>;

    struct Walk {
        Cell end;
        int steps = 0;
        PathCode path = 0;
        int nextDigit = 10;
    };

    bool covers(Cell cell) const;
    int indexOf(Cell cell) const;
    std::vector<Cell> window() const;
    void search_pos(const Barriers& barriers, const Walk& walk);
    void dropUnsupportedCells();

    Cell origin_;
    int range_ = -1;
    std::array<PathCode, side * side> paths_{};
};
