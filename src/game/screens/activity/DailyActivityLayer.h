#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The activity calendar: the time, rules and rewards of five timed events, whether or not they are open.
class DailyActivityLayer : public Screen {
public:
    DailyActivityLayer();

private:
    /// Events are numbered from 1.
    void showEvent(int number);

    Handle<Node> detail;
};

}  // namespace ink
