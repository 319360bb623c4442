/*
 * Tests the parts of the desktop host one by one, from files and options through texture caching
 * and drawing to sound. Most graphics tests open an offscreen Window and hand its renderer to a
 * TextureCache or a Renderer, with pictures made in the test and served by TestFiles. Background
 * decoding is steered by SlowFiles, which holds chosen reads back, and by `eventually`, which
 * retries until a result has come in. Three of the Renderer tests draw the same list with a
 * renderer kept from frame to frame and with a new one, and compare the pixels.
 */
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>
#include <utility>

#include "desktop/DataFolder.h"
#include "desktop/DesktopShell.h"
#include "desktop/Letterbox.h"
#include "desktop/Mixer.h"
#include "desktop/Options.h"
#include "desktop/Renderer.h"
#include "desktop/ResourceFiles.h"
#include "desktop/TextureCache.h"
#include "desktop/Window.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"
#include "support/VirtualScreen.h"

using namespace desktop;
using namespace engine;
using testing::ElementsAre;
using Call = engine::Activity::Call;

namespace {

TEST(ResourceFiles, OnlyFilesUnderTheRootExist) {
    const TempFolder folder;
    folder.write("secret", "no");
    // Two dots inside a name are no step to the parent folder, so a check that merely searches the
    // path for ".." would wrongly refuse this file.
    folder.write("root/text/a..b.txt", "hello");
    const ResourceFiles files(folder / "root");
    EXPECT_EQ(files.read("text/a..b.txt"), "hello");
    EXPECT_EQ(files.read("text/a..b.txt", 2), "he");
    // The refused paths are the empty one, a folder, a name that is not there, and three ways to a
    // file that does exist outside the root: straight up, up by way of a real folder, and by its
    // absolute path.
    for (const std::string& path :
         std::vector<std::string>{"", "text", "none", "../secret", "text/../../secret", folder / "secret"}) {
        EXPECT_FALSE(files.exists(path) || files.read(path)) << path;
    }
}

TEST(DesktopShell, TheDesktopsBoxBreaksLongLinesAtSpacesAndSlashes) {
    // With a width of 10, "cannot use" fits exactly and the space after it gives way to the line
    // break. A slash stays at the end of its line: "in /home/" takes 9, and "player/data" would
    // take 11, so it breaks again. A word with neither is cut after 10 characters.
    const std::pair<std::string, std::string> cases[] = {
        {"short\nlines", "short\nlines"},
        {"cannot use the saved games", "cannot use\nthe saved\ngames"},
        {"in /home/player/data", "in /home/\nplayer/\ndata"},
        {"abcdefghijklmn", "abcdefghij\nklmn"},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(wrapLines(text, 10), wrapped) << text;
}

TEST(DataFolder, NoOtherFolderMayUseItsStoreThroughALink) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    folder.write("mine/saves.db", "");
    // This object must live through the loop below, since it is what holds the store while the
    // others try to take it.
    const DataFolder mine(folder / "mine");
    fs::create_directories(folder / "linked");
    fs::create_directories(folder / "hard");
    // Both links reach the same file by another path, so comparing folder names would not reveal
    // that the store is in use.
    fs::create_symlink(folder / "mine/saves.db", folder / "linked/saves.db");
    fs::create_hard_link(folder / "mine/saves.db", folder / "hard/saves.db");
    // The attempts come from the same process as the first claim, so a lock that excludes only
    // other processes would let them through. The message names the folder that was asked for, not
    // the one that holds the store.
    for (const char* other : {"mine", "linked", "hard"}) {
        try {
            const DataFolder second(folder / other);
            ADD_FAILURE() << other;
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(refusal.what(), "the game is already running with the data folder " + folder / other);
        }
    }
    // A store of its own is another game's to use.
    EXPECT_NO_THROW(DataFolder(folder / "other"));
}

TEST(Options, TheCommandLineWinsOverTheConfigFile) {
    const TempFolder folder;
    const UsualPlaces places{folder / "config.toml", "data", "resources"};
    // No config file has been written yet. Its absence from the usual place is no error, unlike
    // that of a file named with --config.
    EXPECT_EQ(readOptions({}, places)->settings.webServer, "");

    folder.write("config.toml", "# Mine\nweb-server = \"https://a.example\"\nweb-site = \"https://b.example/\"\n");
    // `web-site` is set in both places and the command line prevails, `web-server` is set in the
    // file alone and survives, and the data folder, set in neither, comes from the usual places.
    const Options options =
        *readOptions({"--web-site", "https://c.example/", "--window", "640x480", "--seed", "0"}, places);
    EXPECT_EQ(options.settings.webServer, "https://a.example");
    EXPECT_EQ(options.settings.webSite, "https://c.example/");
    EXPECT_EQ(options.window, Size(640, 480));
    EXPECT_EQ(options.seed, 0U);
    EXPECT_EQ(options.dataFolder, "data");
    EXPECT_FALSE(options.settings.debug);

    // There is a debug setting, but the config file may not set it: the name is refused there like
    // an unknown one.
    folder.write("config.toml", "debug = true\n");
    EXPECT_THROW(readOptions({}, places), std::runtime_error);
}

TEST(Options, AFaultInTheConfigFileIsPlacedByItsLine) {
    const TempFolder folder;
    const UsualPlaces places{folder / "config.toml", "data", "resources"};
    // Returns the message of the refusal, or an empty string if the options were read, so a faulty
    // file that is wrongly accepted shows up below as a mismatch with the expected message.
    const auto refusal = [&] {
        try {
            readOptions({}, places);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    const std::string file = folder / "config.toml";
    const std::pair<std::string, std::string> cases[] = {
        {"# mine\n\nweb-site = \"https://a.example/\"\ncolour = \"red\"\n",
         file + ", line 4: there is no setting \"colour\""},
        {"web-site\n", file + ", line 1: this is not of the form name = \"value\""},
        {"web-site = \"https://a\n", file + ", line 1: this is not of the form name = \"value\""},
        {"\n[section]\n", file + ", line 2: this is not of the form name = \"value\""},
        {"debug = true\n", file + ", line 1: there is no setting \"debug\""},
        {"seed = \"many\"\n", file + ", line 1: \"many\" is not a value for seed"},
        {"window = \"800x600\"\nweb-site = \"a\"\n window = \"640x480\"\n",
         file + ", line 3: window is set on an earlier line"},
    };
    for (const auto& [text, error] : cases) {
        folder.write("config.toml", text);
        EXPECT_EQ(refusal(), error) << text;
    }

    // A byte-order mark, as some editors write one.
    folder.write("config.toml", "\xEF\xBB\xBFweb-server = \"https://a.example\"\r\n");
    // Neither the mark before the first name nor the carriage return at the end of the line may
    // become part of the name or the value.
    EXPECT_EQ(readOptions({}, places)->settings.webServer, "https://a.example");

    // The file has to go first, as a folder cannot be created where a file stands.
    std::filesystem::remove(folder / "config.toml");
    std::filesystem::create_directory(folder / "config.toml");
    EXPECT_EQ(refusal(), file + " is a folder, not a file of settings");
    EXPECT_THROW(readOptions({"--config", folder / "none.toml"}, places), std::runtime_error);
}

TEST(Letterbox, KeepsTheWholeLayoutInView) {
    // The shape at launch chooses the layout, and the window's present size only places it.
    // Launched wide, 2000 x 600 shows 600 * 13 / 6 = 1300 across with (2000 - 1300) / 2 = 350 free
    // on either side, while 400 x 900 shows 400 * 3 / 4 = 300 in height with 300 above and below.
    // Launched tall at 400 x 800, the view keeps 1:2 even in a wide window: 300 x 600 in the
    // middle of 1000 x 600.
    const struct {
        Size atLaunch;
        Size now;
        Rect view;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}}, {{1280, 720}, {2000, 600}, {350, 0, 1300, 600}},
        {{800, 800}, {800, 800}, {0, 100, 800, 600}},  {{1280, 720}, {400, 900}, {0, 300, 400, 300}},
        {{400, 800}, {400, 800}, {0, 0, 400, 800}},    {{400, 800}, {1000, 600}, {350, 0, 300, 600}},
    };
    for (const auto& [atLaunch, now, view] : cases) EXPECT_EQ(Letterbox(atLaunch).view(now), view);
    // The view is 400 pixels wide for 800 units, so a pixel is 2 units: x = 250 + 100 * 2 = 450.
    // Window pixels count downwards and the layout upwards: the point is 30 pixels below the
    // view's top, so y = 600 - 30 * 2 = 540.
    EXPECT_THAT(toDesign({100, 330}, {0, 300, 400, 300}, {250, 0, 800, 600}), IsAt(450, 540));
}

TEST(Window, ALargerWindowThanTheScreenShrinksToItKeepingItsShape) {
    // The tighter side sets the scale and fractions are dropped: 1920 x 1080 in a height of 1040
    // gives 1040 * 16 / 9 = 1848.9, hence 1848. A window that fits is never enlarged, and an empty
    // room, which says nothing about the screen, leaves the wish as it is.
    const struct {
        Size wanted;
        Size room;
        Size given;
    } cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}},
        {{1920, 1080}, {1280, 1024}, {1280, 720}},
        {{1920, 1080}, {1920, 1040}, {1848, 1040}},
        {{1000, 1000}, {800, 600}, {600, 600}},
        {{1280, 720}, {}, {1280, 720}},
    };
    for (const auto& [wanted, room, given] : cases) EXPECT_EQ(fitWithin(wanted, room), given);
}

