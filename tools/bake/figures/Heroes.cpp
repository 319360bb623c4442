#include "figures/Heroes.h"

#include "figures/Poses.h"

namespace bake::figures {
namespace {

constexpr Color shirt = rgb(0xF7F7FC);
constexpr Color navy = rgb(0x4A5896);
constexpr Color loafer = rgb(0x6B4034);
constexpr Garment shortSleeve{shirt, 0.42, 1.4};
constexpr Garment trousers{navy, 0.98, 1};
constexpr Garment tights{rgb(0x453D60), 1, 0};

// clang-format off
constexpr Hero table[] = {
    {.folder = 1, .drawing = "sota", .poses = swordPoses, .weapon = {"sword", 37, -5}, .trail = rgb(0x8FE0FF),
     .eyes = "round", .mouth = "smile", .iris = rgb(0x2F9C8A),
     .sleeve = shortSleeve, .legwear = trousers, .shoes = rgb(0x4D8FD6)},
    {.folder = 2, .drawing = "kakeru", .poses = kickPoses, .trail = rgb(0xFF9A3C),
     .eyes = "round", .mouth = "grin", .iris = rgb(0xC9741F),
     .sleeve = {rgb(0xE0483A), 0.72, 1.2}, .legwear = trousers, .shoes = rgb(0xFFD65C), .height = 1.02},
    {.folder = 3, .drawing = "yona", .poses = katanaPoses, .weapon = {"katana", 38, -5, Carry::Scabbard},
     .trail = rgb(0xFFB3D4), .eyes = "round", .mouth = "smile", .iris = rgb(0xC8437C),
     .sleeve = shortSleeve, .legwear = tights, .skirt = navy, .shoes = loafer, .height = 0.97, .build = 0.92},
    {.folder = 4, .drawing = "kanae", .poses = staffPoses, .weapon = {"staff", 36, -6}, .trail = rgb(0xFFE9A0),
     .eyes = "round", .mouth = "smile", .iris = rgb(0xB04A84),
     .sleeve = shortSleeve, .legwear = tights, .skirt = rgb(0x6C4468), .shoes = loafer,
     .height = 0.9, .build = 0.9, .middle = 48},
    {.folder = 5, .drawing = "kokone", .poses = spearPoses, .weapon = {"spear", 54, 15}, .trail = rgb(0xFFE552),
     .eyes = "round", .mouth = "cat", .iris = rgb(0xD19A22),
     .sleeve = {rgb(0x7FBFA8), 0.92, 1.3}, .legwear = tights, .skirt = navy, .shoes = loafer, .build = 0.92},
    {.folder = 6, .drawing = "ren", .poses = knifePoses, .weapon = {"knife", 20, 0, Carry::Pair},
     .trail = rgb(0xB57CFF), .eyes = "sharp", .mouth = "flat", .iris = rgb(0xD03A55),
     .sleeve = {rgb(0x4B4468), 0.92, 1}, .legwear = {rgb(0x423E60), 0.98, 0.7}, .shoes = rgb(0x7A4CB0),
     .height = 0.93, .build = 0.9},
    {.folder = 7, .drawing = "yoriko", .poses = bowPoses, .weapon = {"bow", 0, 0, Carry::Bow}, .trail = rgb(0xA6F0B8),
     .eyes = "sharp", .mouth = "flat", .iris = rgb(0x7A4FD0),
     .sleeve = shortSleeve, .legwear = tights, .skirt = navy, .shoes = loafer, .build = 0.92},
    {.folder = 8, .drawing = "yuki", .poses = axePoses, .weapon = {"axe", 36, 8}, .trail = rgb(0xFFB070),
     .eyes = "sharp", .mouth = "flat", .iris = rgb(0x8A5A2C), .skin = rgb(0xF2C8A0),
     .sleeve = shortSleeve, .legwear = {navy, 0.98, 1.4}, .shoes = loafer, .height = 1.1, .build = 1.2},
};
// clang-format on

}  // namespace

std::span<const Hero> heroes() {
    return table;
}

}  // namespace bake::figures
