/*
 * Plans the robot's free time: which area to go to and what to pick in that area's menu. Both
 * decisions rest on nextAppointment, which asks the game's own story rules what they would offer
 * at later times, using a copy of the record put in place of the global one. Character stories
 * come first, then exploring by day or an encounter by night. Nothing is stored between calls, so
 * each answer fits the present time and place.
 */
#include "playtest/FreeTime.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "state/WorldClock.h"
#include "story/outings/AreaActions.h"
#include "story/outings/Arrivals.h"
#include "story/outings/CharacterStories.h"
#include "story/plot/Exploration.h"
#include "story/plot/StoryClock.h"
#include "story/town/TownRules.h"

namespace {

int minutesLeft() {
    // With a curfew at 22 and the clock at 20:30 this is 2 * 60 - 30 = 90; after the curfew it
    // turns negative.
    return (curfewHour(pGameEnv->whichWorld) - Util::getWorldTimeHour()) * 60 - Util::getWorldTimeMinute();
}

int minutesTo(Area area) {
    return travelMinutes(pinPosition(pGameEnv->areaId), pinPosition(area));
}

/// Points the game's rules at another record for as long as it lives.
class StandIn {
public:
    // The destructor puts the real record back even when a rule throws. The record handed in must
    // outlive this object, and a copy would restore the pointer twice.
    explicit StandIn(GameEnv_t& record) : real_(std::exchange(pGameEnv, &record)) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { pGameEnv = real_; }

private:
    GameEnv_t* real_;
};

/// Asks the game's own rules about a copy of its record, set to a later time.
std::vector<int> offersLater(const AreaArrival& arrival, int minutes) {
    GameEnv_t later = *pGameEnv;
    // The world's time runs in seconds.
    later.worldTime += 60L * minutes;
    std::vector<int> offers;
    {
        const StandIn standIn(later);
        // Day or night is asked inside the block as well, so it is that of the later time.
        offers = getCharacterStory(isDaytimeHalfDay() ? arrival.dayStory : arrival.nightStory);
    }
    // With all the diaries there would be no way to the first ending.
    if (!pGameEnv->collectionStories.contains(StoryId::NormalEnding)) std::erase(offers, StoryId::LastDiary);
    return offers;
}

struct Appointment {
    Area area;
    int inMinutes;
};

/// Fights by night are where most of the party gains its levels.
bool hasTrainingGround() {
    return std::ranges::any_of(arrivals, [](const AreaArrival& arrival) {
        return arrival.area != Area::School && explorationOf(arrival.area) >= fullyExplored;
    });
}

std::optional<Appointment> nextAppointment() {
    constexpr int precision = 5;
    // Until some area other than the school is fully explored, stories are put off in favour of
    // exploring.
    if (!hasTrainingGround()) return std::nullopt;
    // Tries ever later times, so the first hit is the earliest story that can be reached; at the
    // same time, the order of `arrivals` decides.
    for (int minutes = 0; minutes < minutesLeft() - precision; minutes += precision) {
        for (const AreaArrival& arrival : arrivals) {
            const bool reachable = isAreaOpen(arrival.area) && minutesTo(arrival.area) <= minutes;
            if (reachable && !offersLater(arrival, minutes).empty()) return Appointment{arrival.area, minutes};
        }
    }
    return std::nullopt;
}

template <class Wanted>
Area nearestArea(Wanted wanted) {
    Area best = Area::Home;
    for (const AreaArrival& arrival : arrivals) {
        const Area area = arrival.area;
        // Home doubles as "none found yet", so the first suitable area always replaces it, and
        // Home is returned when nothing suits.
        if (wanted(area) && (best == Area::Home || minutesTo(area) < minutesTo(best))) best = area;
    }
    return best;
}

/// Monsters are met only away from school, and by night only where all has been explored.
bool isWorthExploring(Area area) {
    return explorationOf(area) < fullyExplored && area != Area::School;
}

}  // namespace

Area wantedArea() {
    constexpr int minutesWithoutEncounters = 65;
    if (const auto appointment = nextAppointment()) return appointment->area;
    if (isDaytimeHalfDay()) return nearestArea(isWorthExploring);
    // By night an area must leave more than 65 minutes after the journey; once the encounter is
    // done none qualifies, and the robot goes home.
    return nearestArea([](Area area) {
        return !pGameEnv->encounterDone && area != Area::School && isAreaOpen(area) &&
               minutesTo(area) < minutesLeft() - minutesWithoutEncounters;
    });
}

const Choice& chooseInAreaMenu(std::span<const Choice> choices) {
    // The menu must end with the choice to leave; it is kept out of the comparison at the end.
    const Choice& leave = choices.back();
    const auto offers = offersLater(*arrivalIn(pGameEnv->areaId), 0);
    for (const int offer : hasTrainingGround() ? offers : std::vector<int>{}) {
        const auto choice = std::ranges::find(choices, getCharaChoiceText(offer), &Choice::label);
        if (choice != choices.end()) return *choice;
    }
    if (wantedArea() != pGameEnv->areaId) return leave;

    const auto appointment = nextAppointment();
    const auto worth = [&](const Choice& choice) {
        // Choice numbers start at 1, the list of action ids at 0.
        const int id = StoryData::GetInstance()->areaMenu().actionIds()[choice.number - 1];
        // Ids from FirstQuiz up beat every ordinary action, but with an appointment ahead only the
        // encounter still does, and the others come last.
        if (id >= ActionId::FirstQuiz) return appointment && id != ActionId::Encounter ? -1000.0 : 1000.0;
        const AreaAction& action = id < ActionId::FirstByNight ? dayAction(id - ActionId::FirstByDay)
                                                               : nightAction(id - ActionId::FirstByNight);
        // Prefers the action that ends closest to the appointment: with 40 minutes to go, one of
        // 30 scores -10 and one of 60 scores -20.
        if (appointment) return -1.0 * std::abs(action.minutes - appointment->inMinutes);
        // Gain for each minute really spent, as the curfew cuts an action short: a gain of 12 in
        // 60 minutes with 30 left counts as 12 / 30 = 0.4. The lower limit of 1 prevents a
        // division by zero.
        return 1.0 * action.gain / std::clamp(minutesLeft(), 1, action.minutes);
    };
    return *std::ranges::max_element(choices.first(choices.size() - 1), {}, worth);
}
