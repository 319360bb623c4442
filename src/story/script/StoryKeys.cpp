/*
 * Resolves keys in two steps, key to number and number to text; `isFlagSet` then searches the game
 * record for that text, and an unknown key reads as clear.
 */
#include "story/script/StoryKeys.h"

#include "catalog/InitDefine.h"
#include "state/GameEnv.h"

std::string keyText(int key) {
    return key > InitDefine::none ? InitDefine::getDataForSeq(key) : std::string();
}

std::string flagName(std::string_view flagKey) {
    return keyText(keyNumber(flagKey));
}

bool isFlagSet(std::string_view flagKey) {
    const std::string name = flagName(flagKey);
    return !name.empty() && pGameEnv->scenarioFlags.contains(name);
}

int keyNumber(std::string_view key) {
    return InitDefine::getSeqForKey(key);
}
