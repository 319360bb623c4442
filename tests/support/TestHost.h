#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Runtime.h"
#include "support/Picture.h"
#include "support/TestServices.h"

/// What must be settled before the application is launched.
struct TestSetup {
    /// Laid over the baked resources.
    TestFiles::Overlay files;
    /// A new MemoryStore when null. Give two games the same store, one after the other, to restart the game.
    std::shared_ptr<engine::SettingsStore> store;
    std::uint32_t seed = 1;
    std::time_t time = TestClock::usualTime;
    engine::LaunchSettings settings;
    /// Whether the activity has an offer wall and its video, as a phone's does. The desktop's has neither.
    bool offerWall = false;
    /// In pixels.
    engine::Size view{1280, 720};
};

/// Runs an application without a window, a frame at a time, and plays the player. One may exist at a time.
/// Points are in the scene's space; `inLayout` converts those of the 800 x 600 layout.
class TestHost {
public:
    using FrameWatcher = std::function<void(TestHost&, std::chrono::nanoseconds)>;

    /// Runs an empty scene, 800 x 600 units in a view of as many pixels.
    explicit TestHost(TestSetup setup = {});
    TestHost(std::unique_ptr<engine::Application> application, TestSetup setup);
    ~TestHost();

    engine::Runtime& runtime() { return *runtime_; }
    engine::Scene& scene() const { return *runtime_->scene(); }
    engine::SettingsStore& store() { return *store_; }
    /// The store, when it is in memory.
    MemoryStore& memoryStore() { return dynamic_cast<MemoryStore&>(*store_); }

    // Time, as the player's watch shows it: 30 frames to the second at any time scale.

    void step(int frames = 1);
    void wait(float seconds);
    /// Steps until `done` holds. False when it still does not after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float seconds = 30);
    /// Steps until a label that contains `part` is shown and no transition runs.
    [[nodiscard]] bool waitForText(std::string_view part, float seconds = 30);
    int frame() const { return frame_; }
    /// The pictures that the last frame asked for, which the desktop's main loop hands to its renderer.
    const std::vector<engine::Texture*>& wantedTextures() const { return wantedTextures_; }
    /// When set, called after every frame with the time that the frame took.
    FrameWatcher afterFrame;

    // Input. Each event is followed by one frame.

    engine::Vec2 inLayout(engine::Vec2 point) const;
    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    /// Taps the centre of the node's box.
    void tap(const engine::Node& node) { tap(node.boxInScene().center()); }
    /// Taps a point of the 800 x 600 layout.
    void tapAt(float x, float y) { tap(inLayout({x, y})); }
    /// These two fail the test when there is no such label or button.
    void tapLabel(std::string_view part);
    void tapButton(std::string_view picture);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    void wheel(engine::Vec2 point, float notches);
    void pressBack();

    // What is shown. A node counts when it and its ancestors are visible, whatever their opacity and place.

    /// In draw order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    std::vector<std::string> texts() const;
    /// The topmost label with exactly this text, or else the topmost that contains it; null when there is none.
    engine::Label* label(std::string_view part) const;
    bool shows(std::string_view part) const { return label(part) != nullptr; }
    /// The topmost one whose picture has this path, or ends in it after a slash; null when there is none.
    engine::Button* button(std::string_view picture) const;
    engine::Sprite* sprite(std::string_view picture) const;

    /// The present frame, drawn by the real renderer at the view's size.
    Picture render();
    void screenshot(const std::string& file) { render().save(file); }

private:
    desktop::Excursion excursion_;

public:
    TestFiles files;
    TestAudio audio;
    TestRandom random;
    TestClock clock;
    TestHttp http;
    TestShell shell;
    TestAds ads;
    TestActivity activity;

private:
    std::vector<engine::Node*> shownNodes() const;
    void pointerEvent(engine::PointerEvent event, engine::Vec2 point, int finger);

    std::shared_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<Camera> camera_;
    int frame_ = 0;
    std::vector<engine::Texture*> wantedTextures_;
};
