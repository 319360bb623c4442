#pragma once

#include <string_view>

#include "engine/Node.h"

/// White, and of the layout's size.
inline constexpr std::string_view whitePicture = "BG/14.jpg";

/// Adds a plain rectangle of colour, centred on `position`.
engine::Node& addFilter(engine::Node& parent, engine::Vec2 position, engine::Size size, int tag, engine::Color color,
                        int opacity);
/// Adds a picture in the middle of the layout. Where the file is missing it adds an empty node, on which a timed
/// sequence still runs to its end.
engine::Node& addCover(engine::Node& parent, std::string_view path, int tag, int opacity);
