#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The log of what happened to the player on the travel board, the first event at the top. A line that names another
/// player opens that player's card; one with a fight offers its replay.
class TravelEventLayer : public Dialog {
public:
    static constexpr Size SIZE{348.5, 221.5};
    static constexpr Size VIEW{329, 155};
    static constexpr Size ROW{327, 35.5};
    static constexpr double ROW_GAP = 3;

    /// With the log that the store holds.
    static void show();

    TravelEventLayer();

    ScrollView& list() const { return *view; }

private:
    Handle<ScrollView> view;
};

}  // namespace ink
