#pragma once

#include <optional>

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// Turns an owned heart method into its successor for a number of items.
class XinfaAdvanceLayer : public Dialog {
public:
    static constexpr Size SIZE{330, 250};

    static void show();
    XinfaAdvanceLayer();

private:
    /// The candidates as the store holds them now, the first one shown.
    void fillCandidates();
    void showAdvanceInfo(int methodId);
    void advance();

    /// The candidate chosen, and the one shown.
    std::optional<int> cur_id, old_id;
    Handle<DynamicActionSprite> from, to;
    Handle<Node> costIcon;
    Handle<Label> need, description;
    Handle<Button> advanceButton;
    Handle<ScrollView> candidates;
};

/// The owned methods that can advance: they have a successor that is not owned. In no particular order.
std::vector<int> getAdvanceList();

}  // namespace ink
