/*
 * Starts the real game for the menu tests, carries it past the splash to the title and gives it a
 * party; the other methods open screens, answer popups and check the row marker.
 */
#include "menus/MenuFixture.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "state/Heroes.h"
#include "units/Party.h"

void MenuFixture::launch(engine::LaunchSettings settings, bool offerWall) {
    // Ends the old game before the new setup is built; emplace alone would do so only afterwards.
    game.reset();
    game.emplace(TestSetup{.store = store, .settings = std::move(settings), .offerWall = offerWall});
    if (!engine::services().settings.webServer.empty()) {
        // The splash waits for its check for a newer build.
        ASSERT_TRUE(game->waitUntil([this] { return !game->http.requests.empty(); }));
        // An empty reply names no newer build, so the splash goes on; clearing the list leaves
        // tests only their own requests.
        game->http.answer({});
        game->http.requests.clear();
    }
    ASSERT_TRUE(game->waitForScene(SceneId::Title));
    for (const HeroIds& hero : heroIds) {
        Util::AddPlayerCharacter(hero.unit);
        Util::setReleasePlayerCharacter(hero.unit, hero.joinChapter == 0);
    }
}

void MenuFixture::openFrom(SceneId previous, SceneId screen) {
    game->goTo(screen);
    // Set after goTo, so that the change of scene cannot overwrite it.
    env().previousSceneId = previous;
}

void MenuFixture::answer(std::string_view choice) {
    game->wait(0.3f);
    game->tapButton("pop_" + std::string(choice) + ".png");
}

void MenuFixture::expectBarOver(std::string_view row) const {
    const engine::Label* label = game->label(row);
    const engine::Sprite* bar = game->sprite("filter.png");
    ASSERT_TRUE(label && bar) << row;
    const auto nodes = game->all<engine::Node>();
    // A later place in the list means drawn later, hence on top.
    EXPECT_GT(std::ranges::find(nodes, bar), std::ranges::find(nodes, label)) << "drawn under " << row;
    const engine::Rect text = label->boxInScene();
    const engine::Rect marked = bar->boxInScene();
    EXPECT_LE(marked.y, text.y) << row;
    EXPECT_GE(marked.maxY(), text.maxY()) << row;
}
