#pragma once

/// The title shows it as a version, and the splash compares it with the server's newest.
inline constexpr int buildNumber = 113;
