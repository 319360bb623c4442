/*
 * Runs the engine as one global instance that a host steps frame by frame. Input and work from
 * other threads wait in queues until the step, which handles them before actions, updates and a
 * pending scene change. Drawing is a separate call that flattens the tree as it stands. Textures
 * and fonts are loaded on first request and then kept, failures included, while newly wanted
 * textures are listed for the backend to collect.
 */
#include "engine/Runtime.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "engine/BitmapFont.h"
#include "engine/InputRouter.h"
#include "engine/Painter.h"
#include "engine/Stage.h"

namespace engine {
namespace {

// Set by the constructor and cleared at the very end of the destructor. Apart from
// `keepUntilFrameEnds`, the free functions below use it unchecked, so a runtime must exist when
// they are called.
Runtime* current = nullptr;

/// Work for the main thread. Other threads share it, so it may outlive the runtime.
class Mailbox {
public:
    void put(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }

    // Empties the box in one go, so the work runs without the lock held. Work may therefore put in
    // more work, which waits for the next `take`.
    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(work_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

/// Why the system would not open the file, to follow what could not be done; empty when that is not why.
std::string refusalOf(const Files& files, std::string_view path) {
    const std::string refusal = files.refusal(path);
    return refusal.empty() ? std::string() : ": the system refused to open its file: " + refusal;
}

// Finds only the size and decodes no pixels. The first kilobyte is tried alone, and the whole file
// is read only if that does not reveal the size. Until more is known, the entire picture counts as
// inked.
std::optional<Texture> openTexture(const Services& services, std::string_view path) {
    constexpr std::size_t usualHeader = 1024;
    for (const std::size_t limit : {usualHeader, std::string::npos}) {
        if (const auto size = pictureSize(services.files.read(path, limit).value_or(""))) {
            return Texture{.path = std::string(path), .size = *size, .inked = {Rect({}, *size)}};
        }
    }
    services.shell.warn(fmt::format("cannot read the picture \"{}\"{}", path, refusalOf(services.files, path)));
    return std::nullopt;
}

}  // namespace

struct Runtime::State {
    Services services;
    Size viewSize;
    // Members are initialised in the order of declaration, so `viewSize` must stay above this
    // line.
    Size requestedDesign = viewSize;
    ResolutionPolicy policy = ResolutionPolicy::Cover;
    float timeScale = 1;
    bool looping = true;
    bool quitRequested = false;

