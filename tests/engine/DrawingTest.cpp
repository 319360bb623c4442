/*
 * Renders small scenes and compares single pixels, whole pictures or the vertices of a draw list.
 * Many tests place the four-coloured quarters in the lower left 400 x 400 units, where each colour
 * has a known place. Since colorAt renders again at each call, a change to a node shows in the
 * next check. The grid and transition tests also step the host's clock and look at the picture
 * partway through.
 */
#include "engine/GridNode.h"
#include "engine/Painter.h"
#include "engine/ScrollView.h"
#include "support/Printers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

constexpr Rgba red{255, 0, 0};
constexpr Rgba green{0, 255, 0};
constexpr Rgba blue{0, 0, 255};

/// Red at the top left, green at the top right, and below them blue and transparent.
Picture quarters() {
    Picture picture(8, 8);
    for (int y = 0; y < 8; ++y) {
        // Row 0 is the top of the picture, so y < 4 is the upper half.
        for (int x = 0; x < 8; ++x) picture.at(x, y) = y < 4 ? (x < 4 ? red : green) : (x < 4 ? blue : Rgba{.a = 0});
    }
    return picture;
}

class Drawing : public testing::Test {
protected:
    /// Covers the square from (0, 0) to (400, 400).
    static Sprite* addQuarters(Node& parent) {
        Sprite* sprite = parent.add(Sprite::fromFile("quarters.png"));
        sprite->setPosition({200, 200});
        sprite->setScale(50);
        return sprite;
    }

    // Scene heights count up from the bottom and picture rows down from the top, so y = 0 reads
    // row 599 of 600.
    Rgba colorAt(int x, int y) { return host.render().at(x, 599 - y); }

    TestHost host{{.files = {{"quarters.png", quarters().png()}, {"blue.png", Picture(8, 8, blue).png()}}}};
    Scene& scene = host.scene();
};

TEST_F(Drawing, SpritesStandUprightFlipInTheirBoxAndBlendByOpacity) {
    scene.add(std::make_shared<ColorLayer>(Rgba{100, 100, 100}));
    Sprite* sprite = addQuarters(scene);
    EXPECT_THAT(colorAt(50, 350), IsColor(255, 0, 0));
    EXPECT_THAT(colorAt(350, 50), IsColor(100, 100, 100));

    sprite->setFlippedX(true);
    sprite->setOpacity(128);
    // Flipping brings green to the left. At opacity 128 the grey keeps 100 * 127 / 255 = 50, and
    // green adds 128 to reach 178.
    EXPECT_THAT(colorAt(50, 350), IsColor(50, 178, 50));
    // Screen dims the background in each channel only by what the source adds there, so red and
    // blue keep their full 100.
    sprite->setBlend(Blend::Screen);
    EXPECT_THAT(colorAt(50, 350), IsColor(100, 178, 100));
}

TEST_F(Drawing, ACellShowsNothingOfItsNeighbours) {
    addQuarters(scene)->setTextureRect({0, 0, 4, 4});
    // Four pixels at scale 50 are 200 units, from 100 to 300, so column 299 is the last one
    // covered. Any mixing with the green quarter next to the cell would show here.
    EXPECT_THAT(colorAt(299, 100), IsColor(255, 0, 0));
    EXPECT_THAT(colorAt(300, 100), IsColor(0, 0, 0));
}

TEST_F(Drawing, LooksPassFromMenusAndGridNodesButNotFromLayers) {
    const std::pair<std::shared_ptr<Node>, int> cases[] = {
        {std::make_shared<Layer>(), 255}, {std::make_shared<Menu>(), 51}, {std::make_shared<GridNode>(), 51}};
    for (const auto& [parent, brightness] : cases) {
        scene.removeAllChildren();
        // Puts each kind of parent at the origin, so that the quarters cover the same square in
        // each round.
        scene.add(parent)->setPosition({});
        parent->setOpacity(51);
        addQuarters(*parent);
        // Opacity 51 is a fifth of 255, so a parent that passes it on turns red 255 into 51 on the
        // black background.
        EXPECT_THAT(colorAt(50, 350), IsColor(brightness, 0, 0));
    }
}

TEST_F(Drawing, AScrollViewClips) {
    auto* view = scene.add(std::make_shared<ScrollView>(Size{100, 50}, Size{100, 50}, ScrollView::Direction::Both));
    view->setPosition({30, 20});
    // Moves the layer back to the scene's origin, so that it reaches past the view and the count
    // of 100 * 50 pixels depends on the clipping.
    view->container().add(std::make_shared<ColorLayer>(green))->setPosition({-30, -20});
    const Picture picture = host.render();
    EXPECT_EQ(std::ranges::count_if(picture.pixels, [](Rgba pixel) { return pixel.g > 0; }), 100 * 50);
    EXPECT_THAT(picture.at(30, 579), IsColor(0, 255, 0));
}

