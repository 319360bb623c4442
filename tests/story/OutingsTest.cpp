/*
 * Checks what a visit to an area in free time offers and what comes of it: searches, character
 * chapters, encounters and quizzes. Area, half-day and clock are set first, since the menus, the
 * offers and even the backdrops are worked out from them. Some tests then play the visit through
 * the story scene, leaving and returning between lines to show that effects happen once. Others
 * call the functions that draw menus or build scripts directly and compare their results, with no
 * scene open.
 */
#include <gmock/gmock.h>

#include <set>

#include "persistence/ConfigDataManager.h"
#include "story/StoryFixture.h"
#include "story/outings/AreaActions.h"
#include "story/outings/CharacterStories.h"
#include "story/outings/QuizBank.h"
#include "story/outings/QuizEvent.h"
#include "story/outings/QuizIntroductions.h"
#include "story/script/StoryData.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Labels.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Outings : public testing::Test, protected StoryFixture {
protected:
    /// Draws of 0 pick the first four actions, and every find succeeds with the first item of its table.
    void arrive(Area area, int halfDay, int time) {
        // Half-days count days and nights in turn: 5 is the daytime of the 3rd, and 6 the night
        // after it, whose small hours are already dated the 4th. The time passed in has to agree
        // with that.
        setFreeTime(area, halfDay, time);
        // Must be set before the scene opens, because the menu is drawn on arrival.
        random.fixed = 0;
        goTo(SceneId::GameStory);
    }
    static int itemCount() {
        int count = 0;
        // Adds up the amounts held, so a second find of the same item shows as well.
        for (const auto& [item, held] : env().items) count += held;
        return count;
    }
    static int rowsInWindow(std::string_view text) {
        engine::Label label(mainFont, std::string(text));
        // Rows depend on the font and on this wrap width, so the text is laid out by a real label
        // and not counted in characters.
        label.setWrapWidth(626);
        return label.lineCount();
    }
};

