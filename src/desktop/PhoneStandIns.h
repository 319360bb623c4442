#pragma once

#include <functional>
#include <string>

#include "engine/Runtime.h"

// What a phone would do around the game, as far as a desktop can.

namespace desktop {

/// A trip to the background and straight back. The game counts on one after everything that covers it on a phone.
class Excursion {
public:
    void request() { requested_ = true; }
    /// To be called after each frame.
    void takeIfRequested(engine::Runtime& runtime);

private:
    bool requested_ = false;
};

/// Placements that are ready at once and show nothing.
class EmptyAds : public engine::Ads {
public:
    explicit EmptyAds(Excursion& excursion) : excursion_(excursion) {}

    void initialize() override {}
    void cache(std::string_view) override {}
    bool available(std::string_view) const override { return true; }
    void show(std::string_view placement) override;
    void hide(std::string_view) override {}

private:
    Excursion& excursion_;
};

/// Shares by way of the clipboard and opens the store page in the browser, when it has an address. It has neither
/// offer wall nor video.
class DesktopActivity : public engine::Activity {
public:
    /// Puts a text on the clipboard; false when it cannot.
    using Copy = std::function<bool(std::string_view text)>;

    DesktopActivity(Excursion& excursion, engine::Shell& shell, Copy copy, std::string storePage);

    Method find(Call call) override;

private:
    void share(std::string_view text);
    void openStorePage();
    void tell(std::string_view title, std::string_view text);

    Excursion& excursion_;
    engine::Shell& shell_;
    Copy copy_;
    std::string storePage_;
};

}  // namespace desktop
