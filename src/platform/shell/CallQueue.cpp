/*
 * Collects calls under a mutex and runs them in posting order on the thread that calls run.
 */
#include "platform/shell/CallQueue.h"

#include "platform/base/ErrorTrap.h"

namespace ink {

void CallQueue::post(std::function<void()> call) {
    const std::scoped_lock lock(mutex);
    calls.push_back(std::move(call));
}

void CallQueue::run(const std::function<void()>& afterEach) {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // The swap lets the calls run with the mutex free, so one may post again without deadlock.
        // A clear during the run no longer reaches them.
        due.swap(calls);
    }
    for (const auto& call : due) {
        trap("shell callback", call);
        if (afterEach) afterEach();
    }
}

void CallQueue::clear() {
    const std::scoped_lock lock(mutex);
    calls.clear();
}

bool CallQueue::empty() const {
    const std::scoped_lock lock(mutex);
    return calls.empty();
}

CallQueue& shellCalls() {
    static CallQueue queue;
    return queue;
}

}  // namespace ink
