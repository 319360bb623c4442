/*
 * Plans one looping track per music score and one effect per recipe in the sound tables. The work
 * itself sits in lambdas that run later, so they hold copies of the score and recipe.
 */
#include <fmt/core.h>

#include "Families.h"
#include "audio/Mastering.h"
#include "audio/Mp3.h"
#include "audio/Recipe.h"
#include "audio/Score.h"
#include "audio/Synthesis.h"

namespace bake {
namespace {

void addTrack(Plan& plan, const Path& score) {
    plan.add(fmt::format("BGM/bgm_{}.mp3", score.stem().string()), {score}, [score] {
        auto [clip, scoreFrames] = perform(score);
        return encodeMp3Loop(masterLoop(std::move(clip), scoreFrames));
    });
}

void addEffect(Plan& plan, const Recipe& recipe) {
    std::vector<Path> scores;
    if (!recipe.score.empty()) scores.push_back(plan.content("sound") / recipe.score);
    const auto make = [recipe, scores] {
        // A recipe with a score is played from it; one without is synthesised.
        Clip clip = scores.empty() ? synthesise(recipe) : perform(scores.front()).clip;
        return std::vector{encodeMp3(masterEffect(std::move(clip), recipe.loudness))};
    };
    // The recipe's own text goes with the job, so editing one recipe need not remake its
    // neighbours.
    plan.add({{fmt::format("SE/{}.mp3", recipe.name)}, scores, make, recipe.source});
}

}  // namespace

void addAudioJobs(Plan& plan) {
    for (const Path& score : filesUnder(plan.content("music"), ".abc")) addTrack(plan, score);
    for (const Path& table : filesUnder(plan.content("sound"), ".txt")) {
        for (const Recipe& recipe : readRecipes(table)) addEffect(plan, recipe);
    }
}

}  // namespace bake
