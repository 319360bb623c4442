/*
 * Steps the runtime frame by frame through TestHost and checks when scenes, updates, requests and
 * rewards take effect; a memory store and the JSON reader are tested on their own. Order is
 * checked by appending short marks to a log string and comparing the whole of it, so a missing,
 * extra or misplaced event fails alike. Work handed over by another thread shows only after the
 * next step.
 */
#include "engine/Runtime.h"

#include <thread>

#include "engine/Action.h"
#include "engine/Json.h"
#include "support/Printers.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

/// Writes what it hears into a log, after its name.
class LoggingScene : public Scene {
public:
    LoggingScene(std::string& log, char name) : log_(log), name_(name) {}

protected:
    void entryTransitionFinished() override { write("+"); }
    void exitTransitionStarted() override { write("-"); }
    void touchesBegan(std::span<const Touch>) override { write("touch"); }
    void keyReleased(Key) override { write("key"); }

private:
    // name_ is a char, so the event must become a std::string first: char plus const char* would
    // only move the pointer.
    void write(const char* event) { log_ += name_ + std::string(event) + ' '; }

    std::string& log_;
    char name_;
};

class Scenes : public testing::Test {
protected:
    std::shared_ptr<Scene> enter(char name, float seconds) {
        auto scene = std::make_shared<LoggingScene>(log, name);
        host.runtime().replaceScene(scene, {.seconds = seconds});
        return scene;
    }

    // Declared before host and so destroyed after it, since scenes the host still holds refer to
    // this string.
    std::string log;
    TestHost host;
};

TEST_F(Scenes, TheNewOneRunsFromTheStartOfItsTransitionAndTheOldOneIsHeardNoMore) {
    const auto old = enter('a', 0);
    host.step();
    // The delay is shorter than the coming transition, so the missing "late" shows that the
    // outgoing scene's actions stand still.
    old->run(sequence(delay(0.1f), call([&] { log += "late "; })));
    enter('b', 0.5f)->run(call([&] { log += "run "; }));
    host.step(2);
    EXPECT_EQ(log, "a+ a- run ");

    host.tap({10, 10});
    host.pressBack();
    host.step(10);
    EXPECT_EQ(log, "a+ a- run ");
    host.step();
    host.pressBack();
    EXPECT_EQ(log, "a+ a- run b+ bkey ");
}

TEST_F(Scenes, AReplacementDuringATransitionEndsInTheLastScene) {
    enter('a', 0.5f);
    host.step(3);
    enter('b', 0.5f);
    const auto last = enter('c', 0.5f);
    host.wait(1);
    EXPECT_EQ(host.runtime().scene(), last.get());
    EXPECT_FALSE(host.runtime().inTransition());
    // Scene a leaves without ever having finished entering, and b, replaced before its turn, is
    // never heard.
    EXPECT_EQ(log, "a- c+ ");
}

TEST_F(Scenes, UpdatesRunInTheOrderOfStartingAndMayStopAndStartOthers) {
    Node* first = host.scene().add(std::make_shared<Node>(), 9);
    Node* last = host.scene().add(std::make_shared<Node>(), 1);
    first->startUpdate([&](float) {
        log += '1';
        first->stopUpdate();
        host.scene().startUpdate([&](float) { log += '4'; });
    });
    host.runtime().startUpdate([&](float) { log += '2'; });
    last->startUpdate([&](float) { log += '3'; });
    // The first frame writes 123 and the second 234: an update started during a frame waits for
    // the next one, and z has no say.
    host.step(2);
    EXPECT_EQ(log, "123234");

    host.runtime().stopLoop();
    host.step();
    EXPECT_EQ(log, "123234");
}

TEST(Resolution, CoversTheViewOrFitsItsWidth) {
    TestHost host;
    host.runtime().setViewSize({1600, 900});
    host.runtime().setDesignResolution({1300, 600}, ResolutionPolicy::Cover);
    // Cover takes the larger scale, 900 / 600 = 1.5, so 1600 / 1.5 = 1066.667 of the 1300 is
    // visible and half the rest, 116.667, is cut off at the left.
    EXPECT_THAT(host.runtime().visibleArea().origin(), IsAt(116.667, 0));

    host.runtime().setViewSize({400, 800});
    host.runtime().setDesignResolution({800, 600}, ResolutionPolicy::FitWidth);
    EXPECT_EQ(host.runtime().visibleArea(), Rect(0, 0, 800, 1600));
}

TEST(Requests, AreAnsweredInAFrameUnlessDroppedAndNeverSentToAnEmptyAddress) {
    TestHost host;
    std::string log;
    const auto note = [&](const HttpResponse& response) { log += response.succeeded ? response.body : "failed "; };
    const HttpCall nowhere = host.runtime().post({}, note);
    const HttpCall kept = host.runtime().post({"http://a"}, note);
    HttpCall dropped = host.runtime().post({"http://b"}, note);
    std::thread([&] { host.http.answer({true, "kept"}); }).join();
    host.http.answer({true, "dropped"});
    // Its reply has already arrived, yet letting go of the handle before the step still silences
    // the callback.
    dropped.reset();
    EXPECT_EQ(log, "");
    host.step();
    EXPECT_EQ(log, "failed kept");
    EXPECT_EQ(host.http.requests.size(), 2U);
}

TEST(Rewards, ComeFromAnyThreadAndLandInTheNextFrame) {
    struct Purse : Application {
        explicit Purse(int& balance) : balance(balance) {}
        bool onLaunch() override { return true; }
        void onReward(int amount) override { balance += amount; }
        int& balance;
    };
    int balance = 0;
    TestHost host(std::make_unique<Purse>(balance), {});
    std::thread([&] { host.runtime().executeCpp(12); }).join();
    EXPECT_EQ(balance, 0);
    host.step();
    EXPECT_EQ(balance, 12);
}

TEST(Store, GroupsFlushesIntoOneWriteAndDropsWhatItCouldNotWrite) {
    MemoryStore store;
    const auto saveBoth = [&](const char* value) {
        return store.transaction([&] {
            store.set("a", value);
            // Inside a transaction flush reports success without writing, and reads see the new
            // values; the single write comes at the end.
            EXPECT_TRUE(store.flush());
            EXPECT_EQ(store.get("a"), value);
            store.set("b", value);
        });
    };
    EXPECT_TRUE(saveBoth("old"));
    EXPECT_EQ(store.writes, 1);
    store.failing = true;
    EXPECT_FALSE(saveBoth("new"));
    EXPECT_EQ(store.get("a") + store.get("b"), "oldold");
}

TEST(Json, TheFirstMemberOfANameCountsAndOnlyWholeObjectsParse) {
    const auto object = JsonObject::parse(R"({"a":-1,"a":2,"t":"夢","big":2147483648,"in":{"deep":3}})");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->integer("a"), -1);
    EXPECT_EQ(object->text("t"), "夢");
    // One is text, one exceeds the int maximum by 1, one is an object, one lies inside that object
    // and one is missing.
    for (const char* name : {"t", "big", "in", "deep", "absent"}) EXPECT_FALSE(object->integer(name)) << name;
    for (const char* text : {"", "3", "[]", R"({"a":1)", R"({"a":1,})", "{} {}", "{\"a\":\"\xFF\"}"}) {
        EXPECT_FALSE(JsonObject::parse(text)) << text;
    }
}

}  // namespace
