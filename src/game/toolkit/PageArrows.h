#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// Two arrows over a scrolling list that move it by one view's length, or by less to stop at its end. The arrow
/// toward an end hides while the list rests there; in between both show.
class PageArrows : public Node {
public:
    /// The arrows are the caller's, placed where it wants them; this follows the list and works them.
    PageArrows(ScrollView& view, Button& back, Button& forward);

    void step(int direction);

private:
    void follow();

    Handle<ScrollView> view;
    Handle<Button> back, forward;
};

}  // namespace ink
