#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ink {

class Owner;

/// Names a scheduled call, to cancel it early. Dropping the Timer cancels nothing.
class Timer {
public:
    Timer() = default;

    void cancel();
    bool active() const;

private:
    friend class Scheduler;
    struct Entry;

    std::weak_ptr<Entry> entry;
};

/// Calls functions later, on the frame loop and by `Clock`. Each call ends with its owner.
class Scheduler {
public:
    Timer after(Owner& owner, double seconds, std::function<void()> callback);
    /// At most once a frame: calls missed during a stall are not made up for.
    Timer every(Owner& owner, double seconds, std::function<void()> callback);
    /// The callback gets the seconds since its last call.
    Timer everyFrame(Owner& owner, std::function<void(double)> callback);

    /// Makes the calls that are due, oldest timer first. Timers set meanwhile wait for the next tick.
    void tick(double now);
    void clear();

private:
    Timer schedule(Owner& owner, double seconds, bool repeats, std::function<void(double)> callback);

    std::vector<std::shared_ptr<Timer::Entry>> entries;
};

Scheduler& scheduler();

}  // namespace ink
