#pragma once

inline constexpr int gridSize = 20;

/// A place on the battle grid; y grows upwards.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr bool onGrid() const { return x >= 0 && x < gridSize && y >= 0 && y < gridSize; }
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Cell, Cell) = default;
};

/// The number of steps between two cells.
constexpr int distance(Cell a, Cell b) {
    return (a.x < b.x ? b.x - a.x : a.x - b.x) + (a.y < b.y ? b.y - a.y : a.y - b.y);
}
