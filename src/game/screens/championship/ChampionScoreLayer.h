#pragma once

#include <map>

#include "game/state/ChampionStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class ItemPager;
class TabRow;
struct ChampionGood;

/// The championship's score shop over its screen: the goods for championship score on one tab and those for supreme
/// score on the other, twelve to a page, each with its stock and price.
class ChampionScoreLayer : public Dialog {
public:
    static void show();

    ChampionScoreLayer();

    /// The tab shown: 1 for championship score, 2 for supreme score.
    int currentTab() const { return currentTapIndex; }
    const ItemPager& goods() const { return *pager; }

private:
    void changeTap(int tab);
    void fillCell(Node& cell, int row);
    void rechargeItem(int row);
    void rechargeCallback(int row);
    void refreshRechargeUI(int row);

    Handle<TabRow> tabs;
    Handle<ItemPager> pager;
    Handle<Node> previousMark, nextMark;
    /// The rows of the tab shown, in table order.
    std::vector<int> rows;
    /// Each cell's stock line and buy button, by row, while its page is built.
    std::map<int, std::pair<Handle<Label>, Handle<Button>>> cells;
    int currentTapIndex = 0;
};

}  // namespace ink
