#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/Bitmap.h"
#include "support/TestServices.h"

// The baked bodies of the heroes, as the story, the sheet and the duel crop them.

namespace {

constexpr int heroes = 8;
constexpr int mostBodies = 6;
/// At least this opaque, a pixel belongs to the figure.
constexpr int solid = 128;
/// Smaller bits than this are the tips of hair or a highlight, not a part of the body.
constexpr int speck = 30;

std::optional<desktop::Bitmap> body(int hero, int number) {
    const std::filesystem::path file =
        std::filesystem::path(TestFiles::resourceFolder()) /
        ("Character/chara" + std::to_string(hero) + "/character" + std::to_string(number) + ".png");
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    return desktop::decodeBitmap(std::string(std::istreambuf_iterator(stream), {}));
}

/// The pieces of the figure that touch nothing else of it, counting only those larger than a speck.
int pieces(const desktop::Bitmap& picture) {
    const int width = picture.width, height = picture.height;
    const auto pixels = picture.pixels();
    std::vector<bool> seen(pixels.size());
    std::vector<int> todo;
    int found = 0;
    for (int start = 0; start < static_cast<int>(pixels.size()); ++start) {
        if (seen[start] || pixels[start].a < solid) continue;
        int size = 0;
        todo.push_back(start);
        seen[start] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            ++size;
            const int x = at % width, y = at / width;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const int next = ny * width + nx;
                    if (seen[next] || pixels[next].a < solid) continue;
                    seen[next] = true;
                    todo.push_back(next);
                }
            }
        }
        if (size >= speck) ++found;
    }
    return found;
}

/// The figure's pixels on the left, top and right edges, where a hand or a head would be cut off. The legs go on below.
int onTheEdges(const desktop::Bitmap& picture) {
    const auto pixels = picture.pixels();
    int count = 0;
    for (int x = 0; x < picture.width; ++x) count += pixels[x].a >= solid;
    for (int y = 0; y < picture.height; ++y) {
        count += pixels[y * picture.width].a >= solid;
        count += pixels[y * picture.width + picture.width - 1].a >= solid;
    }
    return count;
}

TEST(HeroBodies, EveryBodyIsOneFigureWhollyInsideItsPicture) {
    for (int hero = 1; hero <= heroes; ++hero) {
        int bodies = 0;
        for (int number = 1; number <= mostBodies; ++number) {
            const auto picture = body(hero, number);
            if (!picture) continue;
            ++bodies;
            SCOPED_TRACE(testing::Message() << "chara" << hero << "/character" << number);
            ASSERT_GT(picture->width, 0);
            EXPECT_EQ(pieces(*picture), 1);
            EXPECT_EQ(onTheEdges(*picture), 0);
        }
        // At rest, a lively gesture and a guarded or hurt one at the least.
        EXPECT_GE(bodies, 3) << "chara" << hero;
    }
}

}  // namespace
