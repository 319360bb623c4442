/*
 * Holds the battle poses as plain tables and computes the walking ones. A pose joins a stance,
 * which sets hip, lean and ankles from the ground, to hands measured from the chest, so the same
 * hand can serve several stances. A cell's place in its vector is its number, so inserting,
 * removing or reordering entries renumbers the cells after them. Rig turns these few points into
 * joints and layers, and fields left out of an entry take the defaults of Pose: fierce, no trail,
 * weapon in hand, seen from the side.
 */
#include "figures/Poses.h"

#include <cstdlib>

namespace bake::figures {
namespace {

using enum Mood;
using enum Hold;
using enum Striker;

// The order is hip, lean, near ankle, far ankle, and up is negative. An ankle at -4 puts the sole
// on the ground, since the shoe reaches 3.8 below it.
constexpr Stance upright{{0, -33.5}, 0, {-6, -4}, {6, -4}};
// The second idle cell: the hip sinks by 1.2 while both ankles stay as in upright, so the figure
// breathes without its feet sliding.
constexpr Stance settled{{0, -32.3}, 2, {-6, -4}, {6, -4}};
constexpr Stance ready{{-1, -32.5}, 2, {-12, -4}, {9, -4}};
// Goes with ready in the same way: equal ankles, a hip 1.5 lower and a little more lean.
constexpr Stance breathing{{-1, -31}, 4, {-12, -4}, {9, -4}};
constexpr Stance planted{{0, -28}, 0, {-19, -4}, {15, -4}};
constexpr Stance crouched{{-7, -22}, 22, {-22, -4}, {10, -4}};
constexpr Stance reared{{-4, -31}, -12, {-15, -4}, {12, -4}};
constexpr Stance stepping{{0, -29}, 9, {-18, -4}, {14, -4}};
constexpr Stance lunging{{0, -24}, 18, {-25, -4}, {16, -4}};
constexpr Stance low{{-2, -19}, 33, {-30, -4}, {14, -4}};
constexpr Stance rising{{2, -36}, -9, {-10, -8}, {8, -5}};
constexpr Stance airborne{{0, -41}, -5, {-11, -14}, {6, -27}};
constexpr Stance soaring{{0, -42}, -8, {-9, -14}, {5, -30}};
constexpr Stance diving{{-10, -36}, 52, {-39, -48}, {-27, -30}};
constexpr Stance dashing{{-4, -26}, 36, {-31, -12}, {11, -4}};
// The near ankle lies far behind the low hip, which brings the bent near knee down to about 4
// above the ground. At -7 that ankle also counts as lifted, so its shoe tilts with the shin.
constexpr Stance kneeling{{-4, -18.5}, 0, {-26, -7}, {14, -4}};
/// Curled up round the middle of the cell, about which the game spins the picture.
constexpr Stance tucked{{-19, -55}, 68, {-13, -40}, {-8, -40}};

// Leaves Pose::far empty, so Rig sets the far hand on the weapon's second grip, found from the
// near hand's place and aim.
constexpr auto bothHands = std::nullopt;
// Offsets are added to the chest without being turned by the lean: 15 ahead and 5 below, whichever
// stance it is used with.
constexpr Hand guard{{15, 5}};
constexpr Hand hanging{{11, 19}};
constexpr Hand flungBack{{-21, 11}};
constexpr Hand outstretched{.at = {29, -2}, .open = true};

// The lean of 68 is past the 60 at which Rig turns the head further than the trunk, which tucks it
// in.
constexpr Pose curledUp{tucked, {{0, 18}, 165}, Hand{{6, 17}, 150}, Serene};
/// Fills a cell that no skill shows.
constexpr Pose spare{upright, {{-10, 19}}, hanging, Calm, {}, Nothing};

}  // namespace

// Counting from 0, the two spare cells hold places 7 and 8, so that the airborne pose stays number
// 9. A positive sweep belongs to a blow that came round clockwise, such as the downward cuts at 4
// to 6; the rising cuts at 11 and 15 have a negative one.
std::vector<Pose> swordPoses() {
    return {
        {ready, {{4, 16}, -28}, Hand{{15, 12}}, Calm},
        {breathing, {{4, 16}, -25}, Hand{{15, 12.5}}, Calm},
        {crouched, {{-21, 7}, -165}, guard},
        {reared, {{-19, -17}, -125}, Hand{{20, 3}}},
        {stepping, {{20, -3}, -52}, flungBack, Shouting, {75}},
        {lunging, {{22, 5}, 6}, flungBack, Shouting, {115}},
        {low, {{11, 16}, 32}, flungBack, Fierce, {55}},
        spare,
        spare,
        {airborne, {{23, -12}, -76}, flungBack, Shouting},
        {soaring, {{23, -14}, -82}, Hand{{-17, 11}}, Shouting},
        {stepping, {{24, 2}, -14}, flungBack, Shouting, {-65}},
        {ready, {{-15, 14}, 140}, Hand{.at = {26, 1}, .open = true}},
        {stepping, {{-16, 13}, 146}, outstretched, Shouting},
        {crouched, {{-4, 19}, 25}, guard},
        {rising, {{24, -11}, -68}, flungBack, Shouting, {-110}},
        {low, {{22, 3}, -4}, flungBack, Shouting, {150, 0.3}},
        {lunging, {{-17, 12}, 156}, guard},
        {ready, {{-15, 16}, 142}, hanging, Serene},
    };
}

// The near leg does the kicking, so most stances are written out here with the near ankle raised.
// Naming Foot as the striker means spelling out the roundness of 1 before it. In cell 6 the ankle
// is 28 ahead of the hip and 8 above it, at about -16 degrees; a sweep of -110 starts the trail at
// 94, almost straight below the hip.
std::vector<Pose> kickPoses() {
    constexpr Hand balance{{22, 0}};
    constexpr Hand fist{{3, 10}};
    constexpr Hand back{{-26, 11}};
    return {
        {ready, fist, Hand{{19, 4}}, Calm},
        {breathing, {{3, 11}}, Hand{{19, 5}}, Calm},
        {crouched, {{-15, 12}}, guard},
        {{{0, -37}, 4, {9, -24}, {-3, -7}}, back, Hand{{19, -2}}},
        {{{2, -32}, 20, {-25, -32}, {8, -4}}, {{12, 9}}, balance},
        {{{5, -32}, -2, {10, -12}, {3, -4}}, {{-17, 12}}, balance, Shouting, {-70, 1, Foot}},
        {{{7, -34}, -24, {35, -42}, {3, -4}}, back, balance, Shouting, {-110, 1, Foot}},
        {{{6, -34}, -28, {27, -54}, {3, -4}}, back, Hand{{17, 8}}, Fierce, {-45, 1, Foot}},
        {{{4, -44}, -30, {31, -30}, {-1, -26}}, {{-24, 0}}, Hand{{20, -7}}, Shouting, {105, 1, Foot}},
        {{{0, -25}, -4, {24, -10}, {-6, -4}}, back, guard},
        {{{3, -34}, -22, {31, -44}, {0, -4}}, back, guard, Shouting, {-75, 1, Foot}},
        {{{6, -37}, -42, {15, -70}, {3, -7}}, {{-19, 15}}, Hand{{10, 18}}, Shouting, {-125, 1, Foot}},
        curledUp,
        {{{1, -33}, -8, {11, -24}, {-1, -4}}, {{-12, 10}}, guard},
        {{{6, -33}, -18, {37, -33}, {0, -4}}, back, guard, Shouting, {-50, 1, Foot}},
    };
}

std::vector<Pose> katanaPoses() {
    // In the ready stance this comes out about 5 units from the point on the belt where Rig hangs
    // the scabbard.
    constexpr Hand onScabbard{{5, 18}};
    // While the hold is Sheathed the blade is drawn at the belt, so those near hands need no aim.
    // The cut in cell 4 follows from the aims: from 170 in cell 3 round to -2 is about -170, and
    // the roundness of 0.3 flattens it into a level sweep.
    return {
        {ready, {{9, 13}}, onScabbard, Calm, {}, Sheathed},
        {breathing, {{9, 13.5}}, onScabbard, Calm, {}, Sheathed},
        {crouched, {{8, 14}}, Hand{{0, 17}}, Fierce, {}, Sheathed},
        {lunging, {{20, 9}, 170}, Hand{{-3, 17}}},
        {lunging, {{23, 3}, -2}, flungBack, Shouting, {-170, 0.3}},
        {stepping, {{23, -2}, -30}, flungBack, Fierce, {-45}},
        {ready, {{20, 11}, 163}, onScabbard, Serene},
        {upright, {{11, 14}}, onScabbard, Serene, {}, Sheathed},
        {diving, {{15, 16}, 36}, bothHands, Shouting, {70}},
        {reared, {{-18, -17}, -130}, Hand{{19, 2}}},
        {stepping, {{21, 1}, -24}, bothHands, Shouting, {95}},
        {low, {{13, 15}, 28}, bothHands, Fierce, {85}},
    };
}

std::vector<Pose> staffPoses() {
    // The idle pair keeps the hands' offset and changes the aim by 2 degrees, so the staff's tip
    // sways a little while the body sinks. Poses with a far hand of their own hold the staff in
    // the near hand alone.
    return {
        {upright, {{15, 14}, -56}, bothHands, Calm},
        {settled, {{15, 14}, -54}, bothHands, Calm},
        {ready, {{-21, 0}, -135}, guard, Serene},
        {reared, {{-20, -16}, -100}, Hand{{18, 4}}, Calm},
        {stepping, {{21, 2}, -16}, bothHands, Shouting, {100}},
        {lunging, {{15, 14}, 28}, bothHands, Serene, {50}},
        {stepping, {{22, 4}, -40}, flungBack, Calm},
    };
}

std::vector<Pose> spearPoses() {
    // With both hands on the shaft, changing the near hand or its aim moves the far hand too. The
    // roundness of 0.18 in cell 7 squashes the trail to less than a fifth of its height.
    return {
        {ready, {{-4, 17}, -24}, bothHands, Calm},
        {breathing, {{-4, 17}, -22}, bothHands, Calm},
        {crouched, {{-17, 12}, -6}, bothHands},
        {stepping, {{3, 9}, -38}, bothHands},
        {stepping, {{7, 9}, -12}, bothHands, Shouting, {65}},
        {lunging, {{9, 11}, 12}, bothHands, Shouting, {85}},
        {reared, {{-15, 12}, -14}, bothHands},
        {lunging, {{12, 6}, -3}, bothHands, Shouting, {-120, 0.18}},
        {low, {{11, 8}, 0}, bothHands},
        {crouched, {{-7, 11}, 26}, bothHands},
        {stepping, {{6, 11}, -10}, bothHands, Shouting, {-50}},
        {rising, {{15, 5}, -56}, bothHands, Shouting, {-85}},
        {airborne, {{21, 8}, -66}, flungBack},
        {ready, {{-21, 8}, -92}, Hand{.at = {27, -11}, .open = true}, Shouting},
        {low, {{1, 7}, 30}, bothHands, Shouting, {65}},
    };
}

std::vector<Pose> knifePoses() {
    // Both hands carry an aim, as each may hold a blade. Trails that name FarHand start from the
    // far hand's place and aim, so those entries must give one. Spares at 12 to 14 keep the last
    // pose at 15.
    return {
        {ready, {{-13, 15}, 130}, Hand{{19, 7}, -42}, Calm},
        {breathing, {{-13, 15}, 134}, Hand{{19, 8}, -38}, Calm},
        {crouched, {{-22, -3}, -130}, Hand{{14, 9}, 20}},
        {lunging, {{25, 3}, -5}, Hand{{-16, 10}, 160}, Shouting, {110}},
        {low, {{10, 18}, 55}, Hand{{-16, 3}, -170}, Fierce, {70}},
        {lunging, {{-17, 12}, 150}, Hand{{28, 3}, -10}, Shouting, {-80, 1, FarHand}},
        {rising, {{-19, 12}, 145}, Hand{{24, -13}, -65}, Fierce, {-85, 1, FarHand}},
        {stepping, {{-16, 13}, 140}, Hand{{29, -2}, 95}, Shouting},
        curledUp,
        {low, {{-27, 2}, -172}, Hand{{27, 7}, 12}, Serene},
        {dashing, {{14, 12}, -42}, Hand{{24, 12}, -118}},
        {stepping, {{-17, 11}, 148}, Hand{{28, -4}, 88}},
        spare,
        spare,
        spare,
        {low, {{27, 4}, 0}, Hand{{-22, 0}, -170}, Shouting, {-160, 0.3}},
    };
}

/// She shoots from one knee, which brings the arrow down to where her skills light it.
std::vector<Pose> bowPoses() {
    constexpr Hand aiming{{31, 4}};
    constexpr Hand bowAside{{-20, 6}, 170};
    constexpr Hand swung{{-19, 10}};
    // The far hand carries the bow and the near hand draws the string. Under Arrow, Rig points the
    // arrow from the near hand to the far one, so their offsets must agree with the bow's aim: in
    // cell 3 the line from {9, 9} to {21, 12} slopes down 14 degrees, which is the aim given. In
    // cells 4 to 6 both hands are at height 4, for a level shot, and the near one moves back from
    // 15 to -2.
    return {
        {ready, {{-10, 18}}, Hand{{20, 15}, 42}, Calm},
        {breathing, {{-10, 18}}, Hand{{20, 15}, 45}, Calm},
        {breathing, {{-19, -7}}, Hand{{20, 11}, 20}},
        {crouched, {{9, 9}}, Hand{{21, 12}, 14}, Fierce, {}, Arrow},
        {kneeling, {{15, 4}}, Hand{{28, 4}}, Fierce, {}, Arrow},
        {kneeling, {{7, 4}}, aiming, Fierce, {}, Arrow},
        {kneeling, {{-2, 4}}, aiming, Fierce, {}, Arrow},
        {kneeling, {{-15, 1}}, Hand{{32, 4}, 4}, Shouting},
        {kneeling, {{-27, 1}}, Hand{{31, 4}, 9}},
        {crouched, {{-12, 15}}, Hand{{16, 11}, 35}, Calm},
        {reared, {{2, 11}}, Hand{{18, 10}, 20}},
        {{{0, -33}, -6, {3, -16}, {0, -4}}, swung, Hand{{18, 6}, 5}},
        {{{1, -34}, -10, {11, -25}, {0, -4}}, {{22, -10}}, bowAside},
        {{{6, -33}, -20, {37, -34}, {1, -4}}, {{6, 10}}, bowAside, Shouting, {-75, 1, Foot}},
        {{{2, -33}, -8, {8, -21}, {0, -4}}, {{5, 10}}, bowAside},
        {{{7, -35}, -32, {27, -61}, {3, -5}}, {{-4, 14}}, bowAside, Shouting, {-115, 1, Foot}},
    };
}

std::vector<Pose> axePoses() {
    constexpr Hand chin{{5, 6}};
    // Nothing hides the axe for the cells fought with bare hands; the empty trail before it is
    // there to reach the hold field. Such hands need no aim. The spare keeps place 13.
    return {
        {ready, {{-15, 8}, -122}, Hand{{15, 15}}, Calm},
        {breathing, {{-15, 8.5}, -125}, Hand{{15, 15}}, Calm},
        {reared, {{-19, -15}, -135}, Hand{{19, 4}}},
        {stepping, {{17, -1}, -58}, bothHands, Shouting, {65}},
        {lunging, {{16, 6}, -10}, bothHands, Shouting, {100}},
        {low, {{11, 11}, 14}, bothHands, Shouting, {115}},
        {low, {{6, 14}, 11}, bothHands},
        {planted, {{-20, 12}, -150}, Hand{{21, 10}}, Shouting},
        {reared, {{-25, -3}, -150}, Hand{{22, 6}}, Shouting},
        {breathing, chin, Hand{{20, 0}}, Fierce, {}, Nothing},
        {lunging, {{-2, 9}}, Hand{{32, 1}}, Shouting, {}, Nothing},
        {stepping, {{-10, 9}}, Hand{{18, 3}}, Fierce, {}, Nothing},
        {lunging, {{31, 3}}, Hand{{6, 10}}, Shouting, {}, Nothing},
        spare,
        {crouched, {{-18, 9}, -165}, Hand{.at = {25, 3}, .open = true}},
        {rising, {{23, -7}, -66}, flungBack, Shouting, {-105}},
        {dashing, {{-20, 7}, -178}, Hand{{15, 10}}},
        {crouched, {{-14, 14}, 172}, guard},
        {stepping, {{18, 10}, 14}, flungBack, Shouting, {-60}},
        {upright, {{-12, 19}}, Hand{.at = {25, -17}, .open = true}, Calm, {}, Nothing},
        {reared, {{-10, 5}, -158}, bothHands},
        {lunging, {{17, 5}, -6}, bothHands, Shouting, {175, 0.45}},
        {low, {{-12, 12}, 176}, bothHands, Fierce, {110, 0.45}},
        {dashing, {{-3, 14}}, Hand{{12, 10}}, Shouting, {}, Nothing},
    };
}

Pose walkingPose(View view, int stride) {
    const double step = stride;
    // The hip drops from 34 to 32 above the ground when the feet are apart, so the walk bobs.
    const Point hip{0, -34.0 + 2 * std::abs(stride)};
    if (view == View::Side) {
        // Legs and arms swing against each other: at stride 1 the near ankle is at 10 and the far
        // one at -10, while the near hand is at -16 and the far one at 17.
        const Stance stance{hip, 7, {-3 + 13 * step, -4}, {3 - 13 * step, -4}};
        return {stance, {{-5 - 11 * step, 19}}, Hand{{6 + 11 * step, 19}}, Calm, {}, Nothing};
    }
    // Seen from the front or back a stride has no width, so one foot is lifted by 7 instead, the
    // near one at stride 1, and the hand on the other side rises by 4.
    const Stance stance{hip, 0, {-6, stride > 0 ? -11.0 : -4.0}, {6, stride < 0 ? -11.0 : -4.0}};
    return {stance, {{-16, 18 + 4 * step}}, Hand{{16, 18 - 4 * step}}, Calm, {}, Nothing, view};
}

}  // namespace bake::figures
