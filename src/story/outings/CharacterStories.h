#pragma once

#include <string>
#include <vector>

/// The route chapters and the diary that an arrival script offers at this moment, in the order of the menu.
std::vector<int> getCharacterStory(int areaScriptId);
/// The menu label of a route chapter or diary; empty for any other story.
std::string getCharaChoiceText(int storyId);
/// Makes a story the next one. A chapter takes its route off the menu until the half-day is over.
void exeCharaStory(int storyId);
