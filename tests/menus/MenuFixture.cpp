#include "menus/MenuFixture.h"

#include "state/Heroes.h"
#include "units/Party.h"

void MenuFixture::launch(engine::LaunchSettings settings) {
    game.reset();
    game.emplace(TestSetup{.store = store, .settings = std::move(settings)});
    if (!engine::services().settings.webServer.empty()) {
        // The splash waits for its check for a newer build.
        ASSERT_TRUE(game->waitUntil([this] { return !game->http.requests.empty(); }));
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
    env().previousSceneId = previous;
}

void MenuFixture::answer(std::string_view choice) {
    game->wait(0.3f);
    game->tapButton("pop_" + std::string(choice) + ".png");
}