TEST_F(Outings, AnActionTakesEffectOnceHoweverOftenThePlayerLooksAway) {
    arrive(Area::Forest, 5, 8031200);
    next();
    leaveAndReturn();
    // Looking away while the menu is open must not carry out an action.
    EXPECT_EQ(itemCount(), 0);
    choose("地面を調べる [45分]");
    for (int line = 2; line < 6; ++line) {
        leaveAndReturn();
        ASSERT_EQ(story().lineIndex(), line);
        EXPECT_EQ(clockReading(), 8031245 + line);
        EXPECT_EQ(env().explorationRate[6], 9);
        EXPECT_EQ(itemCount(), 1);
        EXPECT_EQ(story().lineText() == "なんと、「普通の傷薬」を発見した！", line == 4);
        next();
    }
    next();
    EXPECT_TRUE(shows("探索率 9%"));
    choose("ここから離れる");
    EXPECT_EQ(env().sceneId, SceneId::GameStoryMap);
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(Outings, ALoadedActionIsToldOnlyFromTheMenuThatItsRecordShowed) {
    // The assertion inside leaves only this lambda. The flag is set after loading and before the
    // story opens, so the scene goes on from the record.
    const auto load = [this] {
        goTo(elsewhere);
        ASSERT_TRUE(ConfigDataManager::Load(LoadKind::Slot, 0));
        env().resumeStoryText = true;
        goTo(SceneId::GameStory);
    };
    arrive(Area::Forest, 5, 8031200);
    next();
    choose("地面を調べる [45分]");
    const std::string firstLine = story().lineText();
    env().previousSceneId = SceneId::GameStory;  // As the save screen leaves it.
    ASSERT_TRUE(ConfigDataManager::Save(SaveKind::Slot, 0));
    next();

    load();
    EXPECT_EQ(story().lineText(), firstLine) << "Read on and loaded back in the same visit";
    // The saved record already holds the find, and telling the action again from its first line
    // adds no second one.
    EXPECT_EQ(itemCount(), 1);

    // A visit elsewhere draws another menu in place of the one under which the slot was saved, so
    // the recorded answer no longer points to a known action.
    goTo(elsewhere);
    arrive(Area::Park, 5, 8031300);
    ASSERT_EQ(story().scriptId(), 510);
    load();
    EXPECT_EQ(story().scriptId(), 550);
    EXPECT_EQ(story().mode(), StoryInputMode::Choice) << "The park's draw must not answer for the forest";
    // The answer on record is dropped and the forest asks again, while the find that was saved
    // stays.
    EXPECT_EQ(env().choiceResults, noChoices);
    EXPECT_EQ(itemCount(), 1);
    choose("地面を調べる [45分]");
    EXPECT_EQ(story().lineText(), firstLine);
}

TEST_F(Outings, AnActionPastCurfewIsToldToItsEndAndThenLeadsHome) {
    arrive(Area::Forest, 5, 8031840);
    next();
    choose("木を調べる");
    leaveAndReturn();
    EXPECT_EQ(story().scriptId(), 550);
    for (int line = 2; line < 5; ++line) next();
    EXPECT_EQ(story().scriptId(), 98);
    next();
    leaveAndReturn();
    EXPECT_EQ(std::pair(story().scriptId(), story().lineIndex()), std::pair(11, 0));
}

TEST_F(Outings, ALateArrivalTurnsBackAtOnce) {
    // At 5:59 in the night half-day script 99 opens from its first line, with no menu before it.
    arrive(Area::Park, 6, 8040559);
    EXPECT_EQ(std::pair(story().scriptId(), story().lineIndex()), std::pair(99, 0));
}

TEST_F(Outings, AChapterStartsAsLabelledThoughTheHourHasTurned) {
    // Four answers, so that any number the menu's answer may have would also fit here and show up
    // if it were carried over.
    writeStory(151, "$CHOICE:yes,no,maybe,never | $END:");
    arrive(Area::School, 5, 8031658);
    next();
    // The menu was drawn before 17:00 but is answered at 17:00, an hour at which story 151 is no
    // longer offered. The choice must still lead to the chapter its label named.
    ASSERT_EQ(clockReading(), 8031700);
    choose("黙々と帰る");
    EXPECT_EQ(story().scriptId(), 151);
    EXPECT_TRUE(env().routeTakenToday[UnitId::Yoriko]);
    EXPECT_EQ(itemCount(), 0) << "The action hidden under the chapter had a find";
    leaveAndReturn();
    EXPECT_EQ(story().mode(), StoryInputMode::Choice) << "The menu's answer was taken for the chapter's";
}

TEST_F(Outings, RoutesAndDiariesAreOfferedByPlaceHourAndProgress) {
    struct Case {
        int script;
        int halfDay;
        int time;
        int clearCount;
        std::set<int> passed;
        std::set<int> everPassed;
        std::vector<int> offers;
    };
    // Offers change with the hour: in script 501 stories 131 and 151 are there at 15:00 but gone
    // by 17:00. Chapters passed in this game lead to the next one, as 141 to 143 do to 144.
    // Chapters known from any game can hold a route back on one day and not on another: with 133
    // among them, 131 is missing on half-day 5 but offered on 7.
    for (const Case& c : std::vector<Case>{
             {501, 5, 8031500, 0, {}, {}, {131, 151}},
             {501, 5, 8031600, 1, {}, {}, {101, 131, 151, 141, 161}},
             {501, 5, 8031700, 1, {}, {}, {111, 141, 161}},
             {540, 5, 8031700, 1, {}, {}, {121}},
             {501, 13, 8071600, 1, {}, {}, {}},
             {501, 5, 8031500, 0, {}, {133}, {151}},
             {501, 7, 8041500, 0, {}, {133, 156}, {131}},
             {501, 17, 8091500, 0, {131, 132, 151, 152, 153}, {}, {154}},
             {520, 9, 8051600, 0, {141, 142, 143}, {}, {144}},
             {501, 9, 8051900, 1, {111, 112, 113}, {}, {}},
             {505, 6, 8040300, 0, {}, {}, {}},
             {505, 8, 8050300, 0, {}, {}, {180}},
             {555, 8, 8050300, 0, {}, {}, {}},
             {555, 8, 8050300, 0, {180}, {}, {185}},
         }) {
        // The area is School in every case, so the place that counts is the script number handed
        // to getCharacterStory.
        setFreeTime(Area::School, c.halfDay, c.time);
        env().clearCount = c.clearCount;
        env().passedStories = c.passed;
        env().everPassedStories = c.everPassed;
        // Lists are compared as they stand, so the order of the offers matters too.
        EXPECT_EQ(getCharacterStory(c.script), c.offers) << c.script << " at " << c.time;
    }
    setFreeTime(Area::School, 5, 8031500);
    // Takes only her own route, 131, off the list.
    Util::findPlayerCharacter(UnitId::Kokone)->incapacitatedOnce = true;
    EXPECT_THAT(getCharacterStory(501), ElementsAre(151));
    // Starting one chapter uses up the day: nothing more is offered afterwards.
    exeCharaStory(151);
    EXPECT_THAT(getCharacterStory(501), IsEmpty());
}

TEST_F(Outings, QuizzesAndEncountersAreDrawnOnlyWhereTheyBelong) {
    const auto drawnIn = [](Area area, int script, int halfDay, int time) {
        setFreeTime(area, halfDay, time);
        std::set<int> drawn;
        AreaMenu menu;
        // One visit draws four different actions by chance. A hundred visits gather the whole
        // pool, so the exact lists below can be expected.
        for (int visit = 0; visit < 100; ++visit) {
            menu.arrivalScript(script, noChoice);
            EXPECT_EQ(std::set(menu.actionIds().begin(), menu.actionIds().end()).size(), 4u);
            drawn.insert(menu.actionIds().begin(), menu.actionIds().end());
        }
        return drawn;
    };
    env().everPassedStories = {190};
    EXPECT_THAT(drawnIn(Area::Park, 510, 5, 8031500), ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 142));
    EXPECT_THAT(drawnIn(Area::Library, 540, 5, 8031500), Not(Contains(142)));
    EXPECT_THAT(drawnIn(Area::Beach, 565, 6, 8040459), Contains(148));
    // Action 148 can be drawn on the beach at 4:59 but not from 5:00 on, one minute later.
    EXPECT_THAT(drawnIn(Area::Beach, 565, 6, 8040500), ElementsAre(131, 132, 133, 134, 135, 136, 137, 138, 139, 140));
    EXPECT_THAT(drawnIn(Area::School, 505, 6, 8040300), Not(Contains(148)));
}

