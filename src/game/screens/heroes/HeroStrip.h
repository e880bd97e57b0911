#pragma once

#include <optional>
#include <vector>

#include "game/screens/heroes/HeroHead.h"

namespace ink {

class ScrollView;

/// A column of heads that scrolls. It places itself at the left of the tabbed frame, from x 7 to 58.
class HeroStrip : public Node {
public:
    static constexpr Size SIZE{51, 240};

    /// Null for a hero that is not listed.
    HeroHead* findHead(int heroId) const;

protected:
    HeroStrip();

    /// Lists the first ten, in place of the earlier ones. The column scrolls as far as the heads go, or as far as
    /// `roomFor` heads would, where the owner keeps room for more.
    void showHeads(const std::vector<HeroSummary>& heroes, int roomFor = 0);
    void markSelected(std::optional<int> heroId);
    virtual void onHeadTapped(HeroHead& head) = 0;

    Handle<ScrollView> view;
    std::vector<Handle<HeroHead>> heads;
};

}  // namespace ink
