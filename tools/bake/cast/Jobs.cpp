/*
 * Plans the pictures of the cast: numbered portraits for each hero, the masked man and aoi, then
 * the cut-ins, title figures and ending cards. The drawing itself waits inside the jobs.
 */
#include <fmt/format.h>

#include "Families.h"
#include "cast/Portrait.h"
#include "cast/Showings.h"

namespace bake {
namespace {

using namespace cast;

/// The moods of character1.png, character2.png and so on. An empty one has no picture.
using Moods = std::vector<std::string_view>;

void addPortraits(Plan& plan, const Path& folder, const Person& person, const Moods& moods) {
    int number = 0;
    for (const std::string_view mood : moods) {
        ++number;
        // The number has already gone up, so an empty mood leaves a gap: the masked man gets
        // pictures 1, 2 and 4.
        if (mood.empty()) continue;
        // The job draws later, so it captures copies, the person included; `mood` views a string
        // literal, which lasts.
        addCastPicture(plan, fmt::format("Character/{}/character{}.png", person.folder, number), {folder}, [=] {
            Canvas portrait(portraitWidth, portraitHeight);
            drawPerson(portrait, folder, {&person, mood, person.face});
            return portrait;
        });
    }
}

}  // namespace

void addCastJobs(Plan& plan) {
    const Path folder = plan.content("art/cast");
    for (const Person* hero : {&sota, &kakeru, &yona, &kanae, &yoriko}) {
        addPortraits(plan, folder, *hero, {"neutral", "smile", "angry", "hurt", "joy"});
    }
    for (const Person* hero : {&kokone, &ren, &yuki}) {
        addPortraits(plan, folder, *hero, {"neutral", "smile", "angry", "hurt", "joy", "special"});
    }
    addPortraits(plan, folder, maskedMan, {"neutral", "smile", "", "unmasked"});
    addPortraits(plan, folder, aoi, {"neutral", "joy", "", "tears"});

    addCutIns(plan, folder);
    addTitleFigures(plan, folder);
    addEndingCards(plan, folder);
}

}  // namespace bake
