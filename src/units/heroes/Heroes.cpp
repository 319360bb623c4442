/*
 * Turns a hero's number into a new object of the matching class, handed back as a pointer to the
 * shared base, so that callers need none of the eight hero headers. A number without a case gives
 * a null pointer.
 */
#include "units/heroes/Heroes.h"

#include "units/heroes/Kakeru.h"
#include "units/heroes/Kanae.h"
#include "units/heroes/Kokone.h"
#include "units/heroes/Ren.h"
#include "units/heroes/Sota.h"
#include "units/heroes/Yona.h"
#include "units/heroes/Yoriko.h"
#include "units/heroes/Yuki.h"

std::shared_ptr<Character> makeHero(int unit) {
    switch (unit) {
    case UnitId::Sota: return std::make_shared<Sota>();
    case UnitId::Kakeru: return std::make_shared<Kakeru>();
    case UnitId::Yona: return std::make_shared<Yona>();
    case UnitId::Kanae: return std::make_shared<Kanae>();
    case UnitId::Kokone: return std::make_shared<Kokone>();
    case UnitId::Ren: return std::make_shared<Ren>();
    case UnitId::Yoriko: return std::make_shared<Yoriko>();
    case UnitId::Yuki: return std::make_shared<Yuki>();
    default: return nullptr;
    }
}
