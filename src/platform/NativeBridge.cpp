#include "platform/NativeBridge.h"

#include "engine/Services.h"

using engine::services;

namespace NativeBridge {
namespace {

bool intertitialDisp = false;

constexpr std::string_view takesNothing = "()V";

bool activityHas(std::string_view name) {
    return static_cast<bool>(services().activity.find(name, takesNothing));
}

void callActivity(std::string_view name, std::string_view signature = takesNothing, std::string_view text = {}) {
    if (const auto method = services().activity.find(name, signature)) method(text);
}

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
    intertitialDisp = false;
}

bool has(Service service) {
    const engine::LaunchSettings& settings = services().settings;
    switch (service) {
    case Service::OfferWall: return activityHas("tapjoyBridgeOffers");
    case Service::Video: return activityHas("tapjoyBridgeMovie");
    case Service::StorePage: return activityHas("GooglePlayConnect");
    case Service::Account: return !settings.accountPage.empty() && !settings.accountHandle.empty();
    case Service::Site: return !settings.webSite.empty();
    case Service::SupportMail: return !settings.supportAddress.empty();
    }
    return false;
}

void openTweetDialog(std::string_view text) {
    callActivity("tweetDialogJNI", "(Ljava/lang/String;)V", text);
}

void ConnectGooglePlay() {
    callActivity("GooglePlayConnect");
}

void TapJoyAll() {
    callActivity("tapjoyBridgeOffers");
}

void TapJoyMovie() {
    callActivity("tapjoyBridgeMovie");
}

void ConnectTapJoy() {
    callActivity("tapjoyConnect");
}

void openTweeterAccount() {
    open(services().settings.accountPage);
}

void OpenSite(std::string_view page) {
    const std::string& root = services().settings.webSite;
    open(page.empty() ? root : joinUrl(root, "/index.php?page=" + std::string(page)));
}

std::string serverUrl(std::string_view path) {
    return joinUrl(services().settings.webServer, path);
}

void AdMobCache(std::string_view placement) {
    services().ads.cache(placement);
}

bool AdMobAvailable(std::string_view placement) {
    return services().ads.available(placement);
}

bool AdMobShow(std::string_view placement) {
    if (!AdMobAvailable(placement)) return false;
    services().ads.show(placement);
    return true;
}

void AdMobHide(std::string_view placement) {
    services().ads.hide(placement);
}

void SetIntertitial(bool show) {
    AdMobCache(interstitial);
    intertitialDisp = show;
}

bool GetIntertitial() {
    return intertitialDisp;
}

}  // namespace NativeBridge