TEST_F(Drawing, WhatLiesUnderAPictureShowsWhereverThatPictureLetsItThrough) {
    const auto picture = [](std::string_view file, float degrees, Blend blend, float width = 800) {
        auto sprite = Sprite::fromFile(file);
        // Half the width as centre keeps the left edge at 0. With a width of 399.5 the right edge
        // falls on the centre of column 399, which must still show the red below.
        sprite->setPosition({width / 2, 300});
        sprite->setScale(width / 8, 75);
        sprite->setRotation(degrees);
        sprite->setBlend(blend);
        return sprite;
    };
    const auto halfSeen = [] {
        auto layer = std::make_shared<ColorLayer>(blue);
        layer->setOpacity(128);
        return layer;
    };
    const auto clipped = [] {
        auto view = std::make_shared<ScrollView>(Size{400, 600}, Size{800, 600}, ScrollView::Direction::Both);
        view->container().add(std::make_shared<ColorLayer>(blue));
        return view;
    };
    // Cells of 100 x 100 units, each reading its own part of what the grid's children drew.
    const auto distorted = [] {
        auto grid = std::make_shared<GridNode>();
        auto* sprite = grid->add(Sprite::fromFile("blue.png"));
        // Covers 400 to 700 across and 200 to 400 up, so the point at x = 650 hits the sprite and
        // the one at 350 misses it.
        sprite->setPosition({550, 300});
        sprite->setScale(300.0f / 8, 200.0f / 8);
        grid->setDistortion([](const Rect& area) {
            Mesh mesh;
            // The warp returns each point unchanged, so the result must look like the plain sprite
            // although it is drawn through the mesh.
            mesh.addWarped(area, 8, 6, [](Vec2 point) { return point; });
            return mesh;
        });
        return grid;
    };
    const struct {
        const char* name;
        std::shared_ptr<Node> cover;
        Vec2 point;
        Rgba shown;
    } cases[] = {
        {"opaque", picture("blue.png", 0, Blend::Alpha), {400, 300}, blue},
        {"tilted", picture("blue.png", 10, Blend::Alpha), {2, 2}, red},
        {"narrower", picture("blue.png", 0, Blend::Alpha, 399.5f), {399, 300}, red},
        {"screening", picture("blue.png", 0, Blend::Screen), {400, 300}, {255, 0, 255}},
        {"transparent in part", picture("quarters.png", 0, Blend::Alpha), {700, 100}, red},
        {"half seen", halfSeen(), {400, 300}, {127, 0, 128}},
        {"clipped", clipped(), {600, 300}, red},
        {"distorted", distorted(), {650, 300}, blue},
        {"beside the distorted", distorted(), {350, 300}, red},
    };
    for (const auto& [name, cover, point, shown] : cases) {
        scene.removeAllChildren();
        scene.add(std::make_shared<ColorLayer>(red));
        scene.add(cover);
        EXPECT_THAT(colorAt(static_cast<int>(point.x), static_cast<int>(point.y)), IsColor(shown.r, shown.g, shown.b))
            << name;
    }
}

TEST_F(Drawing, ALetterKeepsItsOwnColourAndSharesTheLabelsOpacity) {
    auto* label = scene.add(std::make_shared<Label>("main_fonts.fnt", "■\n　■"));
    label->setAnchor(anchor::leftBottom);
    label->setColor({255, 0, 0});
    // The line break and the wide space count as letters too, so index 3 is the second square.
    label->setLetterColor(3, {0, 0, 255});
    label->setOpacity(102);
    EXPECT_THAT(colorAt(16, 48), IsColor(102, 0, 0));
    EXPECT_THAT(colorAt(48, 16), IsColor(0, 0, 102));
}

TEST_F(Drawing, GridEffectsDistortKeepTransparencyAndEndAsTheyShould) {
    const struct {
        const char* name;
        Action effect;
        bool endsPlain;
    } cases[] = {
        {"wave", verticalWave(1, {16, 12}, 2, 20), true},
        {"ripple", ripple(1, {32, 24}, {200, 200}, 300, 2, 100), true},
        {"shatter", shatterTiles(1, {16, 12}, 10), false},
        {"split", splitRows(1, 9), false},
        {"join", reversed(splitRows(1, 9)), true},
        {"shrink", shrinkTiles(1, {16, 12}), false},
        {"grow", reversed(shrinkTiles(1, {16, 12})), true},
    };
    scene.add(std::make_shared<ColorLayer>(Rgba{100, 100, 100}));
    for (const auto& [name, effect, endsPlain] : cases) {
        auto* grid = scene.add(std::make_shared<GridNode>());
        addQuarters(*grid);
        // Rendered before the effect runs, as the measure for both comparisons below.
        const Picture plain = host.render();
        grid->run(effect);
        host.wait(0.6f);
        EXPECT_FALSE(host.render() == plain) << name;
        // The quarters do not reach this point, so the grid has to stay transparent here in the
        // middle of an effect.
        EXPECT_THAT(colorAt(700, 550), IsColor(100, 100, 100)) << name;
        host.wait(0.4f);
        EXPECT_EQ(host.render() == plain, endsPlain) << name;
        // The grey layer stays for the next round, but a grid left behind would show in the next
        // plain picture.
        grid->removeFromParent();
    }
}

