/*
 * Keeps a list of touchable nodes, each with its handler, beside the node tree that draws them.
 * The owner fills the page through the add methods, passes touches to press and release, and runs
 * the returned handler itself.
 */
#include "debug/DebugPage.h"

#include <algorithm>

#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum SceneTag { Backdrop = 1, Page = 15 };
enum Tag { Buttons, Text };

}  // namespace

DebugPage* DebugPage::create() {
    // Dimmed, so that the small text can be read against its lamp.
    Util::addPicture(currentScene(), "BG/7.jpg", layoutCenter, Backdrop)->setColor({150, 150, 150});
    return Util::addAt(currentScene(), std::make_shared<DebugPage>(), {}, Page);
}

void DebugPage::clear() {
    // Targets hold plain pointers to the children, so both must go together.
    targets_.clear();
    removeAllChildren();
}

Node& DebugPage::addText(std::string_view text, Vec2 position, Color color) {
    return *Util::SetCreateFontLT(*this, text, position, Text, 0.6f, color);
}

void DebugPage::addLink(std::string_view text, Vec2 position, Handler handler) {
    targets_.push_back({&addText(text, position, white), std::move(handler)});
}

void DebugPage::addButton(std::string_view picture, Vec2 position, Handler handler) {
    // A picture that yields no sprite gets no target, so the nodes in targets_ can be used without
    // a null check.
    if (Sprite* button = Util::SetCreateSpriteLT(*this, picture, position, Buttons)) {
        targets_.push_back({button, std::move(handler)});
    }
}

void DebugPage::addJoinedState(const Character& hero, Vec2 position) {
    addText(hero.released ? "ON" : "OFF", position, hero.released ? Color{255, 192, 96} : Color{128, 255, 255});
}

const DebugPage::Target* DebugPage::targetAt(Vec2 scenePoint) const {
    // Where targets overlap, the one added first wins.
    const auto target =
        std::ranges::find_if(targets_, [&](const Target& each) { return each.node->covers(scenePoint); });
    return target == targets_.end() ? nullptr : &*target;
}

void DebugPage::press(Vec2 scenePoint) {
    if (const Target* target = targetAt(scenePoint)) target->node->setColor({128, 128, 128});
}

DebugPage::Handler DebugPage::release(Vec2 scenePoint) {
    // Resets every target, because the touch may end away from the one that press dimmed. Only the
    // release point then decides whose handler is returned.
    for (const Target& target : targets_) target.node->setColor(white);
    const Target* target = targetAt(scenePoint);
    return target ? target->handler : nullptr;
}