TEST_F(Outings, TheSunSetsOverTheLastHourOfADaysFreeTimeWhereThePlaceHasAPictureOfIt) {
    writeStory(151, "$BG:BG_PARK | $TEXT:… | $END:");
    struct Case {
        Area area;
        int script;
        int time;
        StorySituation situation;
        std::string_view background;
    };
    using enum StorySituation;
    for (const Case& c : {
             Case{Area::Park, 510, 8031759, FreeAction, "BG_PARK"},
             Case{Area::Park, 510, 8031800, FreeAction, "BG_PARK_EVENING"},
             Case{Area::Beach, 560, 8031830, FreeAction, "BG_BEACH"},
             // A chapter met in the town is written for daylight, but played at the hour it is met.
             Case{Area::Park, 151, 8031710, FreeAction, "BG_PARK"},
             Case{Area::Park, 151, 8031810, FreeAction, "BG_PARK_EVENING"},
             // The scenario sets its own hour, and shows what it was written with.
             Case{Area::Park, 151, 8031900, Scenario, "BG_PARK"},
             Case{Area::Park, 98, 8031905, FreeTimeOver, "BG_PARK_EVENING"},
             Case{Area::Beach, 98, 8031905, FreeTimeOver, "BG_BEACH"},
         }) {
        setFreeTime(c.area, 5, c.time);
        env().storySituation = c.situation;
        // Reads the script data directly. Clock, area and situation have to be set before
        // setTextData, because the backdrop is chosen from them.
        StoryData& data = *StoryData::GetInstance();
        data.setTextData(c.script, &noChoices);
        EXPECT_EQ(data.getDataBG(0), keyNumber(c.background)) << c.script << " at " << c.time;
    }
}

TEST_F(Outings, TheSpecialEncounterIsFoughtWhenItsScriptEnds) {
    setFreeTime(Area::Forest, 16, 8090430);
    goTo(SceneId::GameStory);
    next();
    choose("覚悟を決める");
    ASSERT_EQ(story().scriptId(), 199);
    for (int line = 0; line < 4; ++line) next();
    choose("この場にとどまる");
    leaveAndReturn();
    for (int line = 5; line < 7; ++line) next();
    // The battle is already requested while the last line stands, but it is fought only when that
    // line is passed.
    EXPECT_EQ(env().encounterBattleRequest, EncounterRequest::Special);
    EXPECT_FALSE(env().encounterDone);
    next();
    EXPECT_TRUE(env().encounterDone);
    EXPECT_EQ(clockReading(), 8090740);
}

TEST_F(Outings, AFightLeftForTheTitleIsForgotten) {
    env().storyId = 198;
    goTo(SceneId::GameStory);
    next();
    choose("戦闘に備える");
    // The request is pending when the story is left. Going to the title must drop it, or the
    // replay would meet a fight in place of its text.
    ASSERT_EQ(env().encounterBattleRequest, EncounterRequest::Ordinary);
    goTo(SceneId::Title);
    play(2008, "$TEXT:a replay | $END:");
    EXPECT_EQ(story().lineText(), "a replay");
}

