/*
 * Turns spoken lines written with text keys into script lines with numeric keys, appended in
 * order.
 */
#include "story/outings/SpokenLine.h"

#include "story/script/StoryKeys.h"

void appendSpoken(Script& script, std::span<const SpokenLine> lines) {
    // An empty key skips the lookup, so the narrator's lines carry no name, picture or face.
    const auto keyOf = [](std::string_view key) { return key.empty() ? noKey : keyNumber(key); };
    for (const auto& [speaker, text] : lines) {
        script.push_back({.names = {keyOf(speaker.name), noKey, noKey, noKey},
                          .text = std::string(text),
                          .talkChara = keyOf(speaker.picture),
                          .talkCharaFace = keyOf(speaker.face)});
    }
}
