/*
 * Runs the built program as a child process and judges it from outside: by its exit code, its
 * streams, the files in its home folder and the pixels of a virtual X screen. Each test has a
 * fixture of its own and so a new home folder, and two runs within one test share that home, which
 * is how saved games and the refusal of a second copy come to be tested. What takes time on the
 * screen is awaited with eventually(), which repeats a lambda until it gives true or patience runs
 * out, so a lambda that clicks or presses a key may do so many times.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "support/LoopbackServer.h"
#include "support/Patience.h"
#include "support/Process.h"
#include "support/VirtualScreen.h"

using testing::HasSubstr;
using Texts = std::vector<std::string>;

namespace {

/// The real program, with a home folder of its own.
class Program : public testing::Test {
protected:
    // The program's path goes first, as argv[0], and HOME is added to whatever the caller gives. A
    // test that needs HOME to be missing or empty therefore has to build its Process directly.
    Process start(Texts arguments, Texts environment) {
        arguments.insert(arguments.begin(), PELLUCOR_PROGRAM);
        environment.push_back("HOME=" + home.path());
        return Process(arguments, environment);
    }

    // Exactly one line end is wanted in the errors, so a second message fails, and so does a
    // reason without a line end.
    void expectRefusal(const Texts& arguments, const Texts& environment, const std::string& reason) {
        Process game = start(arguments, environment);
        EXPECT_EQ(game.exitCode(), 1) << reason;
        EXPECT_THAT(game.errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }

    // Relative to home: where the game keeps its store when no --data-dir is given.
    const std::string saves = ".local/share/pellucor/saves.db";
    // SDL's offscreen driver draws without a display and its dummy driver takes sound without a
    // device, so neither can be the reason for a refusal.
    const Texts unseen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    TempFolder home;
};

TEST_F(Program, ShowsAPictureAsksItsServerAndEndsCleanlyOnASignal) {
    const VirtualScreen screen;
    const LoopbackServer server({{.body = "0"}});
    // A blank screen has to fail this check first, or passing it below would say nothing about the
    // game.
    ASSERT_FALSE(screen.showsAPicture());
    Process game =
        start({"--window", "800x600", "--web-server", server.url()}, {screen.variable(), "SDL_AUDIODRIVER=dummy"});
    EXPECT_TRUE(eventually([&] { return screen.showsAPicture(); })) << game.errors();
    EXPECT_TRUE(eventually([&] { return !server.requests().empty(); }));

    // This second start has the first one's home and must come before terminate(), since only a
    // game still running can cause the refusal.
    expectRefusal({}, unseen, "already running");
    game.terminate();
    // 0 means that the game caught the signal and returned. A process that a signal ends gives -1
    // instead, as the killed game does further down.
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
}

TEST_F(Program, OpensAWindowNoLargerThanTheScreen) {
    const VirtualScreen screen;
    Process game = start({"--window", "1920x1080"}, {screen.variable(), "SDL_AUDIODRIVER=dummy"});
    // With --sync xdotool waits for a window of that name to appear, so no eventually() is needed
    // here.
    Process geometry({"xdotool", "search", "--sync", "--name", "^Pellucor$", "getwindowgeometry"}, {screen.variable()});
    EXPECT_EQ(geometry.exitCode(), 0);
    // The screen is 800x600. The width is the tighter fit, 800 / 1920 against 600 / 1080, so the
    // height becomes 1080 * 800 / 1920 = 450 and the shape is kept.
    EXPECT_THAT(geometry.output(), HasSubstr("Geometry: 800x450")) << game.errors();
}

TEST_F(Program, GoesOnWithoutSoundOrItsDamagedSavesAndQuitsOnEscapeAtTheTitle) {
    const VirtualScreen screen;
    home.write(saves, "a letter, not a database");
    Process game = start({"--window", "800x600"}, {screen.variable(), "SDL_AUDIODRIVER=none"});
    // A key pressed before the window can take it is lost, so Escape is sent again on every round.
    EXPECT_TRUE(eventually([&] {
        screen.perform({"key", "Escape"});
        return !game.running();
    }));
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("no sound device"));
    EXPECT_THAT(game.errors(), HasSubstr("saves.db.damaged"));
    EXPECT_EQ(home.read(saves + ".damaged"), "a letter, not a database");
}

/// The program played by real clicks on a screen of its own.
class ProgramOnScreen : public Program {
protected:
    // Takes the name of a picture without its ending, looks the file up beside the program, and
    // gives the middle of the place where it shows, ready for a click.
    std::optional<VirtualScreen::Point> find(const std::string& button) const {
        const auto folder = std::filesystem::path(PELLUCOR_PROGRAM).parent_path() / "resources/Image/UI";
        return screen.find(folder / (button + ".png"));
    }
    /// Clicks the first of the buttons that shows, or else the first slot's place, until the goal shows.
    bool reaches(const std::string& goal, const Texts& buttons) const {
        // In pixels of the screen, so it fits only the 800x600 that `window` asks for.
        constexpr VirtualScreen::Point firstSlot{400, 95};
        return eventually([&] {
            // Looked for before any click, so that nothing is clicked once the goal is there.
            if (find(goal)) return true;
            std::optional<VirtualScreen::Point> place;
            // The order of the list decides: while pop_ok shows, a title_menu_start after it is
            // not even looked for.
            for (const std::string& button : buttons) place = place ? place : find(button);
            screen.click(place.value_or(firstSlot));
            return false;
        });
    }

    // Must stay above `environment`, whose initializer asks it for its variable: members are made
    // in the order of their declaration.
    const VirtualScreen screen;
    const Texts window{"--window", "800x600"};
    const Texts environment{screen.variable(), "SDL_AUDIODRIVER=dummy"};
};

TEST_F(ProgramOnScreen, KeepsAGameSavedByRealClicksThroughAKill) {
    Process first = start(window, environment);
    ASSERT_TRUE(reaches("menu_save", {"pop_ok", "title_menu_start"}));
    // While menu_save shows it is clicked. Once it is out of sight the clicks fall on the first
    // slot, until the question comes up.
    ASSERT_TRUE(reaches("pop_yes", {"menu_save"}));
    // True only on a round that no longer finds the question, so the kill cannot come before the
    // answer is taken.
    ASSERT_TRUE(eventually([&] {
        const auto yes = find("pop_yes");
        if (yes) screen.click(*yes);
        return !yes;
    }));
    first.kill();
    EXPECT_EQ(first.exitCode(), -1);

    // An empty slot asks no question.
    Process second = start(window, environment);
    ASSERT_TRUE(reaches("pop_yes", {"pop_ok", "title_menu_continue"}));
    EXPECT_TRUE(reaches("menu_save", {"pop_yes"}));
    EXPECT_EQ(second.errors(), "");
}

TEST_F(Program, WarnsAndQuitsWhateverBecameOfItsStandardStreams) {
    const VirtualScreen screen;
    // Without a sound device the game warns at once. The reader of the pipe is gone before the game writes to it.
    for (const char* streams : {"2>&-", "0<&- 1>&- 2>&-", "2>&1 >/dev/null"}) {
        // Descriptor 3 keeps the shell's real output before the pipe takes its place. The game is
        // started with 3 closed, so only echo can write there. `true` ends at once and leaves the
        // pipe without a reader. fmt turns the doubled braces into single ones and puts the
        // redirections in place of the empty pair.
        const std::string script =
            fmt::format("exec 3>&1; {{ \"$0\" \"$@\" 3>&- {}; echo \"ended $?\" >&3; }} | true", streams);
        // After `sh -c` and the script, the next argument becomes $0 and the others $@, so no path
        // has to be quoted within the script.
        Process game({"/bin/sh", "-c", script, PELLUCOR_PROGRAM, "--window", "800x600"},
                     {"HOME=" + home.path(), screen.variable(), "SDL_AUDIODRIVER=none"});
        EXPECT_TRUE(eventually([&] {
            screen.perform({"key", "Escape"});
            return !game.running();
        })) << streams;
        // A game ended by SIGPIPE would give "ended 141", which is 128 + 13.
        EXPECT_EQ(game.output(), "ended 0\n") << streams;
    }
}

TEST_F(ProgramOnScreen, ItsCloseButtonAsksFirstOnlyWhenReadingWouldBeLost) {
    Process idle = start(window, environment);
    // Not reaches(), which would click the first slot's place whenever it finds no button.
    ASSERT_TRUE(eventually([&] {
        if (const auto ok = find("pop_ok")) screen.click(*ok);
        return find("title_menu_start").has_value();
    }));
    screen.closeWindow("Pellucor");
    EXPECT_TRUE(eventually([&] { return !idle.running(); })) << "The title has nothing to lose";
    EXPECT_EQ(idle.exitCode(), 0);

    // The idle game has to be gone by now, since a home already in use is refused.
    Process reading = start(window, environment);
    ASSERT_TRUE(reaches("menu_save", {"pop_ok", "title_menu_start"}));
    screen.closeWindow("Pellucor");
    ASSERT_TRUE(eventually([&] { return find("pop_no").has_value(); })) << "It quit without a word";
    screen.click(*find("pop_no"));
    // The box must be seen to go, or the next search could find the old one and take it for a new
    // question.
    EXPECT_TRUE(eventually([&] { return !find("pop_no"); }));
    EXPECT_TRUE(reading.running());

    screen.closeWindow("Pellucor");
    ASSERT_TRUE(eventually([&] { return find("pop_yes").has_value(); }));
    screen.click(*find("pop_yes"));
    EXPECT_TRUE(eventually([&] { return !reading.running(); }));
    EXPECT_EQ(reading.exitCode(), 0);
}

TEST_F(Program, RefusesBadInputInOneLine) {
    home.write("file", "");
    // "800x600x3" begins with a good size, so it shows that the text is read to its end. `home /
    // "file"` exists but is no folder.
    const std::pair<Texts, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--window", "wide"}, "not a window size"},
        {{"--window", "0x0"}, "not a window size"},
        {{"--window", "800x600x3"}, "not a window size"},
        {{"--seed", "many"}, "--seed"},
        {{"--resources", home / "none"}, "no resource folder"},
        {{"--data-dir", home / "file"}, "cannot use the data folder"},
        {{"--data-dir", ""}, "the data folder is empty"},
    };
    for (const auto& [arguments, reason] : cases) expectRefusal(arguments, unseen, reason);
    // Only HOME is set here, so SDL has no display to find.
    expectRefusal({}, {}, "no display");

    for (const char* config : {"[unclosed\n", "colour = \"red\"\n", "web-server\n", "web-site = \"https://a\n"}) {
        home.write(".config/pellucor/config.toml", config);
        // There is no display here either, yet the complaint is about the config, so that has to
        // be read first.
        expectRefusal({}, {}, "config.toml, line 1");
    }

    // Without a home there is nowhere to save, rather than the folder it happens to be started in.
    for (const Texts& noHome : {unseen, Texts{"HOME=", unseen[0], unseen[1]}}) {
        Process game({PELLUCOR_PROGRAM}, noHome);
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.errors(), HasSubstr("HOME is not set"));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }
}

TEST_F(Program, SaysThatItCannotSavePastAFileSizeLimit) {
    // Room for the error line, but not for a page of the store.
    const Texts limited{"/bin/sh", "-c", "ulimit -f 2 && exec \"$0\" \"$@\"", PELLUCOR_PROGRAM};
    Texts environment = unseen;
    environment.push_back("HOME=" + home.path());
    Process game(limited, environment);
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.errors(), HasSubstr("cannot use the saved games"));
}

TEST_F(Program, ShowsWhyItCannotStartOnTheDisplayUntilThePlayerHasReadIt) {
    const VirtualScreen screen;
    home.write("file", "");
    Process game = start({"--data-dir", home / "file"}, {screen.variable(), "SDL_AUDIODRIVER=dummy"});
    // A plain box may have fewer colours than showsAPicture() asks for, so any pixel that is not
    // black will do.
    ASSERT_TRUE(eventually([&] { return screen.showsAnything(); })) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("cannot use the data folder"));
    EXPECT_TRUE(game.running());
    // The box has the keyboard while the pointer is over it.
    screen.perform(
        {"search", "--sync", "--name", "^Pellucor$", "mousemove", "--window", "%1", "20", "20", "key", "Return"});
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_F(Program, TakesTheBoxThatSaysWhyItCannotStartAwayWhenItIsEnded) {
    const VirtualScreen screen;
    home.write("file", "");
    Process game = start({"--data-dir", home / "file"}, {screen.variable(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(eventually([&] { return screen.showsAnything(); })) << game.errors();
    game.terminate();
    // Here the signal itself ends the game, unlike one that is being played, which returns 0.
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_TRUE(eventually([&] { return !screen.showsAnything(); }));
}

TEST_F(Program, SaysSoWhenItsGraphicsDriverCannotMakeAnOpenGLContext) {
    const VirtualScreen screen;
    const TempFolder noDrivers;
    // Mesa looks for its drivers in this empty folder, so the display works but no context can be
    // made.
    Process game = start({}, {screen.variable(), "SDL_AUDIODRIVER=dummy", "LIBGL_DRIVERS_PATH=" + noDrivers.path()});
    EXPECT_TRUE(eventually([&] { return screen.showsAnything(); })) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("pellucor: cannot make the window's OpenGL context"));
    // search waits for the box, %1 stands for the first window it found, and the pointer is put 20
    // pixels inside that window before Return is pressed.
    screen.perform(
        {"search", "--sync", "--name", "^Pellucor$", "mousemove", "--window", "%1", "20", "20", "key", "Return"});
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_F(Program, WillNotPlayWithoutAWordOnTheScreen) {
    // The game's resources, but for its font.
    const TempFolder resources;
    const auto real = std::filesystem::path(PELLUCOR_PROGRAM).parent_path() / "resources";
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        if (entry.path().filename() != "main_fonts.fnt") {
            std::filesystem::create_symlink(entry.path(), resources / entry.path().filename());
        }
    }
    // The case without a font must come first, since the file that the second one writes stays in
    // the folder.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "cannot read the font \"main_fonts.fnt\""},
        {"\x89PNG\r\n\x1a\n", "the font \"main_fonts.fnt\" is damaged"},
    };
    for (const auto& [font, warning] : cases) {
        if (font) resources.write("main_fonts.fnt", *font);
        Process game = start({"--resources", resources.path()}, unseen);
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(game.errors(), HasSubstr(warning));
        EXPECT_THAT(game.errors(), HasSubstr("no text can be shown without the font"));
    }
}

// Neither a display nor an offscreen driver is given, so the help has to come before either is
// needed.
TEST_F(Program, ExplainsItselfWithoutADisplay) {
    Process game = start({"--help"}, {});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.output(), HasSubstr("--data-dir"));
}

}  // namespace