TEST(PhoneStandIns, WhatWouldCoverTheGameSendsItAwayAndBackAfterTheFrame) {
    // The application is handed over to the host, so it writes to a log that belongs to the test.
    // The log is declared before the host and therefore outlives it.
    struct Traveller : Application {
        explicit Traveller(std::string& log) : log(log) {}
        bool onLaunch() override { return true; }
        void onBackground() override { log += "away "; }
        void onForeground() override { log += "back"; }
        std::string& log;
    };
    std::string log;
    TestHost host(std::make_unique<Traveller>(log), {.settings = {.storePage = "https://store.example/"}});
    // Tells whether `cause` led to one trip away and back. The log must still be empty right after
    // the cause, because the trip has to wait for the frame to end and not interrupt the game's
    // own call. Emptying the log on return readies it for the next cause.
    const auto trips = [&](const std::function<void()>& cause) {
        cause();
        EXPECT_EQ(log, "");
        host.step();
        return std::exchange(log, "") == "away back";
    };
    // This kind of ad does not cover the game, so the game must not be told that it went away.
    EXPECT_FALSE(trips([&] { host.ads.show("smart_ad"); }));
    EXPECT_TRUE(trips([&] { host.ads.show("full_ad"); }));
    EXPECT_TRUE(trips([&] { host.activity.find(Call::OpenStorePage)(""); }));
    EXPECT_TRUE(trips([&] { host.activity.find(Call::Share)("夢"); }));

    // These are totals over the four causes above: the shared text was copied, one address was
    // opened and one message was shown.
    EXPECT_EQ(host.activity.clipboard, "夢");
    EXPECT_THAT(host.shell.urls, ElementsAre("https://store.example/"));
    EXPECT_EQ(host.shell.messages.size(), 1U);
}

TEST(PhoneStandIns, TheDesktopHasNoOfferWallNorVideoAndAStorePageOnlyWithItsAddress) {
    // Two rounds, without and with an address for the store page. A call that the desktop lacks is
    // found as an empty function, by which a caller can tell that the feature is absent.
    for (const std::string storePage : {"", "https://store.example/"}) {
        desktop::Excursion excursion;
        TestShell shell;
        desktop::DesktopActivity activity(
            excursion, shell, [](std::string_view) { return true; }, storePage);
        for (const Call call : {Call::ConnectOfferWall, Call::ShowOfferWall, Call::PlayRewardedVideo}) {
            EXPECT_FALSE(activity.find(call)) << static_cast<int>(call);
        }
        EXPECT_EQ(static_cast<bool>(activity.find(Call::OpenStorePage)), !storePage.empty());
    }
}

