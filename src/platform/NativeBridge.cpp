/*
 * Passes the game's requests on to the platform's activity, the shell and the adverts, all reached
 * through engine::services(). Activity methods are looked up at the time of the call, and one that
 * is not found makes the request do nothing. Web addresses come from the launch settings, and an
 * empty one is never opened. The only state kept here is the wish to show the interstitial.
 */
#include "platform/NativeBridge.h"

#include "engine/Services.h"

using engine::services;
using Call = engine::Activity::Call;

namespace NativeBridge {
namespace {

// Holds a wish, not whether the advert has loaded: advertReady tells that. Showing the advert
// leaves it set, so only queueInterstitial(false) or initialize withdraws it.
bool interstitialWanted = false;

// Uses the same lookup as callActivity, so that has() and the call itself agree on what is there.
bool activityHas(Call call) {
    return static_cast<bool>(services().activity.find(call));
}

void callActivity(Call call, std::string_view text = {}) {
    if (const auto method = services().activity.find(call)) method(text);
}

// Drops one slash from the end of the root, since the paths bring their own: "root/" with "/a"
// gives "root/a", not "root//a". An empty root gives an empty result rather than a bare path.
std::string joinUrl(std::string_view root, std::string_view path) {
    if (root.empty()) return {};
    if (root.ends_with('/')) root.remove_suffix(1);
    return std::string(root).append(path);
}

void open(std::string_view url) {
    if (!url.empty()) services().shell.openUrl(url);
}

}  // namespace

void initialize() {
    services().ads.initialize();
    interstitialWanted = false;
}

bool has(Service service) {
    const engine::LaunchSettings& settings = services().settings;
    switch (service) {
    case Service::OfferWall: return activityHas(Call::ShowOfferWall);
    case Service::Video: return activityHas(Call::PlayRewardedVideo);
    case Service::StorePage: return activityHas(Call::OpenStorePage);
    // Needs both settings, since a page without a name to show, or a name without a page, is not
    // enough.
    case Service::Account: return !settings.accountPage.empty() && !settings.accountHandle.empty();
    case Service::Site: return !settings.webSite.empty();
    case Service::SupportMail: return !settings.supportAddress.empty();
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new service is not handled above.
    return false;
}

void share(std::string_view text) {
    callActivity(Call::Share, text);
}

void openStorePage() {
    callActivity(Call::OpenStorePage);
}

void connectOfferWall() {
    callActivity(Call::ConnectOfferWall);
}

void showOfferWall() {
    callActivity(Call::ShowOfferWall);
}

void playRewardedVideo() {
    callActivity(Call::PlayRewardedVideo);
}

void openAccountPage() {
    open(services().settings.accountPage);
}

void OpenSite(std::string_view page) {
    const std::string& root = services().settings.webSite;
    // The page "help" adds "/index.php?page=help" to the root. With no site set, both branches
    // give an empty address and open() does nothing. The temporary string lives until open()
    // returns, so its view stays valid.
    open(page.empty() ? root : joinUrl(root, "/index.php?page=" + std::string(page)));
}

std::string serverUrl(std::string_view path) {
    return joinUrl(services().settings.webServer, path);
}

void cacheAdvert(std::string_view placement) {
    services().ads.cache(placement);
}

bool advertReady(std::string_view placement) {
    return services().ads.available(placement);
}

bool showAdvert(std::string_view placement) {
    if (!advertReady(placement)) return false;
    services().ads.show(placement);
    return true;
}

void hideAdvert(std::string_view placement) {
    services().ads.hide(placement);
}

// Loads the advert even when `show` is false; the flag alone decides whether it is wanted, and the
// latest call wins.
void queueInterstitial(bool show) {
    cacheAdvert(interstitial);
    interstitialWanted = show;
}

bool interstitialQueued() {
    return interstitialWanted;
}

}  // namespace NativeBridge
