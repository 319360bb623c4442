/*
 * Holds the battlefields as text drawings and copies the one for an area into the battle's grid,
 * together with the deploy zone and the start cells. variantOf gives the number that selects among
 * the school's three set-ups, and MapGenerate takes it as an argument, so the choice is made apart
 * from the copying. Coordinates are {x, y} with y growing upwards, whereas the drawings are read
 * from the top row down.
 */
#include "battle/BattleMapGenerate.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace BattleMapGenerate {
namespace {

constexpr int floorCell = 0;
constexpr int wallCell = 1;

// One battlefield. Start cells are given in grid coordinates and not relative to the drawing, so
// shifting topRow means shifting them and the zone as well.
struct Layout {
    /// From the top down: '.' is floor, '#' wall and a digit an obstacle. The rows above and below are all wall.
    std::span<const std::string_view> rows;
    // The y of the first row; each further row lies one lower. Ten rows from 14 reach down to 5,
    // and the count must not take y below 0.
    int topRow;
    // Two opposite corners, lowest x and y first. The rectangle may take in walls and obstacles:
    // the park's starts at y 3, one below its last drawn row.
    CellZone zone;
    // Copied in this order into the battle's start cells. A shorter list would still compile and
    // fill up with default cells, so a new layout has to name them all.
    Cell party[partySize];
    Cell enemies[maxEnemies];
};

// clang-format off
constexpr std::string_view schoolRows[] = {
    "######........######",  // 14
    "#####..........#####",  // 13
    "#####..........#####",  // 12
    "#####..........#####",  // 11
    "######...88...######",  // 10
    "######...88...######",  // 9
    "#####..........#####",  // 8
    "#####..........#####",  // 7
    "#####..........#####",  // 6
    "######........######",  // 5
};
constexpr Layout MapNumber_school{
    .rows = schoolRows,
    .topRow = 14,
    .zone = {{7, 6}, {12, 8}},
    .party = {{9, 7}, {10, 7}, {8, 6}, {11, 6}, {8, 8}, {11, 8}, {7, 7}, {12, 7}},
    .enemies = {{8, 10}, {11, 10}, {9, 11}, {10, 11}, {7, 11}, {12, 11}, {6, 10}, {10, 12},
                {8, 12}, {13, 10}, {7, 12}, {12, 12}, {6, 12}, {13, 12}, {9, 13}},
};

// The same room as above with the party in the middle: seven enemies start below it at y 5 and 6,
// eight above it at y 13 and 14.
constexpr Layout MapNumber_school2{
    .rows = schoolRows,
    .topRow = 14,
    .zone = {{6, 8}, {13, 11}},
    .party = {{8, 9}, {11, 9}, {7, 8}, {12, 8}, {7, 11}, {12, 11}, {8, 10}, {11, 10}},
    .enemies = {{8, 5}, {11, 5}, {9, 6}, {10, 6}, {7, 6}, {12, 6}, {6, 5}, {10, 13},
                {8, 13}, {13, 14}, {7, 13}, {12, 13}, {6, 13}, {13, 13}, {9, 14}},
};

// Obstacles fill x 9 and 10 in every row but y 10, which is the one row of open floor from side to
// side.
constexpr std::string_view school3Rows[] = {
    "######...88...######",  // 14
    "#####....88....#####",  // 13
    "#####....88....#####",  // 12
    "#####....88....#####",  // 11
    "######........######",  // 10
    "######...88...######",  // 9
    "#####....88....#####",  // 8
    "#####....88....#####",  // 7
    "#####....88....#####",  // 6
    "######...88...######",  // 5
};
// The party starts split by the obstacles, four heroes at x 6 to 8 and four at x 11 to 13.
constexpr Layout MapNumber_school3{
    .rows = school3Rows,
    .topRow = 14,
    .zone = {{6, 6}, {13, 7}},
    .party = {{7, 7}, {12, 7}, {8, 6}, {11, 6}, {8, 7}, {11, 7}, {6, 7}, {13, 7}},
    .enemies = {{8, 11}, {11, 11}, {8, 12}, {11, 12}, {7, 12}, {12, 12}, {6, 11}, {11, 13},
                {8, 13}, {13, 11}, {7, 13}, {12, 13}, {6, 13}, {12, 11}, {7, 11}},
};

constexpr std::string_view parkRows[] = {
    "#########..#########",  // 15
    "########....########",  // 14
    "#######......#######",  // 13
    "######........######",  // 12
    "#####....33....#####",  // 11
    "####............####",  // 10
    "####...22..22...####",  // 9
    "#####..........#####",  // 8
    "######...33...######",  // 7
    "#######......#######",  // 6
    "########....########",  // 5
    "#########..#########",  // 4
};
constexpr Layout MapNumber_park{
    .rows = parkRows,
    .topRow = 15,
    .zone = {{6, 3}, {14, 7}},
    .party = {{8, 6}, {9, 6}, {10, 6}, {11, 6}, {9, 5}, {10, 5}, {7, 7}, {12, 7}},
    .enemies = {{5, 9}, {6, 9}, {13, 9}, {14, 9}, {8, 10}, {11, 10}, {7, 11}, {12, 11},
                {7, 10}, {10, 12}, {9, 12}, {12, 10}, {8, 11}, {11, 11}, {10, 12}},
};

// The street is four cells wide and narrows to two, x 10 and 11, at y 11 and y 8.
constexpr std::string_view shopmallRows[] = {
    "#########....#######",  // 16
    "#########....#######",  // 15
    "#########....#######",  // 14
    "#########....#######",  // 13
    "#########....#######",  // 12
    "##########..########",  // 11
    "#########....#######",  // 10
    "#########....#######",  // 9
    "##########..########",  // 8
    "#########....#######",  // 7
    "#########....#######",  // 6
    "#########....#######",  // 5
    "#########....#######",  // 4
    "#########....#######",  // 3
};
// The enemies stand two abreast at x 10 and 11 from y 16 down to 10, with the last one at {10, 9}.
constexpr Layout MapNumber_shopmall{
    .rows = shopmallRows,
    .topRow = 16,
    .zone = {{8, 3}, {13, 7}},
    .party = {{9, 6}, {12, 6}, {9, 5}, {10, 5}, {11, 5}, {12, 5}, {9, 4}, {12, 4}},
    .enemies = {{10, 16}, {11, 16}, {10, 15}, {11, 15}, {10, 14}, {11, 14}, {10, 13}, {11, 13},
                {10, 12}, {11, 12}, {10, 11}, {11, 11}, {10, 10}, {11, 10}, {10, 9}},
};

// At y 10 and 11 the walls leave three passages: x 6, x 8 to 10 and x 12. An enemy starts in each
// of them, at y 11.
constexpr std::string_view stationRows[] = {
    "#####.........######",  // 14
    "#####.........######",  // 13
    "#####.........######",  // 12
    "######.#...#.#######",  // 11
    "######.#...#.#######",  // 10
    "#####.........######",  // 9
    "#####.........######",  // 8
    "#####.........######",  // 7
    "#####.........######",  // 6
    "#####.........######",  // 5
};
constexpr Layout MapNumber_station{
    .rows = stationRows,
    .topRow = 14,
    .zone = {{6, 4}, {12, 7}},
    .party = {{6, 7}, {7, 6}, {12, 7}, {11, 6}, {12, 5}, {6, 5}, {8, 6}, {10, 6}},
    .enemies = {{9, 12}, {6, 11}, {9, 13}, {6, 12}, {12, 11}, {8, 14}, {10, 14}, {12, 13},
                {8, 13}, {10, 13}, {6, 13}, {12, 12}, {5, 13}, {13, 13}, {9, 11}},
};

constexpr std::string_view libraryRows[] = {
    "#######.......######",  // 13
    "######.........#####",  // 12
    "######.........#####",  // 11
    "######..2...2..#####",  // 10
    "######..2...2..#####",  // 9
    "######..2...2..#####",  // 8
    "######.........#####",  // 7
    "######.........#####",  // 6
    "#######.......######",  // 5
};
constexpr Layout MapNumber_library{
    .rows = libraryRows,
    .topRow = 13,
    .zone = {{5, 4}, {15, 7}},
    .party = {{7, 7}, {9, 6}, {11, 6}, {13, 7}, {7, 5}, {8, 6}, {12, 6}, {13, 5}},
    .enemies = {{8, 11}, {9, 11}, {10, 11}, {11, 11}, {12, 11}, {8, 12}, {9, 12}, {10, 12},
                {11, 12}, {12, 12}, {7, 11}, {13, 11}, {7, 12}, {13, 12}, {10, 13}},
};

// The pillars are drawn with '#', so they count as wall and isObstacle is false for them, unlike
// the digits on other maps.
constexpr std::string_view suburbsRows[] = {
    "##########.#########",  // 15
    "########.....#######",  // 14
    "#######.......######",  // 13
    "######.........#####",  // 12
    "######...#.#...#####",  // 11
    "#####...##.##...####",  // 10
    "######.........#####",  // 9
    "#####...##.##...####",  // 8
    "######...#.#...#####",  // 7
    "######.........#####",  // 6
    "#######.......######",  // 5
    "########.....#######",  // 4
    "##########.#########",  // 3
};
constexpr Layout MapNumber_suburbs{
    .rows = suburbsRows,
    .topRow = 15,
    .zone = {{7, 4}, {13, 6}},
    .party = {{10, 5}, {9, 4}, {11, 4}, {8, 5}, {12, 5}, {7, 6}, {13, 6}, {10, 4}},
    .enemies = {{7, 8}, {13, 8}, {7, 10}, {13, 10}, {8, 11}, {12, 11}, {6, 11}, {6, 9},
                {14, 11}, {14, 9}, {8, 9}, {12, 9}, {10, 12}, {10, 10}, {10, 8}},
};

constexpr std::string_view beachRows[] = {
    "#####.......########",  // 15
    "####.........#######",  // 14
    "#####.........######",  // 13
    "######.........#####",  // 12
    "######.........#####",  // 11
    "######......3..#####",  // 10
    "######...33....#####",  // 9
    "#######..3......####",  // 8
    "#######.........####",  // 7
    "########.........###",  // 6
    "########.........###",  // 5
    "##########........##",  // 4
};
// The floor shifts to the right towards the bottom, so the party starts as far out as x 15 and the
// enemies reach back to x 6.
constexpr Layout MapNumber_beach{
    .rows = beachRows,
    .topRow = 15,
    .zone = {{8, 3}, {17, 6}},
    .party = {{9, 6}, {11, 6}, {13, 6}, {15, 6}, {8, 5}, {10, 5}, {12, 5}, {14, 5}},
    .enemies = {{10, 10}, {9, 10}, {11, 10}, {8, 11}, {12, 11}, {7, 10}, {13, 10}, {6, 9},
                {14, 9}, {10, 11}, {9, 12}, {11, 12}, {10, 13}, {8, 9}, {12, 9}},
};

constexpr std::string_view anotherRows[] = {
    "#########.....######",  // 13
    "#########.....######",  // 12
    "#########.....######",  // 11
    "#########.....######",  // 10
    "#########.....######",  // 9
    "#########.....######",  // 8
    "#########.....######",  // 7
};
// Of the zone's rows y 5 to 8 only 7 and 8 are floor. Row 9 lies empty between the party and the
// nearest enemies.
constexpr Layout MapNumber_another{
    .rows = anotherRows,
    .topRow = 13,
    .zone = {{8, 5}, {13, 8}},
    .party = {{10, 8}, {11, 8}, {12, 8}, {9, 7}, {10, 7}, {11, 7}, {12, 7}, {13, 7}},
    .enemies = {{11, 13}, {9, 12}, {10, 12}, {11, 12}, {12, 12}, {13, 12}, {9, 11}, {10, 11},
                {11, 11}, {12, 11}, {13, 11}, {9, 10}, {10, 10}, {12, 10}, {13, 10}},
};
// clang-format on

const Layout& layoutOf(Area area, int variant) {
    // The variant matters for the school alone, and a value other than 1 or 2 gives its basic
    // layout. An area without a case of its own gets that layout too.
    switch (area) {
    case Area::School: return variant == 1 ? MapNumber_school3 : variant == 2 ? MapNumber_school2 : MapNumber_school;
    case Area::Park: return MapNumber_park;
    case Area::ShoppingStreet: return MapNumber_shopmall;
    case Area::Station: return MapNumber_station;
    case Area::Library: return MapNumber_library;
    case Area::Forest: return MapNumber_suburbs;
    case Area::Beach: return MapNumber_beach;
    case Area::Heaven: return MapNumber_another;
    default: return MapNumber_school;
    }
}

int terrainOf(char sign) {
    // A digit stands for its own value, so '8' becomes 8. Obstacles need 2 to 9, since '0' and '1'
    // would turn into floor and wall.
    return sign == '.' ? floorCell : sign == '#' ? wallCell : sign - '0';
}

}  // namespace

