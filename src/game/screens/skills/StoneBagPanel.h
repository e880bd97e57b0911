#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/screens/skills/StoneCell.h"

namespace ink {

class IconLabel;
class ItemPager;

/// The stones that the player holds, sixteen to a page, with the stone score and the buttons that sell, buy, filter
/// and merge them.
class StoneBagPanel : public Node {
public:
    static constexpr Size SIZE{350, 128};

    struct Calls {
        std::function<void(int modelId)> onTouch;
        std::function<void(int modelId)> onSingle;
        std::function<void(int modelId)> onDouble;
        std::function<void()> onSell, onExchange, onFilter, onMerge;
    };

    StoneBagPanel(GestureReader& gestures, Calls panelCalls);

    /// Lists the held stones in the grid's order, only those of `quality` when given; opens on the first page.
    /// Gives the first stone listed.
    std::optional<int> showStones(std::optional<int> quality, std::optional<int> selected);
    void select(std::optional<int> modelId);
    void showScore();

private:
    void showScoreTip();

    Handle<GestureReader> reader;
    Calls calls;
    Handle<ItemPager> pager;
    Handle<IconLabel> score;
    Handle<Button> scoreButton;
    std::vector<int> listed;
};

}  // namespace ink
