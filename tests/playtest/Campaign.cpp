/*
 * Lets one Gamer play the game through again and again, then sums the run up in a single line.
 * Progress is not counted here but read from the global record's collected stories, which must
 * therefore outlast each play-through. The robot's diary is held by reference, so its totals grow
 * while the loop runs.
 */
#include <fmt/format.h>

#include <chrono>

#include "playtest/Commands.h"
#include "playtest/Gamer.h"
#include "state/GameEnv.h"
#include "units/Character.h"

namespace {

constexpr int mostPlayThroughs = 10;

std::vector<int> collectedEndings() {
    const auto& collection = pGameEnv->collectionStories;
    // Relies on the endings having neighbouring ids; both bounds belong to the range, hence the +
    // 1 in endingCount.
    return {collection.lower_bound(StoryId::NormalEnding), collection.upper_bound(StoryId::LastRouteEnding)};
}

}  // namespace

std::string playCampaign(std::uint32_t seed, int playThroughs, bool assisted) {
    constexpr int endingCount = StoryId::LastRouteEnding - StoryId::NormalEnding + 1;
    const auto start = std::chrono::steady_clock::now();
    Gamer player(seed, assisted ? Gamer::Play::Assisted : Gamer::Play::Fair);
    const Robot::Diary& diary = player.diary();
    int finished = 0;
    while (playThroughs > 0 ? finished < playThroughs : std::ssize(collectedEndings()) < endingCount) {
        // Checked before a round starts, so an eleventh is never played; fail does not return.
        if (finished == mostPlayThroughs) fail(player.game(), "some endings stay out of reach");
        player.playThrough();
        player.game().wait(3);
        fmt::print("play-through {}: Sota at level {}, {} loads so far, collected {}\n", ++finished,
                   pGameEnv->playerCharacters[0]->Level, diary.loads, fmt::join(collectedEndings(), " "));
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return fmt::format(
        "campaign: {} endings in {} play-throughs {}, {} stories, {} battles, {:.1f} game hours, {:.0f} s",
        collectedEndings().size(), finished,
        assisted ? "with the switches for endless SP and triple experience" : "without a developer switch",
        diary.storiesRead.size(), diary.battles,
        static_cast<double>(player.frames()) / (3600 * engine::framesPerSecond), wall.count());
}