// Chooses the school's set-up, 0 being the basic one. From the first clear on, nights 6 to 9
// alternate between the other two, and the parity of playId says which comes first: an even id
// gives 1, 2, 1, 2 and an odd one 2, 1, 2, 1.
int variantOf(int clearCount, int halfDay, std::int64_t playId) {
    if (clearCount < 1) return 0;
    const int parity = static_cast<int>(playId & 1);
    if (halfDay == halfDayOfNight(6) || halfDay == halfDayOfNight(8)) return 1 + parity;
    if (halfDay == halfDayOfNight(7) || halfDay == halfDayOfNight(9)) return 2 - parity;
    return 0;
}

void MapGenerate(BattleInfo& battle, Area area, int variant) {
    const Layout& layout = layoutOf(area, variant);
    // The loop below writes the drawn rows only, so without this fill the rows above and below
    // would keep cells from an earlier battle.
    for (auto& column : battle.mapGrid) column.fill(wallCell);
    for (int y = layout.topRow; const std::string_view row : layout.rows) {
        // The grid is indexed by column first. Each row must be at least gridSize characters long,
        // because row[x] does not check its bounds.
        for (int x = 0; x < gridSize; ++x) battle.mapGrid[x][y] = terrainOf(row[x]);
        --y;
    }
    battle.deployZone = layout.zone;
    // Copies the whole list whatever the size of the party, so the target array must have room for
    // all partySize cells.
    std::ranges::copy(layout.party, battle.partyStartCells.begin());
    std::ranges::copy(layout.enemies, battle.enemyStartCells.begin());
}

bool isObstacle(int terrain) {
    // Whatever is neither floor nor wall counts, so a new digit in a drawing is an obstacle
    // without a change here.
    return terrain != floorCell && terrain != wallCell;
}

}  // namespace BattleMapGenerate
