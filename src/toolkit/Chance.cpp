/*
 * Wraps the engine's random source and builds a weighted pick on it.
 */
#include "toolkit/Chance.h"

#include "engine/Services.h"

int Util::rand() {
    return engine::services().random.next();
}

const Lot* Util::LotArray(std::span<const Lot> lots) {
    int remaining = 0;
    for (const Lot& lot : lots) remaining += lot.weight;
    for (const Lot& lot : lots) {
        if (remaining == 0) break;
        // With weights 1 and 3, the first lot wins on 0 of `% 4`; otherwise the second wins on any
        // `% 3`.
        if (rand() % remaining < lot.weight) return &lot;
        remaining -= lot.weight;
    }
    return nullptr;
}
