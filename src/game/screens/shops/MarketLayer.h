#pragma once

#include "game/tables/xml_market.h"
#include "game/toolkit/Window.h"

namespace ink {

class Pager;
class IconLabel;

/// The two tabs of the mall, as the server numbers them.
enum class MarketTab { Gold = 1, Tokens = 2 };

/// What differs between the mall's tabs.
struct MarketTabLook {
    const char* name;
    const char* currencyIcon;
    const char* buyWords;
    const char* notEnough;
    const char* dialogTitle;
    const char* countWords;
    const char* costWords;
    const char* ownWords;
    const char* question;
    bool hasMax;
};
const MarketTabLook& lookOf(MarketTab tab);

const MarketSection& sectionOf(MarketTab tab);
/// What the player holds of the tab's currency.
double balanceOf(MarketTab tab);

/// The mall: the goods of the rules on two tabs, nine to a page, bought with gold or tokens.
class MarketLayer : public BaseDialog {
public:
    /// Always at the first page of the gold tab.
    static void show() { openScreen<MarketLayer>(); }

    MarketLayer();

    MarketTab tab() const { return shownTab; }
    int page() const { return shownPage; }
    /// Shows a page of the tab, from 1, held to the pages that it has.
    void turnTo(int page);

private:
    void buildTabs();
    void showTab(MarketTab tab);
    void showGoods();
    void addTile(Node& tile, const MarketGood& good, int position);
    void buy(const MarketGood& good, int position);
    void confirmPurchase(const MarketGood& good, int position, int count);
    void showBalance();

    MarketTab shownTab = MarketTab::Gold;
    int shownPage = 1;
    Handle<Node> goods;
    Handle<Pager> pager;
    Handle<IconLabel> balance;
};

}  // namespace ink
