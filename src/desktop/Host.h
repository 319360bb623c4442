#pragma once

#include <memory>

#include "desktop/Options.h"
#include "engine/Runtime.h"

namespace desktop {

/// Runs an application in a window until it ends. Throws, with a line for the player, when it cannot be started.
void run(std::unique_ptr<engine::Application> application, const Options& options);

}  // namespace desktop
