#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "Process.h"
#include "support/LoopbackServer.h"
#include "support/Patience.h"

using testing::HasSubstr;
using Texts = std::vector<std::string>;

namespace {

/// An X server of the test's own, whose screen lies in a file.
class VirtualScreen {
public:
    VirtualScreen() {
        EXPECT_TRUE(eventually([this] { return server_.output().ends_with('\n'); })) << server_.errors();
    }

    std::string variable() const { return "DISPLAY=:" + std::to_string(std::stoi(server_.output())); }
    void perform(Texts action) const {
        action.insert(action.begin(), "xdotool");
        EXPECT_EQ(Process(action, {variable()}).exitCode(), 0);
    }

    bool showsAPicture() const {
        constexpr std::size_t pixelBytes = 4;
        constexpr std::size_t screenBytes = 800 * 600 * pixelBytes;
        constexpr std::size_t coloursOfAPicture = 200;
        const std::string dump = folder_.read("Xvfb_screen0");
        std::set<std::string> colours;
        for (std::size_t at = dump.size() - screenBytes; at < dump.size(); at += 7 * pixelBytes) {
            colours.insert(dump.substr(at, pixelBytes));
        }
        return colours.size() >= coloursOfAPicture;
    }

private:
    TempFolder folder_;
    Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir", folder_.path()}};
};

/// The real program, with a home folder of its own.
class Program : public testing::Test {
protected:
    Process start(Texts arguments, Texts environment) {
        arguments.insert(arguments.begin(), PELLUCOR_PROGRAM);
        environment.push_back("HOME=" + home.path());
        return Process(arguments, environment);
    }

    void expectRefusal(const Texts& arguments, const Texts& environment, const std::string& reason) {
        Process game = start(arguments, environment);
        EXPECT_EQ(game.exitCode(), 1) << reason;
        EXPECT_THAT(game.errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
    }

    const std::string saves = ".local/share/pellucor/saves.db";
    const Texts unseen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    TempFolder home;
};

TEST_F(Program, ShowsAPictureAsksItsServerAndEndsCleanlyOnASignal) {
    const VirtualScreen screen;
    const LoopbackServer server({{.body = "0"}});
    ASSERT_FALSE(screen.showsAPicture());
    Process game =
        start({"--window", "800x600", "--web-server", server.url()}, {screen.variable(), "SDL_AUDIODRIVER=dummy"});
    EXPECT_TRUE(eventually([&] { return screen.showsAPicture(); })) << game.errors();
    EXPECT_TRUE(eventually([&] { return !server.requests().empty(); }));

    expectRefusal({}, unseen, "already running");
    game.terminate();
    EXPECT_EQ(game.exitCode(), 0) << game.errors();
}

TEST_F(Program, GoesOnWithoutSoundOrItsDamagedSavesAndQuitsOnEscapeAtTheTitle) {
    const VirtualScreen screen;
    home.write(saves, "a letter, not a database");
    Process game = start({"--window", "800x600"}, {screen.variable(), "SDL_AUDIODRIVER=none"});
    EXPECT_TRUE(eventually([&] {
        screen.perform({"key", "Escape"});
        return !game.running();
    }));
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.errors(), HasSubstr("no sound device"));
    EXPECT_THAT(game.errors(), HasSubstr("saves.db.damaged"));
    EXPECT_EQ(home.read(saves + ".damaged"), "a letter, not a database");
}

TEST_F(Program, RefusesBadInputInOneLine) {
    home.write("file", "");
    const std::pair<Texts, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--window", "wide"}, "not a window size"},
        {{"--window", "0x0"}, "not a window size"},
        {{"--window", "800x600x3"}, "not a window size"},
        {{"--seed", "many"}, "--seed"},
        {{"--resources", home / "none"}, "no resource folder"},
        {{"--data-dir", home / "file"}, "cannot use the data folder"},
    };
    for (const auto& [arguments, reason] : cases) expectRefusal(arguments, unseen, reason);
    expectRefusal({}, {}, "no display");

    for (const char* config : {"[unclosed\n", "colour = \"red\"\n", "web-server\n", "web-site = \"https://a\n"}) {
        home.write(".config/pellucor/config.toml", config);
        expectRefusal({}, {}, "config.toml");
    }
}

TEST_F(Program, ExplainsItselfWithoutADisplay) {
    Process game = start({"--help"}, {});
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.output(), HasSubstr("--data-dir"));
}

}  // namespace
