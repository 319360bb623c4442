/*
 * Imitates the interruptions a phone would cause: an interstitial, a share and a visit to the
 * store page each leave a request, which takeIfRequested later turns into a trip to the background
 * and back.
 */
#include "desktop/PhoneStandIns.h"

#include <utility>

namespace desktop {
namespace {

constexpr std::string_view interstitial = "full_ad";

}  // namespace

void Excursion::takeIfRequested(engine::Runtime& runtime) {
    // The flag is cleared before the trip, so a request made during it waits for a later call.
    // Several requests made before it are met by one trip.
    if (!std::exchange(requested_, false)) return;
    runtime.enterBackground();
    runtime.enterForeground();
}

void EmptyAds::show(std::string_view placement) {
    // Other placements ask for no trip.
    if (placement == interstitial) excursion_.request();
}

DesktopActivity::DesktopActivity(Excursion& excursion, engine::Shell& shell, Copy copy, std::string storePage)
    : excursion_(excursion), shell_(shell), copy_(std::move(copy)), storePage_(std::move(storePage)) {}

// An empty Method stands for a call that is not offered here.
engine::Activity::Method DesktopActivity::find(Call call) {
    switch (call) {
    case Call::Share: return [this](std::string_view text) { share(text); };
    // Without an address there is no store page, and the game then offers nothing that would open one.
    case Call::OpenStorePage:
        if (storePage_.empty()) return {};
        return [this](std::string_view) { openStorePage(); };
    case Call::ConnectOfferWall:
    case Call::ShowOfferWall:
    case Call::PlayRewardedVideo: return {};
    }
    return {};
}

void DesktopActivity::share(std::string_view text) {
    tell("共有",
         copy_(text) ? "共有する文をクリップボードにコピーしました。" : "クリップボードにコピーできませんでした。");
}

void DesktopActivity::openStorePage() {
    shell_.openUrl(storePage_);
    excursion_.request();
}

void DesktopActivity::tell(std::string_view title, std::string_view text) {
    shell_.showMessage(title, text);
    excursion_.request();
}

}  // namespace desktop
