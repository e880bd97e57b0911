#pragma once

#include "game/toolkit/Window.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The activity calendar: the time, rules and rewards of five timed events, whether or not they are open.
class DailyActivityLayer : public Screen {
public:
    DailyActivityLayer();

private:
    /// Events are numbered from 1.
    void showEvent(int number);

    Handle<Node> detail;
    /// The chosen event's detail, and the event's number.
    Handle<ScrollView> shown;
    int chosen = 1;
    /// The first event's detail is shown; the others are chosen by a tap.
    bool isBuilt = false;
};

}  // namespace ink