TEST(TextureCache, KeepsWhatIsDrawnAndLetsTheRestGoPastItsBudget) {
    const std::string square = Picture(10, 10).png();
    // A small picture takes a whole tile of 64 pixels on a side.
    constexpr std::size_t each = 64 * 64 * 4;
    // The first 40 bytes hold the PNG signature (8) and the whole header chunk (25), so the fault
    // in this file comes to light only after its size has been read.
    const TestFiles files({{"a.png", square}, {"b.png", square}, {"c.png", square}, {"cut.png", square.substr(0, 40)}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell, 2 * each);
    Texture a{"a.png"}, b{"b.png"}, c{"c.png"}, cut{"cut.png"};

    // Decoding runs in the background, and what it has finished is taken in by a later call to
    // `prefetch`, so the call is repeated until the tile is counted.
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({&a});
        return cache.bytesHeld() == each;
    }));
    // Three good pictures in one frame exceed the budget of two tiles. None may go at the end of
    // that frame, as they were drawn in it. The cut picture adds no bytes.
    for (Texture* texture : {&a, &b, &c, &cut}) cache.use(*texture);
    cache.endFrame();
    EXPECT_EQ(cache.bytesHeld(), 3 * each);

    // This frame draws `a` alone, so at its end one of the other two is dropped to come back from
    // three tiles to two. The pointer, compared below, shows that `a` was kept and not decoded
    // anew.
    const SDL_Texture* kept = cache.use(a)->pixels.get();
    cache.endFrame();
    EXPECT_EQ(cache.bytesHeld(), 2 * each);
    EXPECT_EQ(cache.use(a)->pixels.get(), kept);
    // A picture that cannot be decoded still has an entry, without pixels. It was asked for twice,
    // yet there is one warning, so the failure is remembered.
    EXPECT_FALSE(cache.use(cut)->pixels);
    EXPECT_EQ(shell.warnings.size(), 1U);
}

TEST(TextureCache, ANewScreensPicturesTakeThePlaceOfTheLastScreensWithinItsFirstFrame) {
    const std::string square = Picture(10, 10).png();
    constexpr std::size_t each = 64 * 64 * 4;
    const TestFiles files({{"a.png", square}, {"b.png", square}, {"c.png", square}, {"d.png", square}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell, 2 * each);
    Texture a{"a.png"}, b{"b.png"}, c{"c.png"}, d{"d.png"};

    for (Texture* texture : {&a, &b}) cache.use(*texture);
    cache.endFrame();
    // The budget is already full of `a` and `b`, which belong to a finished frame. Room must be
    // made as each new picture comes in. If it were made at the end of the frame, the cache would
    // reach four tiles on the way, twice its budget.
    for (Texture* texture : {&c, &d}) {
        ASSERT_TRUE(cache.use(*texture)->pixels);
        EXPECT_EQ(cache.bytesHeld(), 2 * each) << "after " << texture->path;
    }
    cache.endFrame();
    EXPECT_EQ(cache.bytesHeld(), 2 * each);
}

TEST(TextureCache, APictureDecodedAheadOfNeedOutlastsOnesThatWereDrawnBefore) {
    const std::string square = Picture(10, 10).png();
    constexpr std::size_t each = 64 * 64 * 4;
    const TestFiles files({{"drawn.png", square}, {"awaited.png", square}, {"now.png", square}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell, 2 * each);
    Texture drawn{"drawn.png"}, awaited{"awaited.png"}, now{"now.png"};

    EXPECT_TRUE(eventually([&] {
        cache.prefetch({&awaited});
        return cache.bytesHeld() == each;
    }));
    // Neither frame asks for anything ahead, and each draws one picture. The second needs a third
    // tile where two are allowed, and `drawn` has to give way: its frame is past, while `awaited`
    // has yet to be shown. Going by the time of last drawing alone would drop the wrong one.
    for (Texture* shown : {&drawn, &now}) {
        cache.prefetch({});
        cache.use(*shown);
        cache.endFrame();
    }
    EXPECT_EQ(cache.bytesHeld(), 2 * each);
    cache.use(awaited);
    EXPECT_EQ(cache.bytesHeld(), 2 * each) << "the awaited picture was decoded twice";
}

TEST(TextureCache, ThePicturesAScreenKeepsAskingForStayWithinTheBudgetBesideWhatItDraws) {
    const std::string square = Picture(10, 10).png();
    constexpr std::size_t each = 64 * 64 * 4;
    const TestFiles files({{"a.png", square}, {"b.png", square}, {"soon.png", square}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell, 2 * each);
    Texture a{"a.png", {10, 10}}, b{"b.png", {10, 10}}, soon{"soon.png", {10, 10}};

    cache.prefetch({&soon});
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({&soon});
        return cache.bytesHeld() == each;
    }));
    // What is drawn fills the budget by itself, so `soon` has no room beside it however often it
    // is asked for. Many frames are needed, since a background decode that should not have begun
    // might come back only after several of them.
    for (int frame = 0; frame < 30; ++frame) {
        cache.prefetch({&soon});
        for (Texture* shown : {&a, &b}) cache.use(*shown);
        cache.endFrame();
        ASSERT_LE(cache.bytesHeld(), 2 * each) << "frame " << frame;
    }
    cache.prefetch({&soon});
    EXPECT_EQ(cache.bytesHeld(), 2 * each) << "what is drawn is let go for what is only asked for";
}

