#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace ink::test {

/// Repeats a step that waits for a socket or a thread until it returns true.
inline void pumpUntil(const std::function<bool()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::yield();
    }
}

}  // namespace ink::test
