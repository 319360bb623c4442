#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "front/Credits.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"

using namespace std::string_view_literals;

TEST(GameOver, StopsTheMusicAndLeavesAfterNineSecondsWhateverIsPressed) {
    TestGame game;
    playMusic(music::tactics);
    pGameEnv->sceneId = SceneId::GameOver;
    game.wait(0.3f);
    EXPECT_EQ(game.audio.music(), music::tactics);
    game.wait(8.5f);
    // 8.8 seconds have passed by now; neither press may shorten the rest, and the title must
    // follow within the next second.
    game.tapAt(400, 300);
    game.pressBack();
    EXPECT_EQ(pGameEnv->sceneId, SceneId::GameOver);
    EXPECT_EQ(game.audio.music(), "");
    EXPECT_THAT(game.audio.takeEffects(), testing::ElementsAre(sound::gameOver));
    EXPECT_TRUE(game.waitForScene(SceneId::Title, 1));
}

TEST(Credits, TheStoryChoosesTheRollAndAHeldTouchHalvesIt) {
    struct Case {
        int story;
        bool held;
        std::string_view music;
        float seconds;
    };
    for (const Case& c :
         {Case{StoryId::TrueEnding, false, music::ending, 72.5f}, Case{StoryId::NormalEnding, false, music::result, 30},
          Case{StoryId::FirstRouteEnding, true, music::result, 15.25f}}) {
        SCOPED_TRACE(c.story);
        TestGame game;
        pGameEnv->storyId = c.story;
        // Taken before the scene is entered, so its opening counts towards the length; the result
        // may be off by 5 frames.
        const int start = game.frame();
        game.goTo(SceneId::StaffRoll);
        EXPECT_EQ(game.audio.music(), c.music);
        if (c.held) game.press({650, 300});
        for (const std::string_view line :
             {credits::staff, credits::toolsHeading, "MuseScore General"sv, "Thank You"sv}) {
            EXPECT_TRUE(game.waitForText(line, 35)) << line;
        }
        EXPECT_EQ(game.shows("to be continued"), c.story != StoryId::TrueEnding);
        ASSERT_TRUE(game.waitUntil([] { return pGameEnv->sceneId == SceneId::Title; }));
        EXPECT_NEAR(game.frame() - start, c.seconds * engine::framesPerSecond, 5);
        // Nothing here lifts the held touch, so the flag has to be cleared by the end of the roll
        // and not by a release.
        EXPECT_FALSE(pGameEnv->speedUpActive);
    }
}

TEST(Credits, ThePackageNamesEveryToolWithItsLicenceAndGivesThatLicence) {
    std::ifstream file(PELLUCOR_DIST "/copyright");
    ASSERT_TRUE(file) << "no copyright file";
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const auto has = [&](auto&& pred) { return std::ranges::any_of(lines, pred); };

    EXPECT_TRUE(has([](const std::string& line) { return line.starts_with(std::string(credits::toolsHeading)); }));
    for (const credits::Tool& tool : credits::tools) {
        // The spaces around name and licence keep a short name from matching as part of a longer
        // one.
        EXPECT_TRUE(has([&](const std::string& line) {
            return line.starts_with(fmt::format("  {} ", tool.name)) &&
                   line.find(fmt::format(" {} ", tool.licence)) != std::string::npos;
        })) << tool.name;
        // A licence of two is either given whole, or each of its two is.
        const auto given = [&](std::string_view licence) {
            return has([&](const std::string& line) { return line == licence; });
        };
        // For "A / B" the mark is found at 1, giving "A" and, three characters on, "B"; without a
        // mark the npos test stops before either part is cut.
        const std::size_t either = tool.licence.find(" / ");
        EXPECT_TRUE(given(tool.licence) || (either != std::string_view::npos && given(tool.licence.substr(0, either)) &&
                                            given(tool.licence.substr(either + 3))))
            << tool.licence;
    }
}
