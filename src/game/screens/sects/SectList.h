#pragma once

#include <functional>
#include <map>

#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// Where an arrow of the sect list takes its content's offset: `rowCount` rows on (below 0, back), from `offset`,
/// for `sectCount` sects above `minOffset`. Each arrow holds at its own end alone.
double sectListStep(double offset, int rowCount, double minOffset, int sectCount);

/// The sects in the order of their ids, one row each; every row can be selected, a locked one shows greyed.
class SectList : public Node {
public:
    static constexpr Size VIEW{140, 140};

    explicit SectList(const std::function<void(int)>& onSelect);

    /// Scrolls so that the row stands at the top, as far as the list reaches.
    void scrollTo(int sectId);
    /// Shows the row as selected.
    void mark(int sectId);
    Button& row(int sectId) const;

private:
    void step(int rowCount);
    void updateArrows();

    Handle<ScrollView> view;
    Handle<Button> upArrow, downArrow;
    std::map<int, Handle<Button>> rows;
    std::map<int, Handle<Node>> overlays;
    int count = 0;
};

}  // namespace ink
