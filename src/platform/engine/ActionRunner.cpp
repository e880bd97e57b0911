#include "platform/engine/ActionRunner.h"

#include "platform/base/Clock.h"
#include "platform/engine/Callback.h"

namespace ink {
namespace {

void advance(RunningAction& run, double now) {
    const double time = std::max(now - run.startTime, 0.0);
    if (time + TIME_TOLERANCE < run.action->duration()) return run.action->seek(run.playback, time);
    run.action->finish(run.playback);
    run.playback.stopped = true;
}

}  // namespace

std::shared_ptr<RunningAction> ActionRunner::start(Node& node, Action action, int tag) {
    auto run = std::make_shared<RunningAction>(RunningAction{{node}, std::move(action), tag, Clock::now()});
    run->action->start(run->playback);
    running.push_back(run);
    return run;
}

void ActionRunner::tick(double now) {
    // A callback of an action may free its node with the scene left: leaving, the node stopped the action, and a
    // stopped action touches its node no more. The action itself lives on in this list until the end of the tick.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count; ++index) {
        RunningAction& run = *running[index];
        if (run.playback.stopped) continue;
        if (!trap("action", [&] { advance(run, now); })) run.playback.stopped = true;
    }
    std::erase_if(running, [](const auto& run) { return run->playback.stopped; });
}

ActionRunner& actionRunner() {
    static ActionRunner instance;
    return instance;
}

}  // namespace ink
