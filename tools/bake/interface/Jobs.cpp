/*
 * Passes one Pictures object, built on the plan, through the add functions of the interface
 * families; a new family needs its call here.
 */
#include "Families.h"
#include "interface/Pictures.h"

namespace bake {

void addInterfaceJobs(Plan& plan) {
    ui::Pictures pictures(plan);
    ui::addBackdrops(pictures);
    ui::addMenuBackdrops(pictures);
    ui::addWindows(pictures);
    ui::addButtons(pictures);
    ui::addIcons(pictures);
    ui::addMarkers(pictures);
    ui::addBanners(pictures);
    ui::addCaptions(pictures);
    ui::addCharts(pictures);
    ui::addDuelAtlas(pictures);
}

}  // namespace bake
