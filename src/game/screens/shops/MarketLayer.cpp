#include "game/screens/shops/MarketLayer.h"

#include <algorithm>

#include "game/entry/Navigation.h"
#include "game/formulas/shops.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/shops/MarketBuyDialog.h"
#include "game/state/MerchantStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

const ListedScreen<MarketLayer> listed;
const Entrance toMarket{Destination::Market, MarketLayer::show};

constexpr Size TILE{146, 66};
constexpr double GRID_LEFT = 14, GRID_TOP = 262;
constexpr Size PRICE_ICON{13, 13};

const MarketTabLook GOLD_LOOK{"MARKET_4",
                              "UI/ui_4_88.png",
                              "common.label.buy",
                              "common.label.notEnoughGold",
                              "UI/591.png",
                              "HUNT_BIRD_22",
                              "market.label.costGold",
                              "market.label.ownGold",
                              "MARKET_2_1",
                              true};
const MarketTabLook TOKEN_LOOK{"MARKET_5",
                               "UI/ui_4_243.png",
                               "shake.label.exchange",
                               "MARKET_3",
                               "UI/665.png",
                               "store.buy.RedemptionAmount",
                               "market.label.costFune",
                               "market.label.ownFune",
                               "MARKET_2_2",
                               false};

/// A name with blanks stands one word to a line.
std::string tabName(MarketTab tab) {
    return replaceAll(commonText(lookOf(tab).name), " ", "\n");
}

}  // namespace

const MarketTabLook& lookOf(MarketTab tab) {
    return tab == MarketTab::Gold ? GOLD_LOOK : TOKEN_LOOK;
}

const MarketSection& sectionOf(MarketTab tab) {
    return tab == MarketTab::Gold ? g_market->goldMarket : g_market->foobMarket;
}

double balanceOf(MarketTab tab) {
    return tab == MarketTab::Gold ? g_leadHero.golds : g_leadHero.foob;
}

MarketLayer::MarketLayer()
    : BaseDialog("UI/mall_title.png", {tabName(MarketTab::Gold), tabName(MarketTab::Tokens)},
                 [this](int tab) { showTab(static_cast<MarketTab>(tab)); }) {
    buildTabs();
    goods = panel().add();
    pager = panel().add<Pager>([this](int page) { turnTo(page); }).at(FRAME.width / 2, 22);
    const auto toRecharge = [this] {
        removeFromParent();
        goTo(Destination::Recharge);
    };
    panel().add<TextButton>(commonText("common.label.recharge"), toRecharge).at(FRAME.width - 56, 22);
    balance = panel().add<IconLabel>(lookOf(MarketTab::Tokens).currencyIcon, "", 10).at(60, 22);
    showTab(MarketTab::Gold);
    // The balance follows the role's record, which the role's own notices change: one that comes after a purchase's
    // answer is shown as well.
    roleValueChanged.connect(*this, [this](RoleValue) { showBalance(); });
    mallPurchaseAnswered.connect(*this, [this](int) { showBalance(); });
}

void MarketLayer::buildTabs() {
    // Each tab carries its currency before its name.
    for (const MarketTab tab : {MarketTab::Gold, MarketTab::Tokens}) {
        const double middle = 20 + TabButton::USUAL_SIZE.width * (static_cast<int>(tab) - 0.5);
        panel()
            .add<DynamicSprite>(lookOf(tab).currencyIcon)
            .sized(12, 12)
            .at(middle - TabButton::USUAL_SIZE.width / 2 + 9, FRAME.height - 34.5)
            .z(1);
    }
}

void MarketLayer::showTab(MarketTab tab) {
    shownTab = tab;
    selectTab(static_cast<int>(tab));
    turnTo(1);
    showBalance();
}

void MarketLayer::turnTo(int page) {
    const int pages = marketPageCount(sectionOf(shownTab));
    shownPage = std::clamp(page, 1, std::max(pages, 1));
    pager->setPage(shownPage, pages);
    showGoods();
}

void MarketLayer::showGoods() {
    goods->removeAllChildren();
    const MarketSection& section = sectionOf(shownTab);
    const int first = (shownPage - 1) * MARKET_PAGE_SIZE + 1;
    const int last = std::min(shownPage * MARKET_PAGE_SIZE, section.item.size());
    for (int position = first; position <= last; ++position) {
        const int slot = position - first;
        const double x = GRID_LEFT + (slot % 3) * (TILE.width + 4);
        const int row = slot / 3 + 1;
        const double y = GRID_TOP - row * (TILE.height + 4);
        Node& tile = goods->add().sized(TILE).anchored(Anchor::BottomLeft).at(x, y);
        addTile(tile, section.item.at(position), position);
    }
}

void MarketLayer::addTile(Node& tile, const MarketGood& good, int position) {
    const MarketTabLook& look = lookOf(shownTab);
    tile.add<DynamicScale9Sprite>("UI/ui_13_740.png", TILE).at(TILE.center());
    const ItemConfig* item = g_items.find(good.itemId);
    const int id = good.itemId;
    tile.add<ItemButton>(id, std::nullopt, 0, [id] { ItemsInformationLayer::show(id); }).at(26, TILE.height / 2);
    if (good.isHot()) tile.add<DynamicSprite>("UI/ui_4_177.png").sized(22, 22).at(12, TILE.height - 10);
    // A long name keeps clear of the tile's border.
    tile.add<Label>(item ? item->itemName : "", 10, TEXT_HEADING)
        .anchored(Anchor::Left)
        .at(52, 52)
        .fitted(TILE.width - 60);
    // The price comes first, its currency after it.
    const Label& price = tile.add<Label>(std::to_string(good.price), 10).anchored(Anchor::Left).at(52, 34);
    tile.add<DynamicSprite>(look.currencyIcon)
        .sized(PRICE_ICON)
        .anchored(Anchor::Left)
        .at(price.bounds().right() + 2, 34);
    tile.add<TextButton>(
            commonText(look.buyWords), [this, &good, position] { buy(good, position); }, Size{56, 20})
        .at(TILE.width - 34, 14);
}

void MarketLayer::buy(const MarketGood& good, int position) {
    if (balanceOf(shownTab) < good.price) return showTip(lookOf(shownTab).notEnough);
    openScreen<MarketBuyDialog>(shownTab, good,
                                [this, &good, position](int count) { confirmPurchase(good, position, count); });
}

void MarketLayer::confirmPurchase(const MarketGood& good, int position, int count) {
    const MarketTab tab = shownTab;
    const double total = static_cast<double>(count) * good.price;
    const ItemConfig* item = g_items.find(good.itemId);
    // The balance is read as the purchase is asked, before the question: the answer weighs the total against it.
    const double held = balanceOf(tab);
    const auto pay = [tab, total, held, position, count, asker = Asker(*this)] {
        if (total > held) return showTip(lookOf(tab).notEnough);
        if (buyFromMall(static_cast<int>(tab), position - 1, count, asker)) waitFor<Packet_S2C_MaketBuyResult>();
    };
    confirm(commonText(lookOf(tab).question, total, item ? item->itemName : "", count), pay, yesOrNo());
}

void MarketLayer::showBalance() {
    balance->setVisible(shownTab == MarketTab::Tokens);
    balance->setText(std::to_string(g_leadHero.foob));
}

}  // namespace ink