TEST_F(Outings, AQuizGoesOnWhileTheAnswersAreRightAndPaysOnce) {
    // The rotation picks the first question by its last digit: 37 starts at question 7 and wraps
    // after 9, giving 7, 8, 9, 0 and 1.
    env().quizRotation = 37;
    ChoiceAnswers answers = noChoices;
    EXPECT_EQ(getQuizStory(196, answers).size(), 33u);
    EXPECT_TRUE(env().menuLocked);

    int asked = 0;
    for (const int question : {7, 8, 9, 0, 1}) answers[asked++] = getQuiz(6, question, 0).answer;
    ChoiceAnswers thirdWrong = answers;
    // Answers run from 1 to 4, and this moves on to the next one, with 4 going to 1, so the result
    // is wrong whichever was right.
    thirdWrong[2] = answers[2] % 4 + 1;
    // Two right answers and a wrong third give a script longer than the unanswered 33 lines but
    // shorter than the full 45, and no money.
    EXPECT_EQ(getQuizStory(196, thirdWrong).size(), 38u);
    EXPECT_EQ(env().paymentMoney, 0);

    const Script won = getQuizStory(196, answers);
    ASSERT_EQ(won.size(), 45u);
    EXPECT_THAT(won[43].text, HasSubstr("11（ワンワン）個"));
    // Marks the script as built again after a break. It then pays nothing more, comes out one line
    // shorter, and the mark is cleared for the next time.
    env().resumedFromBackground = true;
    const Script again = getQuizStory(196, answers);
    EXPECT_EQ(again.size(), 44u);
    EXPECT_NE(again[42].text, won[42].text);
    EXPECT_FALSE(env().resumedFromBackground);
    EXPECT_EQ(env().paymentMoney, 11);
}

TEST_F(Outings, AQuizInTheLastHourOfFreeTimeIsHeldAtSunset) {
    for (const auto& [time, background] : {std::pair{8071759, "BG_PARK"}, std::pair{8071842, "BG_PARK_EVENING"}}) {
        setFreeTime(Area::Park, 13, time);
        env().storySituation = StorySituation::Scenario;
        // The backdrop turns to evening although the situation is Scenario, in which an ordinary
        // script keeps the one it was written with.
        EXPECT_EQ(getQuizStory(192, noChoices).front().bg, keyNumber(background)) << time;
    }
}

TEST_F(Outings, TheQuizHostGreetsAsTheSceneOpensAndStandsOnTheGroundBesideTheAnswers) {
    env().areaId = Area::Beach;
    env().storyId = 194;
    goTo(SceneId::GameStory);
    ASSERT_TRUE(waitUntil([] { return story().awaitsTap(); }));
    EXPECT_EQ(story().lineIndex(), 0);
    // The set of questions follows from the story number, 194 - 190 = 4.
    EXPECT_EQ(story().lineText(), quizIntroduction(4).front().text);
    // Its frames are 96 high, and its paws 5 above their foot: they rest 6 above the 200 of the window.
    const engine::Sprite* dog = sprite("Item/dog.png");
    ASSERT_TRUE(dog);
    EXPECT_NEAR(dog->boxInScene().y, inLayout({0, 201}).y, 0.5f);
    // Through the greeting to the first question.
    const auto asked = [] { return story().awaitsChoice(); };
    while (!waitUntil(asked, 1)) ASSERT_NO_FATAL_FAILURE(next());
    ASSERT_EQ(story().choices().size(), 4u);
    for (const Choice& choice : story().choices())
        EXPECT_TRUE(choice.button->boxInScene().intersection(dog->boxInScene()).empty()) << choice.label;
}

TEST_F(Outings, EveryBuiltInTextFitsTheWindow) {
    for (int index = 0; index < 70; ++index) {
        for (const AreaAction* action : {&dayAction(index), &nightAction(index)}) {
            int finds = 0;
            for (const Narration& line : action->narration) {
                // An empty text marks the place where the find is told. An action with any chance
                // of a find needs exactly one, and an action without a chance must have none.
                finds += line.text.empty();
                EXPECT_LE(rowsInWindow(line.text), 3) << line.text;
            }
            EXPECT_EQ(finds, action->find.percent > 0 ? 1 : 0) << action->label;
        }
        const sQuizData quiz = getQuiz(index / questionsPerSet, index, 0);
        EXPECT_LE(rowsInWindow(quiz.question), 2) << quiz.question;
        // Two equal answers would shrink the set below four and leave the player unable to tell
        // the right one.
        EXPECT_EQ(std::set(quiz.answers.begin(), quiz.answers.end()).size(), 4u) << quiz.question;
    }
    for (int set = 0; set < 7; ++set) {
        for (const SpokenLine& line : quizIntroduction(set)) EXPECT_LE(rowsInWindow(line.text), 3) << line.text;
    }
}

}  // namespace
