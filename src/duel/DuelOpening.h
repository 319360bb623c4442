#pragma once

#include <functional>
#include <string_view>

#include "duel/DuelView.h"
#include "duel/SupportRules.h"

// How a duel of the running battle begins.

std::string_view stagePictureFor(BattleKind kind, Area area);
/// The sound room's number of the duel's music.
int trackFor(const BattleInfo& battle, const Character& enemy);

/// Lifts the grid map's curtain and slides the stage in from the starter's side.
void slideIn(DuelView& view, bool enemyStarted, std::function<void()> onArrival);
/// One banner after another, the hero's first. Without any, `onDone` is called at once.
void showSupportBanners(DuelView& view, const std::vector<SupportRow>& heroRows,
                        const std::vector<SupportRow>& enemyRows, const std::function<void()>& onDone);
