#pragma once

#include "engine/Layer.h"

/// Screens are laid out in this space, which is centred in the wider design area.
inline constexpr engine::Size LayoutSize{800, 600};
inline constexpr engine::Vec2 layoutCenter = LayoutSize.center();

/// The toolkit's children of the current scene. As everywhere in the game, the tag is the z-order too.
enum ToolkitTag {
    ScreenLayerTag = 0,
    TutorialTag = 9499,
    PopupLayerTag = 9995,
    LoadingImageTag = 10000,
    MotionStreakTag = 10005,
    SparkleTag = 10006,
    ProgressImageTag = 10007,
    TapEffectTag = 10008,
    FitFrameTag = 2147483646,
};

/// The scene shown or being built.
engine::Scene& currentScene();

namespace Util {

constexpr engine::Size GetWinSize() {
    return LayoutSize;
}
/// From the layout's x to the scene's.
int OffsetX(int x);
/// From the layout's space to the scene's, with x cut to a whole number.
engine::Vec2 toScene(engine::Vec2 layoutPoint);
engine::Vec2 toLayout(engine::Vec2 scenePoint);

/// Puts `node` at `position` with `tag` as its tag and z-order. Only a child of the current scene is shifted by the
/// layout's offset; the children of other nodes inherit it.
template <class T>
T* addAt(engine::Node& parent, const std::shared_ptr<T>& node, engine::Vec2 position, int tag) {
    if (node) node->setPosition(&parent == &currentScene() ? toScene(position) : position);
    return parent.add(node, tag, tag);
}

/// Adds a plain group to the current scene whose own space is the layout's.
engine::Node* addLayoutGroup(int tag);

}  // namespace Util
