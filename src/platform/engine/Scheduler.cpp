/*
 * Keeps timers in a list that `tick` walks once a frame, calling those that are due and then
 * erasing the finished ones. A timer ends when it is cancelled, when its single call is made or
 * when its owner is gone. The handles given out hold their entry weakly, so they may outlast it.
 */
#include "platform/engine/Scheduler.h"

#include "platform/base/Clock.h"
#include "platform/base/Owner.h"
#include "platform/engine/Callback.h"

namespace ink {

struct Timer::Entry {
    Witness owner;
    std::function<void(double)> callback;
    double interval;
    double lastCall;
    double due;
    bool repeats;
    bool cancelled = false;

    bool active() const { return !cancelled && owner.alive(); }
};

// Only marks the entry, so a callback may cancel any timer while `tick` is walking the list; the
// erasing comes at the end of a tick.
void Timer::cancel() {
    if (const auto scheduled = entry.lock()) scheduled->cancelled = true;
}

bool Timer::active() const {
    const auto scheduled = entry.lock();
    return scheduled && scheduled->active();
}

namespace {

std::function<void(double)> ignoringTime(std::function<void()> callback) {
    return [callback = std::move(callback)](double) {
        if (callback) callback();
    };
}

}  // namespace

Timer Scheduler::after(Owner& owner, double seconds, std::function<void()> callback) {
    return schedule(owner, seconds, false, ignoringTime(std::move(callback)));
}

Timer Scheduler::every(Owner& owner, double seconds, std::function<void()> callback) {
    return schedule(owner, seconds, true, ignoringTime(std::move(callback)));
}

Timer Scheduler::everyFrame(Owner& owner, std::function<void(double)> callback) {
    return schedule(owner, 0, true, std::move(callback));
}

Timer Scheduler::schedule(Owner& owner, double seconds, bool repeats, std::function<void(double)> callback) {
    const double now = Clock::now();
    // Without an interval `due` stays 0, so the timer is due at every tick. `lastCall` starts at
    // now, so the first elapsed time counts from the scheduling.
    entries.push_back(std::make_shared<Timer::Entry>(Timer::Entry{.owner = Witness(owner),
                                                                  .callback = std::move(callback),
                                                                  .interval = seconds,
                                                                  .lastCall = now,
                                                                  .due = seconds > 0 ? now + seconds : 0,
                                                                  .repeats = repeats}));
    Timer timer;
    timer.entry = entries.back();
    return timer;
}

void Scheduler::tick(double now) {
    // Timers added by callbacks lie past this count and wait for the next tick.
    const std::size_t count = entries.size();
    for (std::size_t index = 0; index < count; ++index) {
        Timer::Entry& timer = *entries[index];
        if (!timer.active() || timer.due > now + TIME_TOLERANCE) continue;

        const double elapsed = std::max(now - timer.lastCall, 0.0);
        timer.lastCall = now;
        // A single timer is spent before its callback runs, and so already counts as inactive
        // inside it.
        timer.cancelled = !timer.repeats;
        // Counting from the time it was due keeps a countdown from drifting.
        timer.due += timer.interval;
        // Missed calls are dropped, not made up for: with interval 1 and due 5, a tick at 5.3 sets
        // 6, but one at 7.2 sets 8.2.
        if (timer.interval > 0 && timer.due <= now + TIME_TOLERANCE) timer.due = now + timer.interval;
        runCallback("timer", [&] { timer.callback(elapsed); });
    }
    std::erase_if(entries, [](const auto& timer) { return !timer->active(); });
}

void Scheduler::clear() {
    entries.clear();
}

Scheduler& scheduler() {
    static Scheduler instance;
    return instance;
}

}  // namespace ink
