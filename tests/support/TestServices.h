#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/PhoneStandIns.h"
#include "desktop/ResourceFiles.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"

// The plain forms of the engine's services. They keep what happened in public members, for a test to read and clear.

/// The baked resources, with some files replaced, added or hidden.
class TestFiles : public engine::Files {
public:
    /// By path; no value hides a file.
    using Overlay = std::map<std::string, std::optional<std::string>, std::less<>>;

    explicit TestFiles(Overlay overlay = {});
    static std::string resourceFolder();

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path, std::size_t limit = std::string::npos) const override;

    Overlay overlay;

private:
    desktop::ResourceFiles resources_;
};

class MemoryStore : public engine::SettingsStore {
public:
    /// What has been flushed.
    Changes stored;
    int writes = 0;
    /// While set, every flush fails.
    bool failing = false;

protected:
    std::string read(std::string_view key) const override;
    bool write(const Changes& changes) override;
};

/// Gives the scripted draws first, then the fixed one if there is one, else those of its seed.
class TestRandom : public engine::Random {
public:
    explicit TestRandom(std::uint32_t seed);

    std::int32_t next() override;

    std::deque<std::int32_t> script;
    std::optional<std::int32_t> fixed;
    int draws = 0;

private:
    std::unique_ptr<engine::Random> seeded_;
};

/// Stands still until it is set.
class TestClock : public engine::Clock {
public:
    static constexpr std::time_t usualTime = 1'700'000'000;  // 15 November 2023, 07:13:20 in Japan

    explicit TestClock(std::time_t start) : time(start) {}

    std::time_t now() const override { return time; }
    std::tm localTime(std::time_t moment) const override;

    std::time_t time;
    int secondsEastOfUtc = 9 * 60 * 60;
};

/// Plays any path, and nothing ever ends by itself.
class TestAudio : public engine::Audio {
public:
    enum class State { Playing, Paused, Stopped };

    struct Sound {
        Kind kind = Kind::Effect;
        std::string path;
        bool loop = false;
        float volume = 1;
        State state = State::Playing;
    };

    engine::SoundId play(Kind kind, std::string_view path, bool loop, float volume) override;
    void stop(engine::SoundId id) override;
    void pause(engine::SoundId id) override;
    void resume(engine::SoundId id) override;
    void setVolume(engine::SoundId id, float volume) override;
    void pauseAll() override;
    void resumeAll() override;

    /// The path of the track that plays or is paused; empty when there is none.
    std::string music() const;
    /// The paths of the effects that were started since the last call, in order.
    std::vector<std::string> takeEffects();

    /// All that was ever started; the index is the id.
    std::vector<Sound> sounds;
    /// While set, nothing can be played.
    bool failing = false;

private:
    Sound* unfinished(engine::SoundId id);

    std::size_t taken_ = 0;
};

/// Holds requests until the test answers them.
class TestHttp : public engine::Http {
public:
    void post(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;
    /// Answers the oldest request that waits. The game hears of it in its next frame.
    void answer(engine::HttpResponse response);

    std::vector<engine::HttpRequest> requests;

private:
    std::deque<std::function<void(engine::HttpResponse)>> waiting_;
};

class TestShell : public engine::Shell {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    void showMessage(std::string_view title, std::string_view text) override;
    void openUrl(std::string_view url) override { urls.emplace_back(url); }
    void warn(std::string_view text) override { warnings.emplace_back(text); }

    std::vector<Message> messages;
    std::vector<std::string> urls;
    std::vector<std::string> warnings;
};

/// The desktop's empty placements, which a test can withhold.
class TestAds : public desktop::EmptyAds {
public:
    using EmptyAds::EmptyAds;

    void initialize() override { calls.emplace_back("initialize"); }
    void cache(std::string_view placement) override { note("cache ", placement); }
    bool available(std::string_view) const override { return ready; }
    void show(std::string_view placement) override;
    void hide(std::string_view placement) override { note("hide ", placement); }

    /// Such as "cache full_ad" and "show smart_ad".
    std::vector<std::string> calls;
    bool ready = true;

private:
    void note(std::string call, std::string_view placement) { calls.push_back(call.append(placement)); }
};

/// The desktop's activity, with a clipboard of its own and, if asked, an offer wall whose every visit is a trip to the
/// background and back.
class TestActivity : public desktop::DesktopActivity {
public:
    TestActivity(desktop::Excursion& excursion, engine::Shell& shell, std::string storePage, bool offerWall = false);

    Method find(Call call) override;

    /// What was called, in order.
    std::vector<Call> calls;
    std::string clipboard;

private:
    desktop::Excursion& excursion_;
    bool offerWall_;
};
