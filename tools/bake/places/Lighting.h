#pragma once

#include <string_view>

#include "places/Space.h"

namespace bake::places {

/// The colours of one hour. Shade is never grey: it leans to blue by day, to plum at sunset, to indigo in the dream.
struct Lighting {
    /// The word by which a scene picks out what belongs to this hour.
    std::string_view name;
    Vec3 sun;
    Vec3 shade;
    Vec3 indoorShade;
    Color zenith;
    Color midSky;
    Color horizon;
    Color cloudLight;
    Color cloudShade;
    bool isDark = false;
};

namespace lighting {

inline constexpr Lighting day{"day",         {0.42f, 0.34f, 0.17f}, {0.64f, 0.70f, 0.86f}, {0.98f, 0.97f, 0.97f},
                              rgb(0x1F6FDC), rgb(0x5DB2F2),         rgb(0xD5F0FA),         rgb(0xFFFFFA),
                              rgb(0x8FB2E6)};
inline constexpr Lighting evening{"evening",     {0.72f, 0.38f, 0.02f}, {0.58f, 0.44f, 0.58f}, {0.78f, 0.58f, 0.58f},
                                  rgb(0x4A4496), rgb(0xE8869A),         rgb(0xFFD188),         rgb(0xFFD9A8),
                                  rgb(0xA9679C)};
inline constexpr Lighting night{
    "night",       {0.15f, 0.22f, 0.34f}, {0.26f, 0.29f, 0.56f}, {0.33f, 0.38f, 0.66f}, rgb(0x0B0C2A),
    rgb(0x23267A), rgb(0x6C58B4),         rgb(0x8F8CDC),         rgb(0x37348A),         true};
inline constexpr Lighting dawn{"dawn",        {0.38f, 0.30f, 0.10f}, {0.70f, 0.66f, 0.88f}, {0.70f, 0.66f, 0.88f},
                               rgb(0x2B2A7E), rgb(0xB48AD8),         rgb(0xFFE2BE),         rgb(0xFFF0DC),
                               rgb(0xB68CD0)};

}  // namespace lighting

}  // namespace bake::places
