/*
 * Plays the engine's services in memory, so that a test decides what the game receives and reads
 * back what it did. Input comes from public fields such as an overlay of files, a script of draws
 * or a failing flag, while calls gather in public vectors in their order. Sound ids are indices
 * into a list that no method here shortens, so an old id keeps naming its sound.
 */
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/SeededRandom.h"

using engine::SoundId;

TestFiles::TestFiles(Overlay overlay) : overlay(std::move(overlay)), resources_(resourceFolder()) {}

std::string TestFiles::resourceFolder() {
    return PELLUCOR_RESOURCES;
}

bool TestFiles::exists(std::string_view path) const {
    const auto found = overlay.find(path);
    return found == overlay.end() ? resources_.exists(path) : found->second.has_value();
}

// The limit cuts overlaid text too: "abcdef" with a limit of 4 gives "abcd".
std::optional<std::string> TestFiles::read(std::string_view path, std::size_t limit) const {
    const auto found = overlay.find(path);
    if (found == overlay.end()) return resources_.read(path, limit);
    if (!found->second) return std::nullopt;
    return found->second->substr(0, limit);
}

std::string MemoryStore::read(std::string_view key) const {
    const auto found = stored.find(key);
    return found == stored.end() ? "" : found->second;
}

// A failing flush returns first, so neither the count nor the stored values change. An empty value
// deletes its key, and read then gives the same empty text as for a key never written.
bool MemoryStore::write(const Changes& changes) {
    if (failing) return false;
    ++writes;
    for (const auto& [key, value] : changes) stored[key] = value;
    std::erase_if(stored, [](const auto& entry) { return entry.second.empty(); });
    return true;
}

TestRandom::TestRandom(std::uint32_t seed) : seeded_(std::make_unique<desktop::SeededRandom>(seed)) {}

// Scripted and fixed draws count too, but leave the seeded sequence where it was.
std::int32_t TestRandom::next() {
    ++draws;
    if (script.empty()) return fixed ? *fixed : seeded_->next();
    const std::int32_t draw = script.front();
    script.pop_front();
    return draw;
}

// Shifting the moment and reading it as UTC keeps the result independent of the machine's own time
// zone.
std::tm TestClock::localTime(std::time_t moment) const {
    const std::time_t shifted = moment + secondsEastOfUtc;
    std::tm fields{};
    gmtime_r(&shifted, &fields);
    return fields;
}

// Music replaces the music before it, even when that is paused, so one track at most is
// unfinished. A failing play stops nothing.
SoundId TestAudio::play(Kind kind, std::string_view path, bool loop, float volume) {
    if (failing) return engine::noSound;
    for (Sound& sound : sounds) {
        if (kind == Kind::Music && sound.kind == Kind::Music) sound.state = State::Stopped;
    }
    sounds.push_back({kind, std::string(path), loop, volume});
    return static_cast<SoundId>(sounds.size()) - 1;
}

// Null for an id out of range or a stopped sound, which makes stopping final: resume cannot revive
// it. The pointer holds until the next play, which may move the list.
TestAudio::Sound* TestAudio::unfinished(SoundId id) {
    return id >= 0 && id < std::ssize(sounds) && sounds[id].state != State::Stopped ? &sounds[id] : nullptr;
}

void TestAudio::stop(SoundId id) {
    if (Sound* sound = unfinished(id)) sound->state = State::Stopped;
}

void TestAudio::pause(SoundId id) {
    if (Sound* sound = unfinished(id)) sound->state = State::Paused;
}

void TestAudio::resume(SoundId id) {
    if (Sound* sound = unfinished(id)) sound->state = State::Playing;
}

void TestAudio::setVolume(SoundId id, float volume) {
    if (Sound* sound = unfinished(id)) sound->volume = volume;
}

void TestAudio::pauseAll() {
    for (SoundId id = 0; id < std::ssize(sounds); ++id) pause(id);
}

// Also resumes sounds that were paused one by one before pauseAll.
void TestAudio::resumeAll() {
    for (SoundId id = 0; id < std::ssize(sounds); ++id) resume(id);
}

std::string TestAudio::music() const {
    for (const Sound& sound : sounds) {
        if (sound.kind == Kind::Music && sound.state != State::Stopped) return sound.path;
    }
    return {};
}

std::vector<std::string> TestAudio::takeEffects() {
    std::vector<std::string> paths;
    // The mark passes music as well: effect, music, effect gives two paths and leaves it at 3.
    for (; taken_ < sounds.size(); ++taken_) {
        if (sounds[taken_].kind == Kind::Effect) paths.push_back(sounds[taken_].path);
    }
    return paths;
}

void TestHttp::post(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) {
    requests.push_back(std::move(request));
    waiting_.push_back(std::move(done));
}

void TestHttp::answer(engine::HttpResponse response) {
    ASSERT_FALSE(waiting_.empty()) << "No request waits for an answer";
    // The callback may post again: the new request joins the back of the deque, so the pop still
    // removes the answered one.
    waiting_.front()(std::move(response));
    waiting_.pop_front();
}

void TestShell::showMessage(std::string_view title, std::string_view text) {
    messages.push_back({std::string(title), std::string(text)});
}

void TestAds::show(std::string_view placement) {
    note("show ", placement);
    EmptyAds::show(placement);
}

TestActivity::TestActivity(desktop::Excursion& excursion, engine::Shell& shell, std::string storePage, bool offerWall)
    : DesktopActivity(
          excursion, shell,
          [this](std::string_view text) {
              clipboard = text;
              return true;
          },
          std::move(storePage)),
      excursion_(excursion),
      offerWall_(offerWall) {}

engine::Activity::Method TestActivity::find(Call call) {
    Method method;
    switch (call) {
    case Call::Share:
    case Call::OpenStorePage: method = DesktopActivity::find(call); break;
    // Connecting happens behind the game; the wall and the video cover it.
    case Call::ConnectOfferWall:
        if (offerWall_) method = [](std::string_view) {};
        break;
    case Call::ShowOfferWall:
    case Call::PlayRewardedVideo:
        if (offerWall_) method = [this](std::string_view) { excursion_.request(); };
        break;
    }
    if (!method) return {};
    // A call is recorded when the method runs, not when it is looked up.
    return [this, method, call](std::string_view text) {
        calls.push_back(call);
        method(text);
    };
}
