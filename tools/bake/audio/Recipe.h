#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace bake {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise, Rumble };

/// One strand of an effect. The head of content/sound/effects.txt explains each value.
struct Layer {
    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0.1;
    double rise = 0.002;
    double fall = 2;
    double hz = 440;
    /// 0 keeps the pitch steady.
    double to = 0;
    double gain = 1;
    double q = 1;
    double drive = 0;
    double wobble = 0;
    double times = 1;
    double every = 0;
    double step = 0;
    double scatter = 0;
    double fade = 1;
};

/// How one sound effect is made: from layers, or from a score.
struct Recipe {
    /// Such as "Battle/sword".
    std::string name;
    double loudness = -18;
    double room = 0;
    std::string score;
    std::vector<Layer> layers;
    /// Its lines of the table, so that only an effect that changed is made again.
    std::string source;
};

std::vector<Recipe> readRecipes(const Path& table);

}  // namespace bake
