/*
 * Turns the text table of sound effects into recipes. A line that starts in the first column opens
 * a recipe, and an indented one adds a layer or a score to the recipe opened last, so the order of
 * lines matters. Words are looked up in maps that lead to waves or to the fields they set, and
 * readRecipes puts the table's path and line number before an error's message.
 */
#include "audio/Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

const std::map<std::string, Wave> waves = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
    {"bell", Wave::Bell}, {"noise", Wave::Noise},       {"rumble", Wave::Rumble},
};

const std::map<std::string, double Layer::*> layerValues = {
    {"at", &Layer::at},       {"length", &Layer::length},   {"rise", &Layer::rise},   {"fall", &Layer::fall},
    {"hz", &Layer::hz},       {"to", &Layer::to},           {"gain", &Layer::gain},   {"q", &Layer::q},
    {"drive", &Layer::drive}, {"wobble", &Layer::wobble},   {"times", &Layer::times}, {"every", &Layer::every},
    {"step", &Layer::step},   {"scatter", &Layer::scatter}, {"fade", &Layer::fade},
};

const std::map<std::string, double Recipe::*> recipeValues = {{"loudness", &Recipe::loudness}, {"room", &Recipe::room}};

template <class T>
T lookUp(const std::map<std::string, T>& known, const std::string& word) {
    const auto found = known.find(word);
    if (found == known.end()) throw std::runtime_error(fmt::format("unknown word \"{}\"", word));
    return found->second;
}

/// Reads the rest of a line, whose words have the form name=number.
template <class T>
void readValues(std::istream& words, const std::map<std::string, double T::*>& values, T& target) {
    for (std::string word; words >> word;) {
        // Without an equals sign `equals` is npos, and npos + 1 wraps to 0, so the whole word is
        // tried as the number: a bare "gain" is a known name but fails below.
        const std::size_t equals = word.find('=');
        double& value = target.*lookUp(values, word.substr(0, equals));
        const std::string number = word.substr(equals + 1);
        const char* end = number.data() + number.size();
        const auto [stop, error] = std::from_chars(number.data(), end, value);
        if (error != std::errc{} || stop != end) throw std::runtime_error(fmt::format("no number in \"{}\"", word));
    }
}

void readLine(const std::string& line, std::vector<Recipe>& recipes) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first)) return;
    // `first` holds no blanks, so this is true just when the line is not indented.
    if (line.starts_with(first)) {
        recipes.emplace_back().name = first;
        readValues(words, recipeValues, recipes.back());
    } else if (recipes.empty()) {
        throw std::runtime_error("a layer before the first effect");
    } else if (first == "score") {
        words >> recipes.back().score;
    } else {
        Layer layer{.wave = lookUp(waves, first)};
        readValues(words, layerValues, layer);
        // The synthesis divides by hz, q, rise and length - rise, and a negative `at` or `every`
        // would put a start before the clip. The test follows the last word, so values may come in
        // any order.
        if (std::min({layer.at, layer.every, layer.to}) < 0 || std::min({layer.hz, layer.q, layer.rise}) <= 0 ||
            layer.length <= layer.rise) {
            throw std::runtime_error("a value is out of range");
        }
        recipes.back().layers.push_back(layer);
    }
    // Blank and comment lines have returned earlier and leave the source as it was, but a remark
    // behind a value becomes part of it.
    recipes.back().source += line + '\n';
}

}  // namespace

std::vector<Recipe> readRecipes(const Path& table) {
    std::vector<Recipe> recipes;
    std::istringstream lines(readFile(table));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            readLine(line, recipes);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", table.string(), number, error.what()));
        }
    }
    return recipes;
}

}  // namespace bake