TEST_F(Drawing, AWaveCutsUpOnlyWhatItsChildrenDrewAndMovesItNoFurtherThanItsAmplitude) {
    constexpr float amplitude = 20;
    auto* grid = scene.add(std::make_shared<GridNode>());
    addQuarters(*grid);
    grid->run(verticalWave(1, {16, 12}, 2, amplitude));
    host.wait(0.3f);
    const Pass& shown = host.runtime().drawList().passes.back();
    int drawn = 0;
    for (const Batch& batch : shown.batches) {
        // Batches without a surface do not draw from what the grid's children rendered, so they
        // are left out of the bounds check.
        if (!batch.brush.surface) continue;
        for (int at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; ++at, ++drawn) {
            const Vec2 corner = shown.vertices[static_cast<std::size_t>(shown.indices[at])].position;
            // The wave is vertical: x must stay within the sprite's 0 to 400, while y may pass
            // those bounds by the amplitude.
            EXPECT_TRUE(corner.x >= 0 && corner.x <= 400) << corner.x;
            EXPECT_TRUE(corner.y >= -amplitude && corner.y <= 400 + amplitude) << corner.y;
        }
    }
    // Without this the loop would also pass if it had found no corner to check.
    EXPECT_GT(drawn, 0);
    // Both points are 100 units from the nearest colour border, more than the amplitude of 20, so
    // the wave cannot change their colours.
    EXPECT_THAT(colorAt(100, 100), IsColor(0, 0, 255));
    EXPECT_THAT(colorAt(100, 300), IsColor(255, 0, 0));
}

TEST_F(Drawing, EveryTransitionStartsOnTheOldSceneAndPassesThroughAPictureOfItsOwn) {
    const auto enter = [&](Rgba color, Transition transition) {
        auto next = std::make_shared<Scene>();
        next->add(std::make_shared<ColorLayer>(color));
        // The green corner is the same in both scenes, so it is the point at (100, 500) that tells
        // them apart, red for the old and blue for the new.
        next->add(std::make_shared<ColorLayer>(green, Size{400, 300}));
        host.runtime().replaceScene(next, transition);
        host.step();
    };
    std::vector<Picture> seen;
    // Relies on the styles being numbered from 0 without gaps up to ShrinkAndGrow; a style placed
    // after it would not be run.
    for (int style = 0; style <= static_cast<int>(Transition::Style::ShrinkAndGrow); ++style) {
        enter(red, {});
        const Picture before = host.render();
        enter(blue, {static_cast<Transition::Style>(style), 0.5f});
        EXPECT_THAT(colorAt(100, 100), IsColor(0, 255, 0)) << style;
        EXPECT_THAT(colorAt(100, 500), IsColor(255, 0, 0)) << style;

        // With the step in enter this makes 6 of the 15 frames that 0.5 s lasts, so the transition
        // is caught midway.
        host.step(5);
        const Picture during = host.render();
        EXPECT_FALSE(during == before) << style;
        EXPECT_EQ(std::ranges::count(seen, during), 0) << style;
        seen.push_back(during);
    }
}

TEST_F(Drawing, TheRadialWipeUncoversTheNewSceneClockwiseAndUndistorted) {
    auto next = std::make_shared<Scene>();
    next->add(std::make_shared<ColorLayer>(blue));
    next->add(std::make_shared<ColorLayer>(green, Size{600, 600}));
    host.runtime().replaceScene(next, {Transition::Style::RadialWipe, 1});
    // After 11 of 30 frames the wipe has turned by about 130 degrees from the top. Seen from the
    // centre, (590, 400) and (610, 400) lie at about 62 and 65 degrees and are uncovered, on
    // either side of the green's edge at 600. The point (450, 50), at about 169 degrees, still
    // shows the empty old scene.
    host.step(11);
    EXPECT_THAT(colorAt(590, 400), IsColor(0, 255, 0));
    EXPECT_THAT(colorAt(610, 400), IsColor(0, 0, 255));
    EXPECT_THAT(colorAt(797, 597), IsColor(0, 0, 255));
    EXPECT_THAT(colorAt(450, 50), IsColor(0, 0, 0));
}

}  // namespace
