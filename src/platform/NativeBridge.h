#pragma once

#include <string>
#include <string_view>

/// The game's door to the services outside it. Every call returns at once; what happens afterwards comes back only as
/// a reward report or as a return to the foreground.
namespace NativeBridge {

inline constexpr std::string_view banner = "smart_ad";
inline constexpr std::string_view interstitial = "full_ad";

/// Starts the advert plug-in and forgets any wish to show the interstitial.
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

void openTweetDialog(std::string_view text);
/// Opens the game's store page.
void ConnectGooglePlay();
/// Opens the offer wall.
void TapJoyAll();
/// Plays a rewarded video.
void TapJoyMovie();
void ConnectTapJoy();

void openTweeterAccount();
/// Opens a page of the maker's site, or its root when `page` is empty.
void OpenSite(std::string_view page);
/// The address of `path` on the maker's server. Empty when no server is set, so that a request fails at once.
std::string serverUrl(std::string_view path);

void AdMobCache(std::string_view placement);
bool AdMobAvailable(std::string_view placement);
/// False, showing nothing, when the placement is not loaded.
bool AdMobShow(std::string_view placement);
void AdMobHide(std::string_view placement);
/// Loads the interstitial, and notes whether the title should show it on the next visit.
void SetIntertitial(bool show);
bool GetIntertitial();

}  // namespace NativeBridge

/// The offer wall's own interface. The wall is reached through NativeBridge, so there is nothing for these to do.
struct TapjoyIntegration {
    static void start() {}
    static void getCurrencyBalance() {}
    static void showOffers() {}
    static void showVideo() {}
    static void requestOffersPlacement() {}
    static void requestVideoPlacement() {}
};
