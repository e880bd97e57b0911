#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The list of the activeness tab: the day's tasks by group, each with a button that leads to where it is done.
class ActivenessTasks : public Screen {
public:
    ActivenessTasks();

private:
    void addFilters();
    void update(int group);

    Handle<Node> list;
    bool built = false;
};

}  // namespace ink
