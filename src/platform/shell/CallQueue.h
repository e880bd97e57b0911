#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace ink {

/// Calls that wait for the game's thread. Any thread may post one.
class CallQueue {
public:
    void post(std::function<void()> call);

    /// Runs the calls posted so far, each under the error trap; what they post waits for the next run.
    void run(const std::function<void()>& afterEach = {});
    void clear();
    bool empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

/// The queue that the main loop runs once a frame.
CallQueue& shellCalls();

}  // namespace ink