/// The baked resources, where the files whose names begin "slow" are read only once the test lets them, and each read
/// says on which thread it ran.
class SlowFiles : public TestFiles {
public:
    using TestFiles::TestFiles;

    // Runs on whichever thread the cache reads from, possibly on several at once, so the record
    // and the flag are guarded by the mutex. The members are mutable because the interface makes
    // reading const.
    std::optional<std::string> read(std::string_view path, std::size_t limit) const override {
        std::unique_lock lock(mutex_);
        // Noted before the wait, so that a test can see that a read has begun while it is still
        // held back.
        readers_.push_back(std::this_thread::get_id());
        // The flag is checked before and after each wake-up, so a release that came before the
        // read is not lost and a spurious wake-up does no harm.
        if (path.starts_with("slow")) letGo_.wait(lock, [this] { return slowLetGo_; });
        // The real read needs no guard. Holding the lock through it would make reads take turns
        // and hide whether they overlap.
        lock.unlock();
        return TestFiles::read(path, limit);
    }

    // There is no way back: once released, later reads of slow files pass at once. Every waiting
    // thread is woken, since several may be held.
    void letGo() {
        const std::lock_guard lock(mutex_);
        slowLetGo_ = true;
        letGo_.notify_all();
    }

    /// The threads of the reads begun so far, one for each read.
    std::vector<std::thread::id> readers() const {
        // The caller gets a copy made under the lock, because decoder threads may add to the list
        // at any time.
        const std::lock_guard lock(mutex_);
        return readers_;
    }

    static constexpr std::string_view slowPath = "slow.png";

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable letGo_;
    mutable std::vector<std::thread::id> readers_;
    bool slowLetGo_ = false;
};

TEST(TextureCache, AnImpatientFrameLeavesOutWhatIsStillBeingDecodedAndSaysSo) {
    const std::string square = Picture(10, 10).png();
    // Declared before the cache, here and in the tests below, so that it outlives the cache's
    // background reads.
    SlowFiles files({{std::string(SlowFiles::slowPath), square}, {"quick.png", square}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell);
    Texture slow{std::string(SlowFiles::slowPath)}, quick{"quick.png"};

    // An impatient cache returns null for a picture that is not ready. A patient one would have to
    // wait here for a read that is released only further down, and the test would hang.
    cache.setPatient(false);
    EXPECT_EQ(cache.use(slow), nullptr);
    cache.endFrame();
    EXPECT_TRUE(cache.leftOut());
    files.letGo();
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({});
        return cache.bytesHeld() > 0;
    }));
    // With the decoded picture taken in, even an impatient frame gets it, and a frame with nothing
    // omitted clears `leftOut`.
    EXPECT_NE(cache.use(slow), nullptr);
    cache.endFrame();
    EXPECT_FALSE(cache.leftOut());

    // Nobody asked for `quick` ahead, so a patient `use` has to wait for it. The wait must still
    // be for a background thread: none of the recorded reads may carry this thread's id.
    cache.setPatient(true);
    ASSERT_NE(cache.use(quick), nullptr);
    EXPECT_TRUE(cache.use(quick)->pixels);
    cache.endFrame();
    EXPECT_FALSE(cache.leftOut());
    EXPECT_EQ(std::ranges::count(files.readers(), std::this_thread::get_id()), 0) << "the main thread decoded";
}

TEST(TextureCache, AFrameFullOfPicturesNotAskedForAheadDecodesThemOnAFewThreads) {
    const std::string square = Picture(10, 10).png();
    std::vector<std::unique_ptr<Texture>> textures;
    TestFiles::Overlay overlay;
    for (int number = 0; number < 12; ++number) {
        const std::string path = fmt::format("slow{}.png", number);
        overlay.emplace(path, square);
        textures.push_back(std::make_unique<Texture>(path, Size(10, 10)));
    }
    SlowFiles files(overlay);
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell);

    cache.setPatient(false);
    // Twelve pictures are wanted in one frame, none is ready, and each call must return without
    // waiting while its read is started or queued.
    for (const auto& texture : textures) EXPECT_EQ(cache.use(*texture), nullptr);
    cache.endFrame();
    // As the reads are held back, this many can have begun only if that many threads are at work
    // at the same time.
    ASSERT_TRUE(eventually([&] { return files.readers().size() >= TextureCache::decodersAtOnce; }));
    files.letGo();
    // Each round is a frame of its own that asks for the twelve again, until one leaves nothing
    // out. Twelve reads in total then mean that asking again for a picture already under way did
    // not start a second read.
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({});
        for (const auto& texture : textures) cache.use(*texture);
        cache.endFrame();
        return !cache.leftOut();
    }));
    std::vector<std::thread::id> threads = files.readers();
    EXPECT_EQ(threads.size(), textures.size());
    // `unique` removes only neighbouring duplicates, hence the sort. What is left in front is one
    // entry per thread, and its length is the number of threads that read.
    std::ranges::sort(threads);
    EXPECT_LE(std::ranges::distance(threads.begin(), std::ranges::unique(threads).begin()),
              static_cast<std::ptrdiff_t>(TextureCache::decodersAtOnce));
}

