#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "state/WorldClock.h"
#include "story/GameStory.h"
#include "story/player/Speakers.h"
#include "story/player/StoryTags.h"
#include "story/script/StoryData.h"
#include "story/script/StoryKeys.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

/// The game's own scripts, played on the story screen as a player reads them.
class Reading : public testing::Test, protected TestGame {
protected:
    Reading() {
        Util::addWholeParty();
        for (const auto& hero : pGameEnv->playerCharacters) hero->released = hero->characterId <= UnitId::Kanae;
        pGameEnv->scenarioFlags.clear();
        pGameEnv->storySituation = StorySituation::Scenario;
    }

    static GameStory& story() { return *Screen::current<GameStory>(); }
    static const StoryData& script() { return *StoryData::GetInstance(); }

    /// The talk layer's child with this tag, or null.
    template <class T>
    T* inWindow(int tag) const {
        for (T* node : all<T>()) {
            if (node->tag() == tag && node->parent() && node->parent()->tag() == StageTag::TalkLayer) return node;
        }
        return nullptr;
    }

    /// What the window and the stage must show for the present line, worked out from the script as written: the
    /// line's own name over its own words, the face that it names or else its speaker's on stage, and the last
    /// background that the script has put up.
    void expectTheLineShown(const std::string& where) {
        const StoryData& lines = script();
        const int line = story().lineIndex();
        if (line < 0 || line >= lines.lineCount()) return;
        const BackgroundFade fade = lines.getDataBGEffect(line);
        // Through a long fade the last line's words linger on purpose, until the screen is dark.
        if (fade == BackgroundFade::LongBlack || fade == BackgroundFade::LongWhite) return;

        const std::string name = lines.getCharacterName(line);
        const engine::Label* nameLabel = inWindow<engine::Label>(TalkTag::Name);
        const engine::Label* textLabel = inWindow<engine::Label>(TalkTag::Text);
        ASSERT_TRUE(nameLabel && textLabel) << where;
        EXPECT_EQ(nameLabel->text(), name.empty() || fade != BackgroundFade::None ? "" : "【" + name + "】")
            << where << ", line " << line;
        EXPECT_TRUE(lines.getDataText(line).starts_with(textLabel->text()))
            << where << ", line " << line << " shows 「" << textLabel->text() << "」 in place of 「"
            << lines.getDataText(line) << "」";

        std::string face;
        Slots<int> onStage{}, faces{};
        lines.getDataDispChara(line, onStage);
        lines.getDataDispCharaFace(line, faces);
        if (lines.getDataTalkChara(line) != noKey) {
            face = keyText(lines.getDataTalkChara(line)) + keyText(lines.getDataTalkCharaFace(line));
        } else if (const std::string_view speaker = styleOfSpeaker(name).portraitKey; !speaker.empty()) {
            for (int slot = 0; slot < slotCount; ++slot) {
                if (onStage[slot] == keyNumber(speaker)) face = keyText(onStage[slot]) + keyText(faces[slot]);
            }
        }
        // A person may have a picture drawn for the window.
        if (const std::size_t slash = face.find('/'); slash != face.npos) {
            const std::string drawn = face.substr(0, slash + 1) + "talk/" + face.substr(slash + 1);
            if (engine::services().files.exists(drawn)) face = drawn;
        }
        const engine::Sprite* faceSprite = inWindow<engine::Sprite>(TalkTag::Face);
        EXPECT_EQ(faceSprite && faceSprite->texture() ? faceSprite->texture()->path : "", face)
            << where << ", line " << line << ": " << lines.getDataText(line);

        if (!story().lineComplete()) return;
        int background = noKey;
        for (int before = 0; before <= line; ++before) {
            if (lines.getDataBG(before) != noKey) background = lines.getDataBG(before);
        }
        const auto sprites = all<engine::Sprite>();
        const auto shown = std::ranges::find_if(sprites, [](const engine::Sprite* sprite) {
            return sprite->tag() == StageTag::Background && sprite->parent() &&
                   sprite->parent()->tag() != StageTag::TalkLayer;
        });
        ASSERT_NE(shown, sprites.end()) << where << ", line " << line;
        if (background != noKey)
            EXPECT_EQ((*shown)->texture()->path, keyText(background)) << where << ", line " << line;
    }

    /// Reads on at the pace of skipping, checking every frame, until `done`.
    void skipUntil(const std::function<bool()>& done, const std::string& where) {
        tapButton("menu_skip.png");
        for (int frame = 0; frame < 30 * 60 && !done(); ++frame) {
            step();
            if (testing::Test::HasFailure()) return;
            if (story().mode() != StoryInputMode::Skip && story().awaitsTap()) tapButton("menu_skip.png");
            expectTheLineShown(where);
        }
        EXPECT_TRUE(done()) << where;
    }
};

TEST_F(Reading, EveryLineShowsItsOwnNameFaceAndBackdropAtThePaceOfSkipping) {
    pGameEnv->skipMode = SkipMode::All;
    pGameEnv->storyId = StoryId::dream(1);
    goTo(SceneId::GameStory);
    skipUntil([] { return story().lineIndex() >= 12; }, "the first dream");

    // The night's last line must not stay in the window over the next morning's chapter card.
    goTo(SceneId::GameOver);
    pGameEnv->storyId = StoryId::afterDream(2);
    pGameEnv->halfDayCount = 4;
    goTo(SceneId::GameStory);
    const int after = StoryId::day(3);
    skipUntil([after] { return story().scriptId() == after && story().lineIndex() >= 3; }, "into the third day");
}

TEST_F(Reading, TheClockStandsOnlyOverStoriesOnTheCalendar) {
    // Night 3's dream, when a hero fell for the second time.
    pGameEnv->worldTime = composeWorldTime({.month = 8, .day = 4, .hour = 0, .minute = 44});
    pGameEnv->storyId = StoryId::dream(3);
    goTo(SceneId::GameStory);
    EXPECT_TRUE(inWindow<engine::Node>(TalkTag::Clock));
    goTo(SceneId::GameOver);
    // Her death closes on a day after the game, and the routes' endings late in August.
    for (const int story : {StoryId::FirstDeath + 2, int{StoryId::FirstRouteEnding}}) {
        pGameEnv->storyId = story;
        goTo(SceneId::GameStory);
        EXPECT_FALSE(inWindow<engine::Node>(TalkTag::Clock)) << story;
        goTo(SceneId::GameOver);
    }
}

}  // namespace
