#include "support/TestHost.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr Size layoutSize{800, 600};

class EmptyApplication : public Application {
public:
    bool onLaunch() override {
        runtime().setDesignResolution(layoutSize, ResolutionPolicy::Cover);
        runtime().replaceScene(std::make_shared<Scene>());
        return true;
    }
};

// With the view as large as the design, Cover has nothing to scale or crop.
TestSetup withLayoutView(TestSetup setup) {
    setup.view = layoutSize;
    return setup;
}

// Rounded, because a product such as 0.3f times the frame rate may fall just below a whole number
// and would lose a frame if cut off.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

// A hidden node hides all below it. Parents come before their children, an order that topmost
// relies on.
void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible()) return;
    nodes.push_back(&node);
    for (const auto& child : node.children()) collectShown(*child, nodes);
}

// Searches from the back, so of several matches the last one collected wins; null when there is
// none.
template <class T, class Matches>
T* topmost(const std::vector<T*>& nodes, Matches matches) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

// The slash makes whole file names match: "timer.png" finds "Image/timer.png" but not
// "Image/old_timer.png".
bool isPicture(const Texture* texture, std::string_view picture) {
    return texture && (texture->path == picture || texture->path.ends_with(fmt::format("/{}", picture)));
}

}  // namespace

TestHost::TestHost(TestSetup setup)
    : TestHost(std::make_unique<EmptyApplication>(), withLayoutView(std::move(setup))) {}

TestHost::TestHost(std::unique_ptr<Application> application, TestSetup setup)
    : files(std::move(setup.files)),
      random(setup.seed),
      clock(setup.time),
      ads(excursion_),
      activity(excursion_, shell, setup.settings.storePage, setup.offerWall),
      store_(setup.store ? setup.store : std::make_shared<MemoryStore>()),
      runtime_(std::make_unique<Runtime>(
          Services{files, audio, *store_, random, clock, http, shell, ads, activity, setup.settings}, setup.view)) {
    runtime_->launch(std::move(application));
}

TestHost::~TestHost() = default;

void TestHost::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runtime_->step();
        // Replaced in each frame, so only the last frame's wishes are kept.
        wantedTextures_ = runtime_->takeWantedTextures();
        excursion_.takeIfRequested(*runtime_);
        ++frame_;
        // The time handed over covers the whole frame, including the excursion, but not this
        // callback.
        if (afterFrame) afterFrame(*this, std::chrono::steady_clock::now() - start);
    }
}

void TestHost::wait(float seconds) {
    step(framesIn(seconds));
}

bool TestHost::waitUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked once before each frame and once after the last: 30 frames mean up to 31
    // calls. waitForScene counts on this rhythm, as it compares one frame with the next.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

bool TestHost::waitForText(std::string_view part, float seconds) {
    return waitUntil([&] { return !runtime_->inTransition() && shows(part); }, seconds);
}

Vec2 TestHost::inLayout(Vec2 point) const {
    // The layout stands in the middle of a wider design: at a width of 1066 points move right by
    // (1066 - 800) / 2 = 133.
    return point + Vec2{(runtime_->designSize().width - layoutSize.width) / 2, 0};
}

void TestHost::pointerEvent(PointerEvent event, Vec2 point, int finger) {
    runtime_->pointerEvent(event, finger, point);
    step();
}

void TestHost::press(Vec2 point, int finger) {
    pointerEvent(PointerEvent::Down, point, finger);
}

void TestHost::moveTo(Vec2 point, int finger) {
    pointerEvent(PointerEvent::Move, point, finger);
}

void TestHost::release(Vec2 point, int finger) {
    pointerEvent(PointerEvent::Up, point, finger);
}

// Takes two frames, one for each event.
void TestHost::tap(Vec2 point) {
    press(point);
    release(point);
}

void TestHost::tapLabel(std::string_view part) {
    const Label* found = label(part);
    ASSERT_TRUE(found) << fmt::format("No label shows \"{}\", only: {}", part, fmt::join(texts(), " | "));
    tap(*found);
}

void TestHost::tapButton(std::string_view picture) {
    const Button* found = button(picture);
    ASSERT_TRUE(found) << "No button shows " << picture;
    tap(*found);
}

void TestHost::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // The last move already reaches the target: four frames from 0 to 100 go to 25, 50, 75 and
    // 100.
    for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
    release(to);
}

void TestHost::wheel(Vec2 point, float notches) {
    runtime_->wheelEvent(point, notches);
    step();
}

void TestHost::pressBack() {
    runtime_->keyReleaseEvent(Key::Back);
    step();
}

std::vector<Node*> TestHost::shownNodes() const {
    std::vector<Node*> nodes;
    if (Scene* running = runtime_->scene()) collectShown(*running, nodes);
    return nodes;
}

std::vector<std::string> TestHost::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : all<Label>()) texts.push_back(label->text());
    return texts;
}

Label* TestHost::label(std::string_view part) const {
    const auto labels = all<Label>();
    // An exact match beats a partial one that lies above it, so "10" is not mistaken for "100".
    if (Label* exact = topmost(labels, [&](const Label* label) { return label->text() == part; })) return exact;
    return topmost(labels, [&](const Label* label) { return label->text().find(part) != std::string::npos; });
}

Button* TestHost::button(std::string_view picture) const {
    return topmost(all<Button>(), [&](const Button* button) { return isPicture(button->picture(), picture); });
}

Sprite* TestHost::sprite(std::string_view picture) const {
    return topmost(all<Sprite>(), [&](const Sprite* sprite) { return isPicture(sprite->texture(), picture); });
}

Picture TestHost::render() {
    // Made at the first call, so tests that never render open no window. It keeps the view size of
    // that moment.
    if (!camera_) camera_ = std::make_unique<Camera>(runtime_->viewSize(), services());
    return camera_->take(runtime_->drawList());
}