TEST(TextureCache, APictureBeingDecodedWhenTheViewBeginsToMagnifyIsDecodedAgainAtTwiceTheSize) {
    SlowFiles files(
        {{std::string(SlowFiles::slowPath), Picture(10, 10).png()}, {"slow@2x.png", Picture(20, 20).png()}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell);
    Texture slow{std::string(SlowFiles::slowPath), {10, 10}};

    cache.prefetch({&slow});
    // The view may be magnified only after the read at the plain size has begun. Otherwise the
    // cache could go straight to the larger file, and the change during decoding would go
    // untested.
    ASSERT_TRUE(eventually([&] { return files.readers().size() == 1; }));
    cache.setMagnified(true);
    files.letGo();
    const TextureCache::Entry* entry = cache.use(slow);
    ASSERT_TRUE(entry && entry->pixels);
    int width = 0;
    // The two files differ in size, so the width tells which of them the entry was made from: 10
    // for the plain one, 20 for the doubled one.
    SDL_QueryTexture(entry->pixels.get(), nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, 20);
}

TEST(TextureCache, LargePicturesAskedForTogetherAreDecodedAFewAtATime) {
    const std::string square = Picture(10, 10).png();
    SlowFiles files({{std::string(SlowFiles::slowPath), square}, {"b.png", square}, {"c.png", square}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell);
    // Each would take sixteen megabytes.
    constexpr Size sheet{2048, 2048};
    // The declared size is far from that of the files, which are 10 x 10. The cache has to hold
    // back by what it was told, as it knows no more before decoding. The bytes held in the end are
    // those of the real pictures, three tiles of 64 x 64.
    Texture slow{std::string(SlowFiles::slowPath), sheet}, b{"b.png", sheet}, c{"c.png", sheet};

    // The slow picture comes first and stays unfinished. The other two would not be held back by
    // SlowFiles, so if either were begun its read would be recorded at once.
    cache.prefetch({&slow, &b, &c});
    ASSERT_TRUE(eventually([&] { return !files.readers().empty(); }));
    // The others would have begun within a few frames.
    for (int frame = 0; frame < 10; ++frame) {
        cache.prefetch({});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(files.readers().size(), 1U) << "all three were decoded at once";
    files.letGo();
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({});
        return cache.bytesHeld() == 3 * 64 * 64 * 4;
    }));
    EXPECT_EQ(files.readers().size(), 3U);
}

TEST(TextureCache, ALargePictureDecodedAheadGoesToTheRendererThroughSeveralFrames) {
    const std::string large = Picture(2048, 1024).png();
    const TestFiles files({{"a.png", large}, {"b.png", large}});
    TestShell shell;
    const Window window({100, 100}, Window::Mode::Offscreen);
    TextureCache cache(window.renderer(), files, shell);
    Texture a{"a.png", {2048, 1024}}, b{"b.png", {2048, 1024}};

    // Both sides are multiples of 64, so the tiles add nothing and the sum is exact: two pictures
    // of 8 MiB. They are counted as soon as they are decoded, even though they have not yet
    // reached the renderer.
    EXPECT_TRUE(eventually([&] {
        cache.prefetch({&a, &b});
        return cache.bytesHeld() == std::size_t{2 * 2048 * 1024 * 4};
    }));
    cache.setPatient(false);
    // Decoded is not yet drawable: the pixels must still be handed to the renderer, and one
    // impatient frame may not do that for both pictures. The one left over is reported by
    // `leftOut`.
    const int drawable = (cache.use(a) != nullptr) + (cache.use(b) != nullptr);
    cache.endFrame();
    EXPECT_LT(drawable, 2) << "eight megabytes went to the renderer in one frame";
    EXPECT_TRUE(cache.leftOut());

    // A patient frame finishes the transfer whatever it costs, so both pictures must have pixels
    // at once.
    cache.setPatient(true);
    for (Texture* picture : {&a, &b}) {
        ASSERT_NE(cache.use(*picture), nullptr);
        EXPECT_TRUE(cache.use(*picture)->pixels);
    }
    cache.endFrame();
    EXPECT_FALSE(cache.leftOut());
}

/// A picture drawn into a rectangle of a layout of 100 x 100 units, as a batch of its own.
void addPicture(Pass& pass, Texture& texture, const Rect& rect) {
    // Indices count from the start of the pass, so they are shifted by the vertices already there.
    // This lets several pictures share one pass.
    const auto first = static_cast<int>(pass.vertices.size());
    const Rgba white{opaque, opaque, opaque, opaque};
    // The corners run around the rectangle from its lower left, and two triangles share the
    // diagonal from the first to the third. The layout counts upwards and picture rows downwards,
    // hence 1 - y in the texture coordinate.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        pass.vertices.push_back(
            {{rect.x + rect.width * corner.x, rect.y + rect.height * corner.y}, white, {corner.x, 1 - corner.y}});
    }
    const auto firstIndex = static_cast<int>(pass.indices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) pass.indices.push_back(first + corner);
    pass.batches.push_back({.brush = {.texture = &texture}, .firstIndex = firstIndex, .indexCount = 6});
}

