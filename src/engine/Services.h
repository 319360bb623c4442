#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the engine needs of the platform. Each interface has a desktop form and a plain form for tests.

namespace engine {

class SettingsStore;

/// The files under the resource root. A folder, an empty path and a path that leaves the root do not exist.
class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(std::string_view path) const = 0;
    /// The file's bytes, or its first `limit` bytes.
    virtual std::optional<std::string> read(std::string_view path, std::size_t limit = std::string::npos) const = 0;
    /// Why the system will not open a file that is there, in its words; empty when it opens, or is not there.
    virtual std::string refusal(std::string_view /*path*/) const { return {}; }
};

using SoundId = int;
inline constexpr SoundId noSound = -1;

/// One music track and freely overlapping effects. Volumes go from 0 to 1. An id that is over is ignored.
class Audio {
public:
    enum class Kind { Music, Effect };

    virtual ~Audio() = default;
    /// `noSound` and silence for a file that cannot be played.
    virtual SoundId play(Kind kind, std::string_view path, bool loop, float volume) = 0;
    virtual void stop(SoundId id) = 0;
    virtual void pause(SoundId id) = 0;
    virtual void resume(SoundId id) = 0;
    virtual void setVolume(SoundId id, float volume) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

/// The game's one source of chance. The order of draws is behaviour, so the engine itself never draws from it.
class Random {
public:
    virtual ~Random() = default;
    /// Uniform over 0 to 2147483647.
    virtual std::int32_t next() = 0;
};

/// The real time and the device's time zone.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t now() const = 0;
    virtual std::tm localTime(std::time_t time) const = 0;
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::string body;
};

struct HttpResponse {
    bool succeeded = false;
    std::string body;
};

/// Sends POST requests with cookies. The game goes through `Runtime::post`.
class Http {
public:
    virtual ~Http() = default;
    /// Returns at once. `done` may be called on any thread, even after the runtime is gone.
    virtual void post(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

/// Ways to reach the player outside the game's own picture.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
    virtual void openUrl(std::string_view url) = 0;
    /// A line for the log.
    virtual void warn(std::string_view text) = 0;
};

/// Advert placements, by name.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialize() = 0;
    virtual void cache(std::string_view placement) = 0;
    virtual bool available(std::string_view placement) const = 0;
    virtual void show(std::string_view placement) = 0;
    virtual void hide(std::string_view placement) = 0;
};

/// What the machine around the game does for it: sharing a text, the store page, and an offer wall with its rewarded
/// video. A platform may lack any of them. What the wall and the video earn comes back through `Runtime::executeCpp`.
class Activity {
public:
    enum class Call {
        Share,
        OpenStorePage,
        /// Behind the game, at launch, so that the wall can report what was earned while the game was closed.
        ConnectOfferWall,
        ShowOfferWall,
        PlayRewardedVideo,
    };
    /// Only sharing reads its text.
    using Method = std::function<void(std::string_view text)>;

    virtual ~Activity() = default;
    /// Empty when the platform cannot do it.
    virtual Method find(Call call) = 0;
};

/// What whoever starts the game may set. An empty address is one that does not exist.
struct LaunchSettings {
    bool debug = false;
    std::string webServer;
    std::string webSite;
    std::string storePage;
    std::string accountPage;
    std::string accountHandle;
    std::string supportAddress;
};

/// The services must outlive the runtime.
struct Services {
    Files& files;
    Audio& audio;
    SettingsStore& store;
    Random& random;
    Clock& clock;
    Http& http;
    Shell& shell;
    Ads& ads;
    Activity& activity;
    LaunchSettings settings;
};

/// The services of the running game.
const Services& services();

}  // namespace engine
