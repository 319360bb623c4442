/*
 * Adds the pictures of places, chapter cards and items to the plan, each with its file name, its
 * inputs and a function that draws it. A row of the two tables becomes a job that builds the
 * scene's model for an hour and an occasion and then paints it; duel rows also get faded edges.
 * The functions carry copies of the folder and the row, so they need none of the locals of
 * addPlaceJobs.
 */
#include <fmt/format.h>

#include "Families.h"
#include "paint/Svg.h"
#include "places/Builder.h"
#include "places/Cards.h"
#include "places/Painter.h"
#include "places/Surfaces.h"

namespace bake {

namespace {

using namespace places;
using namespace places::lighting;

/// One picture of a scene.
struct Shot {
    const char* picture;
    const char* scene;
    // Points at one of the constants in places::lighting, so it stays valid in a copied row.
    const Lighting* lighting;
    /// One more word for the scene's `only`, beside the name of the hour.
    const char* occasion = "story";
};

// Number 14 is not in the table because addPlaceJobs draws it with whiteSheet. A row that names an
// occasion loses the default: 30 is built for "night" and "fireworks", not for "story", while 29
// is the same beach with "story".
constexpr Shot backgrounds[]{
    {"1", "classroom", &day},
    {"2", "classroom", &evening},
    {"3", "classroom", &night},
    {"4", "corridor", &day},
    {"5", "living_room", &night},
    {"6", "bedroom", &day},
    {"7", "bedroom", &night},
    {"8", "school", &day},
    {"9", "school", &night},
    {"10", "rooftop", &day},
    {"11", "rooftop", &evening},
    {"12", "slope", &day},
    {"13", "slope", &evening},
    {"15", "soba_shop", &evening},
    {"16", "dojo", &day},
    {"17", "park", &day},
    {"18", "park", &night},
    {"19", "park", &evening},
    {"20", "arcade", &day},
    {"21", "arcade", &night},
    {"22", "station", &day},
    {"23", "station", &night},
    {"24", "library", &day},
    {"25", "library", &night},
    {"26", "forest", &day},
    {"27", "forest", &night},
    {"28", "beach", &day},
    {"29", "beach", &night},
    {"30", "beach", &night, "fireworks"},
    {"31", "backyard", &day},
    {"32", "tatami_room", &day},
    {"34", "heaven", &dawn},
    {"35", "arcade", &evening},
    {"36", "station", &evening},
    {"37", "beach", &evening},
    {"38", "school", &evening},
    {"39", "library", &evening},
    {"40", "forest", &evening},
    {"41", "dojo", &evening},
    {"42", "corridor", &evening},
    {"map_town", "town", &day},
    {"map_town_night", "town", &night},
};

constexpr Shot duelStages[]{
    {"parts_1", "school", &night, "duel"}, {"parts_2", "dream_board", &night, "duel"},
    {"parts_3", "park", &night, "duel"},   {"parts_4", "station", &night, "duel"},
    {"parts_5", "heaven", &dawn, "duel"},
};

Canvas paintShot(const Path& folder, const Shot& shot, int width, int height) {
    // The builder is not told the size, though the view's horizon is in pixels: row 300 is the
    // middle of a picture 600 tall, but the bottom edge of a duel strip.
    const Model model = buildModel(folder, shot.scene, {std::string(shot.lighting->name), shot.occasion});
    return paintPlace(model, *shot.lighting, width, height);
}

/// A strip that melts into the duel's backdrop above and below.
Canvas duelStage(const Path& folder, const Shot& shot) {
    Canvas stage = paintShot(folder, shot, 1080, 300);
    const Color clear = black.withAlpha(0);
    // Only the mask's alpha counts here: the strip fades in over the top 24 pixels and out over
    // the last 60. The stages need PNG for this, as JPEG keeps no alpha.
    stage.blend(CAIRO_OPERATOR_DEST_IN)
        .paint(Paint::linear({0, 0}, {0, 300}, {{0, clear}, {0.08, black}, {0.8, black}, {1, clear}}));
    return stage;
}

/// White, with just enough grain for a ripple to show.
Canvas whiteSheet() {
    Canvas sheet(800, 600);
    sheet.editPixels([&](std::span<std::uint32_t> pixels) {
        for (int index = 0; index < std::ssize(pixels); ++index) {
            const auto [row, column] = std::div(index, sheet.width());
            const float grain = noise(Vec3{static_cast<float>(column), static_cast<float>(row), 0} * 0.08f);
            // Takes the same amount from red and green and none from blue: 3 steps give
            // 0xFFFCFCFF.
            pixels[index] = 0xFFFFFFFF - 0x010100 * static_cast<std::uint32_t>(grain * 7);
        }
    });
    return sheet;
}

}  // namespace

void addPlaceJobs(Plan& plan) {
    const Path folder = plan.content("art/places");
    const auto inputsOf = [&](const Shot& shot) {
        return std::vector{folder / "props.scene", folder / "posters.svg",
                           folder / fmt::format("{}.scene", shot.scene)};
    };
    for (const Shot& shot : backgrounds) {
        addPicture(plan, fmt::format("BG/{}.jpg", shot.picture), inputsOf(shot),
                   [=] { return paintShot(folder, shot, 800, 600); });
    }
    for (const Shot& shot : duelStages) {
        addPicture(plan, fmt::format("BG/{}.png", shot.picture), inputsOf(shot),
                   [=] { return duelStage(folder, shot); });
    }
    addPicture(plan, "BG/14.jpg", {}, whiteSheet);
    addChapterCards(plan);

    const Path objects = folder / "objects";
    for (const char* name : {"letter", "diary", "photo", "rabbit"}) {
        const Path file = objects / fmt::format("{}.svg", name);
        addPicture(plan, fmt::format("Item/{}.png", name), {file}, [file] { return Svg::fromFile(file).render(); });
    }
    // The same drawing as photo.png with the element "aoi" made visible; "!important" lets the
    // rule win over a plain "display" in the drawing.
    addPicture(plan, "Item/photo_full.png", {objects / "photo.svg"}, [objects] {
        return Svg::fromFile(objects / "photo.svg").style("#aoi { display: inline !important }").render();
    });
}

}  // namespace bake
