#pragma once

#include <map>
#include <string>

/// Two entries of the list that are no stories: they start the credits.
inline constexpr int usualCreditsEntry = 100000;
inline constexpr int trueCreditsEntry = 100001;

/// The developers' short names of all stories, by story id.
std::map<int, std::string> storyLabels();
