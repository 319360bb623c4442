#pragma once

#include <memory>

#include "engine/Runtime.h"

/// The game, for a host to launch.
std::unique_ptr<engine::Application> createApplication();