TEST(Renderer, WhatStandsStillUnderAMovingPictureIsDrawnAsItWouldBeAfresh) {
    const TestFiles files({{"red.png", Picture(4, 4, {200, 0, 0, 255}).png()},
                           {"blue.png", Picture(4, 4, {0, 0, 200, 255}).png()},
                           {"veil.png", Picture(4, 4, {0, 100, 0, 128}).png()},
                           {"spot.png", Picture(4, 4, {250, 250, 0, 255}).png()},
                           {"mover.png", Picture(4, 4, {255, 255, 255, 255}).png()},
                           {"badge.png", Picture(4, 4, {0, 120, 120, 160}).png()}});
    TestShell shell;
    constexpr Size size{100, 100};
    const Window window(size, Window::Mode::Offscreen);
    Texture red{"red.png", {4, 4}}, blue{"blue.png", {4, 4}}, veil{"veil.png", {4, 4}}, spot{"spot.png", {4, 4}},
        mover{"mover.png", {4, 4}}, badge{"badge.png", {4, 4}};
    // Only the backdrop and the mover's place vary. The veil and the badge are translucent, so
    // drawing them twice or in the wrong order changes the colours.
    const auto frame = [&](Texture& backdrop, float moverX) {
        Pass pass;
        addPicture(pass, backdrop, {0, 0, 100, 100});
        addPicture(pass, veil, {10, 10, 80, 80});
        addPicture(pass, spot, {45, 45, 10, 10});
        addPicture(pass, mover, {moverX, 35, 30, 30});
        addPicture(pass, badge, {75, 40, 20, 20});
        return DrawList{{0, 0, 100, 100}, {std::move(pass)}};
    };
    const auto picture = [&](Renderer& renderer, const DrawList& list) {
        renderer.draw({&list, 1}, {{}, size});
        Picture shown(100, 100);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), 100 * 4);
        return shown;
    };

    // This renderer lives through the whole sequence and may reuse what it drew before. `fresh`,
    // made anew for each frame, has nothing to reuse and so serves as the reference.
    Renderer kept(window.renderer(), files, shell);
    // The mover hides the spot while the still part is kept, then moves away from it and under the badge above it;
    // then the backdrop changes.
    const std::vector<std::pair<Texture*, float>> frames{{&red, 0},   {&red, 5},   {&red, 35}, {&red, 40}, {&red, 0},
                                                         {&red, 70},  {&red, 70},  {&red, 70}, {&red, 0},  {&blue, 0},
                                                         {&blue, 10}, {&blue, 20}, {&blue, 70}};
    for (std::size_t number = 0; number < frames.size(); ++number) {
        const DrawList list = frame(*frames[number].first, frames[number].second);
        Renderer fresh(window.renderer(), files, shell);
        const Picture expected = picture(fresh, list);
        const float moverX = frames[number].second;
        // Checks the reference itself, lest both renderers be wrong in the same way. The mover is
        // 30 wide, so it covers x = 50 just when it starts between 20 and 50: at 35 it spans 35 to
        // 65 and the centre is white, at 70 the yellow spot shows.
        ASSERT_EQ(expected.at(50, 50) == Rgba(255, 255, 255, 255), moverX > 20 && moverX < 50) << "frame " << number;
        EXPECT_TRUE(picture(kept, list) == expected) << "frame " << number;
    }
}

/// A window that the game's own OpenGL draws on, on an X server of the test's own.
class OpenGlWindow {
public:
    explicit OpenGlWindow(Size size) : screen_(400, 400) {
        // SDL reads these variables when its video starts, so they must be set before the window
        // is made. `variable` gives name=value, of which `setenv` needs the part after the sign.
        const std::string display = screen_.variable();
        setenv("DISPLAY", display.substr(display.find('=') + 1).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("WAYLAND_DISPLAY");
        window_.emplace(size, Window::Mode::Windowed);
    }

    SDL_Renderer* renderer() const { return window_->renderer(); }
    std::string rendererName() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer(), &info);
        return info.name;
    }

private:
    // The order of these two matters: the window is closed before the screen it stands on goes
    // away. It is optional so that it can be made in the constructor's body, after the environment
    // has been set.
    VirtualScreen screen_;
    std::optional<Window> window_;
};

/// Pictures laid over a backdrop at whole units of a layout of 80 x 80, some of them moving from frame to frame.
class Scenery {
public:
    static constexpr float side = 80;

    // The seed fixes the whole sequence of frames, so a failure can be repeated.
    explicit Scenery(std::uint32_t seed) : random_(seed) {
        for (std::size_t number = 0; number < colours.size(); ++number) {
            Picture picture(4, 4);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    const Rgba colour = colours[number];
                    // A shade rising from 4/10 of the alpha at one corner to all of it at the
                    // opposite one caps each channel. The first colour starts as (102, 40, 40) and
                    // ends as (250, 40, 40), so a picture that is shifted or sampled differently
                    // does not look the same, as a flat one could.
                    const auto shade = static_cast<std::uint8_t>(colour.a * (4 + x + y) / 10);
                    picture.at(x, y) = {std::min(colour.r, shade), std::min(colour.g, shade), std::min(colour.b, shade),
                                        colour.a};
                }
            }
            files.overlay.emplace(fmt::format("{}.png", number), picture.png());
            textures_.push_back(std::make_unique<Texture>(fmt::format("{}.png", number), Size(4, 4)));
            // Every other picture is drawn without smoothing, so both filters occur among the
            // pieces.
            if (number % 2 == 1) textures_.back()->filter = Filter::Nearest;
        }
        for (int number = 0; number < 7; ++number) pieces_.push_back(anyPiece());
        // The bottom piece is opaque and covers the layout. Later changes pick from index 1
        // upwards, so it is never moved, replaced or covered up by a swap.
        pieces_.front() = {textures_.front().get(), {0, 0, side, side}};
    }

    /// The next frame: now and then the pictures move, or one is laid over another.
    DrawList next() {
        // About three frames in ten replace a piece and one in ten swaps two, which may turn out
        // to be the same one. The rest repeat the frame before, giving a renderer stretches in
        // which everything stands still.
        const float chance = std::uniform_real_distribution<float>(0, 1)(random_);
        if (chance < 0.3f) {
            pieces_[index(1, pieces_.size() - 1)] = anyPiece();
        } else if (chance < 0.4f) {
            std::swap(pieces_[index(1, pieces_.size() - 1)], pieces_[index(1, pieces_.size() - 1)]);
        }
        Pass pass;
        for (const auto& [texture, rect] : pieces_) addPicture(pass, *texture, rect);
        return DrawList{{0, 0, side, side}, {std::move(pass)}};
    }

    TestFiles files;

private:
    static constexpr std::array<Rgba, 6> colours{{{250, 40, 40, 255},
                                                  {40, 250, 40, 255},
                                                  {60, 60, 250, 255},
                                                  {250, 250, 40, 200},
                                                  {40, 250, 250, 120},
                                                  {250, 40, 250, 255}}};

    std::size_t index(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }
    float unit(int low, int high) { return static_cast<float>(std::uniform_int_distribution(low, high)(random_)); }
    std::pair<Texture*, Rect> anyPiece() {
        // Places run from -5 to 80 and sizes from 3 to 50, so pieces may hang over the edges of
        // the layout or lie wholly outside it.
        const float width = unit(3, 50), height = unit(3, 50);
        return {textures_[index(1, textures_.size() - 1)].get(),
                {unit(-5, static_cast<int>(side)), unit(-5, static_cast<int>(side)), width, height}};
    }

    std::mt19937 random_;
    // The pieces, and the draw lists made from them, point to these textures, so the scenery has
    // to outlive the lists it hands out.
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::pair<Texture*, Rect>> pieces_;
};

