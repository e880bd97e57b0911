#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Action.h"

namespace ink {

/// Shared by its node, which may stop it, and the runner, which keeps it alive while its callbacks run.
struct RunningAction {
    Playback playback;
    Action action;
    int tag;
    double startTime;
};

/// Moves all running actions on, in the order they were started.
class ActionRunner {
public:
    std::shared_ptr<RunningAction> start(Node& node, Action action, int tag);
    /// Actions started meanwhile wait for the next tick.
    void tick(double now);

private:
    std::vector<std::shared_ptr<RunningAction>> running;
};

ActionRunner& actionRunner();

}  // namespace ink