    // An empty optional records a picture that could not be read, so it is neither tried nor
    // warned about again. Entries of a map stay where they are as it grows, which keeps the
    // pointers in `wantedTextures` and those given to callers valid.
    std::map<std::string, std::optional<Texture>, std::less<>> textures;
    std::vector<Texture*> wantedTextures;
    std::map<std::string, BitmapFont, std::less<>> fonts;
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::vector<std::shared_ptr<Node>> removedNodes;
    Stage stage;
    InputRouter input;
    DrawList drawList;
    std::unique_ptr<Application> application;
};

Runtime::Runtime(Services services, Size viewSize)
    : state_(std::make_unique<State>(State{std::move(services), viewSize})) {
    current = this;
}

Runtime::~Runtime() {
    // Screens may still use the application and the runtime while they are destroyed.
    state_->input = {};
    // Destroying removed nodes may hand over further ones, so the list is emptied again until it
    // stays empty.
    state_->stage = {};
    while (!state_->removedNodes.empty()) std::exchange(state_->removedNodes, {});
    state_->application.reset();
    current = nullptr;
}

Runtime& runtime() {
    return *current;
}

const Services& services() {
    return current->state_->services;
}

// Without a runtime the node is not kept, and this reference to it ends on return.
void keepUntilFrameEnds(std::shared_ptr<Node> node) {
    if (current) current->state_->removedNodes.push_back(std::move(node));
}

Texture* findTexture(std::string_view path) {
    Runtime::State& state = *current->state_;
    auto entry = state.textures.find(path);
    if (entry == state.textures.end()) entry = state.textures.emplace(path, openTexture(state.services, path)).first;
    if (!entry->second) return nullptr;
    Texture* texture = &*entry->second;
    // Each texture is listed once between two calls of `takeWantedTextures`, however often it is
    // asked for.
    if (std::ranges::count(state.wantedTextures, texture) == 0) state.wantedTextures.push_back(texture);
    return texture;
}

std::vector<Texture*> Runtime::takeWantedTextures() {
    return std::exchange(state_->wantedTextures, {});
}

const BitmapFont& Runtime::font(std::string_view path) {
    if (const auto known = state_->fonts.find(path); known != state_->fonts.end()) return known->second;
    const auto description = state_->services.files.read(path);
    // Most of a font's pages hold rare characters, and are not worth decoding ahead of need.
    const std::size_t wantedBefore = state_->wantedTextures.size();
    const BitmapFont& font = state_->fonts.try_emplace(std::string(path), path, description.value_or("")).first->second;
    // Cuts off whatever building the font added to the list. If 3 textures were wanted before and
    // the font asked for 4, the first 3 remain. A page that was already wanted keeps its place.
    state_->wantedTextures.resize(wantedBefore);
    if (!description) {
        state_->services.shell.warn(fmt::format("cannot read the font \"{}\"{}: no text will show", path,
                                                refusalOf(state_->services.files, path)));
    } else if (font.empty()) {
        state_->services.shell.warn(fmt::format("the font \"{}\" is damaged: it describes no character", path));
    }
    return font;
}

void Runtime::setDesignResolution(Size size, ResolutionPolicy policy) {
    state_->requestedDesign = size;
    state_->policy = policy;
}

// With `FitWidth` the requested height is ignored: a design 960 wide in a view of 1280 by 720
// becomes 540 high.
Size Runtime::designSize() const {
    const Size design = state_->requestedDesign;
    if (state_->policy == ResolutionPolicy::Cover) return design;
    return {design.width, design.width * viewSize().height / viewSize().width};
}

Size Runtime::viewSize() const {
    return state_->viewSize;
}

void Runtime::setViewSize(Size size) {
    state_->viewSize = size;
}

// Cuts the design to the view's shape around its centre. A design of 960 by 640 in a view of 1280
// by 720 keeps its full width and shows 540 of its height, starting at 50.
Rect Runtime::visibleArea() const {
    const Size design = designSize();
    const Size view = viewSize();
    const Size visible{std::min(design.width, design.height * view.width / view.height),
                       std::min(design.height, design.width * view.height / view.width)};
    return {design.center() - visible.center(), visible};
}

void Runtime::replaceScene(std::shared_ptr<Scene> scene, Transition transition) {
    state_->stage.replaceScene(std::move(scene), transition);
}

Scene* Runtime::scene() const {
    return state_->stage.scene();
}

bool Runtime::inTransition() const {
    return state_->stage.inTransition();
}

void Runtime::startUpdate(std::function<void(float dt)> update) {
    state_->stage.startUpdate(std::move(update));
}

void Runtime::setTimeScale(float scale) {
    state_->timeScale = scale;
}

void Runtime::stopLoop() {
    state_->looping = false;
}

void Runtime::startLoop() {
    state_->looping = true;
}

bool Runtime::looping() const {
    return state_->looping;
}

void Application::onCloseRequested() {
    runtime().quit();
}

void Runtime::quit() {
    state_->quitRequested = true;
}

bool Runtime::quitRequested() const {
    return state_->quitRequested;
}

// The returned call is the only lasting owner of the handler, and the callback holds just a weak
// reference. That is how dropping the call cancels the handler.
HttpCall Runtime::post(HttpRequest request, std::function<void(const HttpResponse&)> handler) {
    auto call = std::make_shared<decltype(handler)>(std::move(handler));
    auto done = [mailbox = state_->mailbox, waiting = std::weak_ptr(call)](HttpResponse response) {
        mailbox->put([waiting, response = std::move(response)] {
            // The check is made when the work runs, so a call dropped after the response arrived
            // still counts as cancelled. Locking also keeps the handler alive while it runs, even
            // if it drops its own call.
            if (const auto stillWanted = waiting.lock()) (*stillWanted)(response);
        });
    };
    if (request.url.empty()) {
        // The empty response takes the same way through the mailbox, so the handler does not run
        // before `post` has returned.
        done({});
    } else {
        state_->services.http.post(std::move(request), done);
    }
    return call;
}

void Runtime::launch(std::unique_ptr<Application> application) {
    state_->application = std::move(application);
    if (!state_->application->onLaunch()) quit();
    // Brings in a scene chosen during `onLaunch` at once, without waiting for the first step.
    state_->stage.changeScene(0);
}

void Runtime::step() {
    State& state = *state_;
    if (!state.looping || state.quitRequested) return;
    // Each step stands for a fixed thirtieth of a second, however much real time has passed. The
    // value is taken once, so a new time scale set during the frame counts from the next.
    const float dt = state.timeScale / framesPerSecond;
    // During a transition no scene is given the input.
    state.input.deliver(inTransition() ? nullptr : scene());
    for (const auto& work : state.mailbox->take()) work();
    state.stage.runActions(dt);
    state.stage.runUpdates(dt);
    state.stage.changeScene(dt);
    // The list is swapped out before its nodes die, because their destruction may append to it.
    // Nodes added in that way wait for the end of the next frame.
    std::exchange(state.removedNodes, {});
}

// Refills the same list on every call, which is why an earlier result does not outlast the next
// one.
const DrawList& Runtime::drawList() {
    Painter painter(state_->drawList, visibleArea());
    state_->stage.paint(painter);
    return state_->drawList;
}

void Runtime::enterBackground() {
    // Input still queued is delivered without a scene before the application hears of the change,
    // so it does not reach the game later.
    state_->input.deliver(nullptr);
    state_->application->onBackground();
}

void Runtime::enterForeground() {
    state_->input.deliver(nullptr);
    state_->application->onForeground();
}

void Runtime::pointerEvent(PointerEvent event, std::int64_t pointer, Vec2 point) {
    state_->input.push(InputRouter::Pointer{event, pointer, point});
}

void Runtime::wheelEvent(Vec2 point, float notches) {
    state_->input.push(InputRouter::Wheel{point, notches});
}

void Runtime::keyReleaseEvent(Key key) {
    state_->input.push(key);
}

// Going through the mailbox makes the application answer inside a step. If it quits there, that
// frame still runs to its end and the next step does nothing.
void Runtime::requestClose() {
    handOver([this] { state_->application->onCloseRequested(); });
}

void Runtime::handOver(std::function<void()> work) {
    state_->mailbox->put(std::move(work));
}

// The application is looked up when the work runs, so it must have been launched by then.
void Runtime::executeCpp(int amount) {
    handOver([this, amount] { state_->application->onReward(amount); });
}

}  // namespace engine