TEST(Renderer, TheStillPartOfAFrameIsDrawnExactlyAsAfreshWithOpenGlAtEveryScale) {
    TestShell shell;
    for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f}) {
        // Letterboxed, as in a window taller than the layout.
        const int side = static_cast<int>(Scenery::side * scale), band = 7;
        const Size size(side, side + 2 * band);
        const OpenGlWindow window(size);
        // SDL can fall back to another renderer, with which the comparison would say nothing about
        // OpenGL.
        ASSERT_EQ(window.rendererName(), "opengl");
        Scenery scenery(static_cast<std::uint32_t>(scale * 100));
        Renderer kept(window.renderer(), scenery.files, shell);
        const auto picture = [&](Renderer& renderer, const DrawList& list) {
            renderer.draw({&list, 1}, {0, band, static_cast<float>(side), static_cast<float>(side)});
            // The picture takes in the bands above and below the layout too, so anything drawn or
            // left behind there counts as a difference.
            Picture shown(side, side + 2 * band);
            SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), side * 4);
            return shown;
        };
        int differing = 0;
        constexpr int frames = 150;
        for (int number = 0; number < frames; ++number) {
            const DrawList list = scenery.next();
            Renderer fresh(window.renderer(), scenery.files, shell);
            const Picture expected = picture(fresh, list);
            const Picture shown = picture(kept, list);
            int wrong = 0;
            for (std::size_t at = 0; at < shown.pixels.size(); ++at) wrong += shown.pixels[at] != expected.pixels[at];
            if (wrong > 0) ADD_FAILURE() << wrong << " pixels differ in frame " << number << " at scale " << scale;
            differing += wrong > 0;
        }
        EXPECT_EQ(differing, 0) << "of " << frames << " frames at scale " << scale;
    }
}

TEST(Renderer, AStillPictureIsDrawnAnewWhenTheViewShowsAnotherPartOfTheLayout) {
    Scenery scenery(7);
    TestShell shell;
    constexpr int side = static_cast<int>(Scenery::side);
    const Window window({side, side}, Window::Mode::Offscreen);
    Renderer kept(window.renderer(), scenery.files, shell);
    const auto picture = [&](Renderer& renderer, const DrawList& list) {
        renderer.draw({&list, 1}, {0, 0, Scenery::side, Scenery::side});
        Picture shown(side, side);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), side * 4);
        return shown;
    };
    const DrawList still = scenery.next();
    // A shake: the same pass, seen from a little aside, for as many frames as the still picture takes to be made.
    for (const float aside : {0.0f, 0.0f, 0.0f, 6.0f, 6.0f, 6.0f, -3.0f, -3.0f}) {
        DrawList list = still;
        // The vertices stay the same and only the visible area moves. A renderer that compared the
        // passes alone would find nothing changed and show the old part of the layout.
        list.area.x = aside;
        Renderer fresh(window.renderer(), scenery.files, shell);
        EXPECT_TRUE(picture(kept, list) == picture(fresh, list)) << "seen from " << aside;
    }
}

TEST(Renderer, ASurfaceShowsNothingOfWhatItsPassDrewInAnEarlierFrame) {
    const TestFiles files(
        {{"red.png", Picture(4, 4, {200, 0, 0, 255}).png()}, {"mover.png", Picture(4, 4, {255, 255, 255, 255}).png()}});
    TestShell shell;
    constexpr Size size{100, 100};
    const Window window(size, Window::Mode::Offscreen);
    Texture red{"red.png", {4, 4}}, mover{"mover.png", {4, 4}};
    Renderer renderer(window.renderer(), files, shell);
    for (const float moverX : {10.0f, 60.0f, 30.0f}) {
        // This pass comes first in the list and is drawn into a surface, where nothing but the
        // mover covers the ground. What an earlier frame left there would show through in the
        // next.
        Pass captured;
        addPicture(captured, mover, {moverX, 40, 20, 20});
        Pass shown;
        addPicture(shown, red, {0, 0, 100, 100});
        addPicture(shown, red, {0, 0, 100, 100});
        // The second full-size rectangle is turned from the red picture into one that shows
        // surface 0, the result of the first pass. Where that is empty, the red below it must
        // remain.
        shown.batches.back().brush = {.surface = 0};
        const DrawList list{{0, 0, 100, 100}, {std::move(captured), std::move(shown)}};
        renderer.draw({&list, 1}, {{}, size});
        Picture picture(100, 100);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 100 * 4);
        // The mover covers 10 to 30, then 60 to 80, then 30 to 50. So x = 20 must be red again in
        // the second frame and x = 70 in the third, which fails if the surface is not cleared.
        for (const int x : {5, 20, 40, 70, 95}) {
            const bool covered = x > moverX && x < moverX + 20;
            EXPECT_EQ(picture.at(x, 50), covered ? Rgba(255, 255, 255, 255) : Rgba(200, 0, 0, 255))
                << "at " << x << " with the mover at " << moverX;
        }
    }
}

TEST(Bitmap, APictureLargerThanTheGameDrawsIsRefusedFromItsHeader) {
    constexpr int side = static_cast<int>(largestSide);
    // The limit applies to each side by itself and is still allowed: a picture of the largest
    // width and one row passes, one column more is refused, and so is a tall one of a single
    // column.
    for (const auto& [width, height, refused] : {std::tuple{side, 1, false}, {side + 1, 1, true}, {1, 17000, true}}) {
        const auto bitmap = decodeBitmap(Picture(width, height).png());
        EXPECT_EQ(!bitmap, refused) << width << " x " << height;
    }
}

