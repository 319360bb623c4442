/*
 * Looks at the real effect sheets pixel by pixel, to find frames that are blank or that touch the
 * upper or lower edge of their cell. For each strip the test loads its sheet, checks that the
 * strip fits in it, then measures the strongest alpha of the frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "catalog/EffectStrips.h"
#include "desktop/Bitmap.h"
#include "support/TestServices.h"

namespace {

using EffectData::Strip;

// A sheet that cannot be read or decoded comes back as a default Bitmap, not as an error.
desktop::Bitmap loadSheet(std::string_view path) {
    std::ifstream file(TestFiles::resourceFolder() + "/" + std::string(path), std::ios::binary);
    return desktop::decodeBitmap(std::string(std::istreambuf_iterator(file), {})).value_or(desktop::Bitmap{});
}

// Does no bounds check of its own, so the caller must first make sure that the area lies within
// the sheet.
int strongestAlpha(const desktop::Bitmap& sheet, int left, int top, int width, int height) {
    int strongest = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            strongest = std::max<int>(strongest, sheet.pixels()[y * sheet.width + x].a);
    }
    return strongest;
}

TEST(EffectSheets, EveryFrameShowsSomethingAndStaysInItsCell) {
    constexpr int beamThatFillsItsCell = 67;
    std::map<std::string_view, desktop::Bitmap> sheets;
    for (const Strip& strip : EffectData::strips) {
        const std::string_view path = EffectData::sheetOf(strip.id);
        if (!sheets.contains(path)) sheets[path] = loadSheet(path);
        const desktop::Bitmap& sheet = sheets[path];
        // These have to end the test, not just report: the pixel reads below would run past the
        // sheet.
        ASSERT_LE(strip.left + strip.frames * strip.width, sheet.width) << "effect " << strip.id;
        ASSERT_LE(strip.top + strip.height, sheet.height) << "effect " << strip.id;

        for (int frame = 0; frame < strip.frames; ++frame) {
            SCOPED_TRACE(testing::Message() << "effect " << strip.id << ", frame " << frame);
            const int left = strip.left + frame * strip.width;
            EXPECT_GT(strongestAlpha(sheet, left, strip.top, strip.width, strip.height), 40);
            // This strip is still checked for blank frames, but not for its edges.
            if (strip.id == beamThatFillsItsCell) continue;
            // Some rows overlap, so a neighbour that spilled would show here.
            for (const int edge : {strip.top, strip.top + strip.height - 1}) {
                EXPECT_LT(strongestAlpha(sheet, left, edge, strip.width, 1), 8);
            }
        }
    }
}

}  // namespace
