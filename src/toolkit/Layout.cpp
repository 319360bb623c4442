/*
 * Converts between the layout's space and the scene's by a sideways shift; y is the same in both.
 */
#include "toolkit/Layout.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "state/GameEnv.h"

using namespace engine;

Scene& currentScene() {
    return *pGameEnv->currentScene;
}

int Util::OffsetX(int x) {
    // A design area 1000 wide gives an offset of 100; one narrower than the layout gives 0.
    return x + std::max(0, static_cast<int>((runtime().designSize().width - LayoutSize.width) / 2));
}

Vec2 Util::toScene(Vec2 layoutPoint) {
    return {OffsetX(static_cast<int>(layoutPoint.x)), layoutPoint.y};
}

Vec2 Util::toLayout(Vec2 scenePoint) {
    return scenePoint - toScene({});
}

Node* Util::addLayoutGroup(int tag) {
    return addAt(currentScene(), std::make_shared<Node>(), {}, tag);
}
