#pragma once

#include <memory>

#include "engine/Layer.h"
#include "engine/Transition.h"
#include "state/Ids.h"

/// Builds the screen of `id` in a new scene, which becomes the current one. Null for an id without a screen.
std::shared_ptr<engine::Scene> openScreen(SceneId id);