TEST(Bitmap, APictureFileCutShortOrRefusedByTheSystemSaysSo) {
    Picture backdrop(64, 48);
    for (int y = 0; y < backdrop.height; ++y) {
        for (int x = 0; x < backdrop.width; ++x) backdrop.at(x, y) = {static_cast<std::uint8_t>(4 * x), 90, 200, 255};
    }
    const std::string jpeg = backdrop.jpeg();
    const TempFolder folder;
    folder.write("whole.jpg", jpeg);
    // Three quarters of the file keep the header whole and end within the picture. JPEG decoders
    // commonly fill in the rows that are lost and carry on, so this must be noticed and reported
    // as a fault.
    folder.write("cut.jpg", jpeg.substr(0, jpeg.size() * 3 / 4));
    folder.write("cut.png", backdrop.png().substr(0, backdrop.png().size() / 2));
    const ResourceFiles files(folder.path());
    EXPECT_TRUE(readPicture(files, "whole.jpg").bitmap);
    for (const char* cut : {"cut.jpg", "cut.png"}) {
        const PictureFile picture = readPicture(files, cut);
        EXPECT_FALSE(picture.bitmap) << cut;
        EXPECT_NE(picture.fault, "") << cut;
    }
    EXPECT_EQ(readPicture(files, "cut.jpg").fault, "its file ends before the picture does");

    // In a child of its own, since the limit holds for the whole process: it may open no more files.
    const pid_t child = fork();
    if (child == 0) {
        // `dup` returns the lowest free descriptor, and the limit is one more than the highest
        // number allowed. If 7 is free, 0 to 6 are taken, and a limit of 7 leaves no number for
        // another file.
        const int free = dup(STDIN_FILENO);
        close(free);
        const rlimit limit{static_cast<rlim_t>(free), static_cast<rlim_t>(free)};
        setrlimit(RLIMIT_NOFILE, &limit);
        const PictureFile refused = readPicture(files, "whole.jpg");
        // The verdict travels in the exit status, since a failure recorded in the child would not
        // reach the parent. `_exit` skips the exit handlers and buffered output that the child
        // inherited.
        _exit(!refused.bitmap && refused.fault == "the system refused to open its file: Too many open files" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(Bitmap, TransparentBordersAndWideGapsAreNotInked) {
    Picture frame(400, 50, {.a = 0});
    frame.at(0, 10) = frame.at(20, 30) = frame.at(390, 49) = {200, 100, 0, 51};
    const Bitmap bitmap = *decodeBitmap(frame.png());
    // Each area reaches one pixel beyond its ink, cut off at the picture's edge. The dots at (0,
    // 10) and (20, 30) share one area, x 0 to 21 and y 9 to 31, hence 22 x 23. The dot at (390,
    // 49) lies across a wide gap and gets its own, 3 wide but 2 high at the bottom edge.
    EXPECT_THAT(bitmap.inked, ElementsAre(Rect(0, 9, 22, 23), Rect(389, 48, 3, 2)));
    // The decoded colours are multiplied by their alpha: 200 * 51 / 255 = 40 and 100 * 51 / 255 =
    // 20.
    EXPECT_EQ(bitmap.pixels()[10 * 400], (Rgba{40, 20, 0, 51}));
}

/// A WAV file of a minute of silence. The library may miss a pause that comes just as a loop starts again.
std::string silence() {
    // Copies the value's bytes as they lie in memory, which gives the low byte first that WAV asks
    // for on a little-endian machine.
    const auto number = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    constexpr std::uint32_t samples = 60 * 8000;
    // The first size counts what follows it, 36 bytes of header and the samples. Two of the
    // numbers pack a pair of 16-bit fields each: PCM with one channel, and one byte per frame with
    // 8 bits per sample. Such samples are unsigned, so silence is 0x80 and not 0.
    return "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x0001'0001) + number(8000) + number(8000) +
           number(0x0008'0001) + "data" + number(samples) + std::string(samples, '\x80');
}

TEST(Mixer, OverlapsEffectsReplacesTheMusicAndWarnsOncePerBadFile) {
    // The dummy driver needs no sound device, and the override priority keeps a driver named in
    // the environment from taking its place.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const TestFiles files({{"hum.wav", silence()}, {"noise.mp3", "not a sound"}});
    TestShell shell;
    Mixer mixer(files, shell);
    using enum Audio::Kind;

    // Twenty at once are more than the eight channels SDL_mixer starts with, so the mixer has to
    // provide for more.
    std::vector<SoundId> effects(20);
    for (SoundId& id : effects) id = mixer.play(Effect, "hum.wav", true, 0.5f);
    mixer.stop(effects[3]);
    mixer.stop(noSound);
    SDL_Delay(2);  // The library marks a pause by its time, which must not be 0.
    mixer.pause(effects[4]);
    // A paused channel still counts as playing: of 20 effects one was stopped, leaving 19, and one
    // of these is paused. Stopping `noSound` must change nothing.
    EXPECT_EQ(Mix_Playing(-1), 19);
    EXPECT_EQ(Mix_Paused(-1), 1);

    // The first music is paused and then replaced. The new one must not inherit the pause, and the
    // old id must no longer reach it: stopping it or raising its volume has no effect.
    const SoundId replaced = mixer.play(Music, "hum.wav", true, 1);
    mixer.pause(replaced);
    mixer.play(Music, "hum.wav", true, 0.25f);
    mixer.stop(replaced);
    mixer.setVolume(replaced, 1);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    // SDL_mixer's full volume is 128, so 0.25 gives 32. The call through the old id would have
    // made it 128. An argument of -1 only asks.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);

    // Four attempts fail, each bad path once as an effect and once as music, but there are two
    // warnings, one for each path.
    for (const Audio::Kind kind : {Effect, Music}) {
        for (const char* path : {"noise.mp3", "none.mp3"}) EXPECT_EQ(mixer.play(kind, path, false, 1), noSound);
    }
    EXPECT_EQ(shell.warnings.size(), 2U);
}

}  // namespace
