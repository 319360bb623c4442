/*
 * Looks the hero up on each call and answers from its flags; an empty lookup counts as no.
 */
#include "story/script/Cast.h"

#include "units/Character.h"
#include "units/Party.h"

bool hasJoined(int unit) {
    const Character* hero = Util::findPlayerCharacter(unit);
    return hero && hero->released;
}

bool wasDowned(int unit) {
    const Character* hero = Util::findPlayerCharacter(unit);
    return hero && hero->incapacitatedOnce;
}
