#pragma once

#include <cstdint>

#include "game/toolkit/Window.h"

namespace ink {

class InkSingleMenu;
class TabRow;
enum class BuyTopVipResult : std::int8_t;

/// The player's VIP level and what the next one needs, the top-VIP card, and the shop of the cards.
class VipLayer : public Dialog {
public:
    static constexpr Size SIZE{440, 280};

    static void show();
    /// The table of what every level grants, over whatever is open.
    static void showVipInfo(int z = 0);

    VipLayer();

    /// The level page, drawn afresh from the role.
    void updateVipLvl();
    /// The page of the cards.
    void updateVipPrivilege();

    int chosenCard() const { return m_iCurCard; }

private:
    void addLevelBadge();
    void addProgress();
    void chooseCard(InkSingleMenu& cards, int card);
    void buy();
    void showBuyResult(BuyTopVipResult result);

    /// Shows the page's tab framed, and takes no tap on it: the page on show is not drawn again.
    void markTab(int page);

    Handle<TabRow> tabs;
    Handle<Button> levelTab, privilegeTab;
    /// What each page empties and fills.
    Handle<Node> content;
    Handle<Button> rechargeButton, buyButton;
    /// From 1.
    int m_iCurCard = 1;
};

}  // namespace ink
