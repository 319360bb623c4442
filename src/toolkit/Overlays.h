#pragma once

#include <string_view>

// The pictures that cover the current scene, whichever screen it is.

namespace Util {

/// Frames the layout on wide screens, above everything else.
void createBackGroundFit();

void createLoadingImage();
void deleteLoadingImage();
inline constexpr int anyHint = -1;
/// One of the battle hints. `anyHint` draws one.
std::string_view GetLoadingHint(int n);

/// The spinner removes itself after 15 seconds at the latest.
void createProgressImage();
void deleteProgressImage();
bool IsProgressing();
/// Opens the offer wall under the spinner, which stays until the game is back in front. Nothing while a popup or an
/// earlier visit is under way.
void openOfferWall();

/// Shows a message box, but only to a developer.
void MakeSystemErrorDialog(std::string_view title, std::string_view message, std::string_view detail);

}  // namespace Util
