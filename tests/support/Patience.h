#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Waits in real time for something that another thread or process does. False after a time that even a crowded
/// machine does not need.
[[nodiscard]] inline bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    for (const auto limit = std::chrono::steady_clock::now() + 60s; !done(); std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() > limit) return false;
    }
    return true;
}
