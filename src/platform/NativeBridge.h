#pragma once

#include <string>
#include <string_view>

/// The game's door to the services outside it. Every call returns at once; what happens afterwards comes back only as
/// a reward report or as a return to the foreground.
namespace NativeBridge {

inline constexpr std::string_view banner = "smart_ad";
inline constexpr std::string_view interstitial = "full_ad";

/// Starts the adverts and forgets any wish to show the interstitial.
void initialize();

/// The outside services that a platform may lack, or that whoever runs the game may leave unset.
enum class Service {
    OfferWall,
    Video,
    StorePage,
    /// The maker's account: its page to follow and its name to show.
    Account,
    /// The maker's web site, with its privacy policy and help pages.
    Site,
    SupportMail,
};
/// Whether the service is there. A screen offers nothing that would lead to one that is not.
bool has(Service service);

/// Offers the text to be shared.
void share(std::string_view text);
void openStorePage();
/// Connects the offer wall behind the game, so that it can report what was earned while the game was closed.
void connectOfferWall();
void showOfferWall();
void playRewardedVideo();

/// Opens the maker's account page.
void openAccountPage();
/// Opens a page of the maker's site, or its root when `page` is empty.
void OpenSite(std::string_view page);
/// The address of `path` on the maker's server. Empty when no server is set, so that a request fails at once.
std::string serverUrl(std::string_view path);

void cacheAdvert(std::string_view placement);
bool advertReady(std::string_view placement);
/// False, showing nothing, when the placement is not loaded.
bool showAdvert(std::string_view placement);
void hideAdvert(std::string_view placement);
/// Loads the interstitial, and notes whether the title should show it on the next visit.
void queueInterstitial(bool show);
bool interstitialQueued();

}  // namespace NativeBridge
