#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"

class Character;

/// The HP and SP bars of the engaged pair, which run after the real values. Its own space is the layout's.
class DuelGauges : public engine::Node {
public:
    explicit DuelGauges(bool withNumbers);

    /// One step of every bar.
    void BattlingStatus();
    /// Every bar at once at its real value.
    void settle();
    /// Marks the part of the hero's SP that the queued skills will take, in a paler shade of the bar's colour.
    void showChainPool(int spLeft);
    void hideChainPool();

private:
    struct Gauge {
        const int* value;
        const int* maximum;
        int shown;
        engine::Sprite* fill;
        engine::Label* text;
    };

    void addGauge(const Character& unit, bool hp, bool withNumbers);
    static void redraw(const Gauge& gauge);

    std::vector<Gauge> gauges_;  ///< The hero's SP comes last.
    engine::Sprite* reserved_;
    engine::Label* poolText_;
};
