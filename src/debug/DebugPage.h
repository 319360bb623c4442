#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Node.h"

class Character;

/// The labels and the things to tap of a developer's screen, which draws them anew after every change.
/// Everything is placed by its top left corner, in the layout's space.
class DebugPage : public engine::Node {
public:
    using Handler = std::function<void()>;
    static constexpr engine::Color usualInk{255, 255, 128};
    static constexpr std::string_view plainButton = "Image/UI/on_btn.png";

    /// Gives the current scene the developers' backdrop and an empty page.
    static DebugPage* create();

    void clear();
    engine::Node& addText(std::string_view text, engine::Vec2 position, engine::Color color = usualInk);
    void addLink(std::string_view text, engine::Vec2 position, Handler handler);
    void addButton(std::string_view picture, engine::Vec2 position, Handler handler);
    /// Says "ON" or "OFF" by whether the hero has joined.
    void addJoinedState(const Character& hero, engine::Vec2 position);

    /// Greys what lies under the point, until `release`.
    void press(engine::Vec2 scenePoint);
    /// The handler of what lies under the point; empty when there is nothing.
    Handler release(engine::Vec2 scenePoint);

private:
    struct Target {
        engine::Node* node;
        Handler handler;
    };

    const Target* targetAt(engine::Vec2 scenePoint) const;

    std::vector<Target> targets_;
};
