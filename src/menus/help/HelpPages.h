#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// One page of "how to play". Everything on it is placed by its top left corner, in the layout's space.
struct HelpPage {
    /// A line holds 40 full-width characters, or 27 beside a picture, and is 20 high.
    struct Row {
        int top;
        std::string text;
        engine::Color color = engine::white;
        int left = 10;
    };
    struct Picture {
        std::string_view path;
        engine::Vec2 corner;
    };
    /// A tinted box to tap.
    struct Link {
        enum class Target { WebSite, SupportUpload };

        Target target;
        engine::Vec2 corner;
        engine::Size size;
        std::string_view sitePage{};
    };

    std::string_view heading;
    std::vector<Row> rows;
    std::vector<Picture> pictures{};
    std::vector<Link> links{};
};

/// The last page is a hidden one, which the page counter does not announce.
inline constexpr int lastHelpPage = 11;

/// From 0 to `lastHelpPage`.
HelpPage helpPage(int index);
