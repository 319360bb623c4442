#include "catalog/EffectData.h"

#include "catalog/Rows.h"

using namespace engine;

namespace EffectData {
namespace {

struct Strip {
    int id;
    int frames;
    int left;
    int top;
    int width = 128;
    int height = 128;
};

constexpr Strip strips[] = {
    {1, 8, 0, 128},
    {2, 4, 0, 256},
    {3, 5, 0, 512},
    {4, 4, 0, 256},
    {5, 8, 640, 512},
    {6, 8, 0, 128},
    {7, 4, 0, 256},
    {8, 8, 0, 128},
    {9, 8, 1024, 128},
    {10, 8, 0, 1024},
    {11, 5, 0, 0},
    {12, 7, 640, 0},
    {13, 5, 512, 256},
    {14, 6, 1152, 384},
    {15, 7, 1152, 256},
    {16, 9, 0, 384},
    {17, 8, 0, 640},
    {18, 8, 1024, 640},
    {19, 8, 0, 768},
    {20, 4, 256, 768},
    {21, 4, 1024, 768},
    {22, 9, 0, 892},
    {23, 6, 1152, 892},
    {24, 12, 0, 1152},
    {25, 8, 0, 1280},
    {26, 5, 1024, 1280},
    {27, 8, 0, 1408},
    {28, 8, 1024, 1408},
    {29, 8, 0, 1536},
    {30, 8, 1024, 1536},
    {31, 8, 0, 1664},
    {32, 8, 1024, 1664},
    {33, 8, 1024, 1024},
    {34, 6, 0, 1792},
    {35, 10, 896, 1792},
    {36, 8, 0, 1920},
    {37, 2, 1152, 1152},
    {38, 8, 1024, 1920},
    {39, 3, 512, 1152},
    {43, 1, 1664, 64, 64, 64},
    {44, 1, 1664, 0, 64, 64},
    {45, 1, 1728, 0, 64, 64},
    {46, 1, 1728, 64, 64, 64},
    {47, 1, 1792, 0, 64, 64},
    {48, 1, 1920, 0},
    {49, 1, 1856, 0, 64, 64},
    {50, 4, 384, 0},
    {51, 8, 1024, 0},
    {52, 5, 0, 128},
    {53, 10, 640, 128},
    {54, 8, 0, 256},
    {55, 5, 1024, 256},
    {56, 7, 0, 384},
    {57, 8, 896, 384},
    {58, 6, 0, 512},
    {59, 6, 768, 512},
    {60, 7, 0, 640},
    {61, 7, 896, 640},
    {62, 7, 0, 768},
    {63, 7, 896, 768},
    {64, 7, 0, 896},
    {65, 9, 0, 1024},
    {66, 3, 896, 896},
    {67, 6, 1152, 1024},
    {68, 7, 0, 1152},
    {69, 11, 0, 1278},
    {70, 10, 0, 1406},
    {71, 10, 0, 1534},
    {72, 7, 1024, 1662},
    {73, 6, 1280, 1534},
    {74, 8, 0, 1662},
    {75, 10, 0, 1790},
    {76, 8, 896, 1152},
    {78, 1, 0, 1992, 48, 24},
    {79, 1, 0, 2016, 96, 24},
    {80, 1, 48, 1992, 72, 24},
    {81, 1, 216, 1992, 96, 24},
    {82, 1, 120, 1992, 96, 24},
    {83, 1, 96, 2016, 72, 24},
    {84, 1, 168, 2016, 48, 24},
    {85, 1, 216, 2016, 96, 24},
    {86, 1, 312, 1992, 48, 24},
    {87, 1, 312, 2016, 72, 24},
    {88, 1, 360, 1992, 48, 24},
    {90, 8, 0, 256, 256, 256},
    {91, 2, 0, 0, 448, 192},
    {92, 4, 1024, 0, 256, 256},
    {93, 1, 0, 512, 192, 240},
    {100, 15, 0, 0, 60, 60},
    {101, 8, 0, 60, 60, 60},
    {102, 10, 0, 120, 60, 60},
    {103, 8, 0, 180, 60, 60},
    {104, 10, 0, 240, 60, 60},
    {108, 8, 0, 300, 60, 60},
};

std::string_view sheetOf(int id) {
    if (id < 50) return "Image/BattleEffects.png";
    if (id < 90) return "Image/BattleEffects2.png";
    return id < 100 ? "Image/BattleEffects3.png" : "Image/MapEffects.png";
}

}  // namespace

int getEffectQty(int id) {
    return rowWithId(strips, id).frames;
}

std::vector<SpriteFrame> framesOf(int id) {
    const Strip& strip = rowWithId(strips, id);
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < strip.frames; ++i) {
        frames.push_back(frameOf(sheetOf(id), {strip.left + strip.width * i, strip.top, strip.width, strip.height}));
    }
    return frames;
}

Action getEffectAction(int id, float frameDelay, bool loop, bool removeWhenDone) {
    const Action once = animate(framesOf(id), frameDelay);
    if (loop) return repeatForever(once);
    return removeWhenDone ? sequence(once, removeSelf()) : once;
}

Action getFadeMoveAction(float duration, float dy) {
    return sequence(together(sineOut(moveBy(duration, {0, dy})), fadeOut(duration)), removeSelf());
}

}  // namespace EffectData
