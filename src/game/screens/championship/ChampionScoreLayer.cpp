// The championship's score shop: two tabs of goods, one for each of the championship's scores, with their stock,
// and the purchase of one at a time after the player has agreed to its price.
#include "game/screens/championship/ChampionScoreLayer.h"

#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/xml_champion.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr Size PANEL{470, 300}, CELL{108, 64};
/// Twelve goods to a page, four across and three down; the pages lie side by side, two units apart.
constexpr PagerLayout GRID{.page = {454, 210}, .columns = 4, .rows = 3, .pitch = {113, 69}, .swipe = 60, .gap = 2};
constexpr int CHAMPION_TAB = 1, SUPREME_TAB = 2;

/// A good is priced in one score only, the championship score first: one that names both prices is listed on the
/// championship tab alone, and one that names neither on no tab.
bool isOnTab(const ChampionGood& good, int tab) {
    const auto currency = good.currency();
    return currency == (tab == CHAMPION_TAB ? ChampionCurrency::ChampionPoints : ChampionCurrency::SupremePoints);
}

/// A row sells for championship score when it has that price, and otherwise for supreme score.
bool sellsForChampionScore(const ChampionGood& good) {
    return good.champion_cost > 0;
}

const char* currencyName(const ChampionGood& good) {
    return sellsForChampionScore(good) ? "ASSET_CHAMPION_SCORE" : "ASSET_CHAMPION_SUPREME_SCORE";
}

const char* currencyIcon(const ChampionGood& good) {
    return sellsForChampionScore(good) ? "UI/ui_4_235.png" : "UI/ui_4_236.png";
}

int priceOf(const ChampionGood& good) {
    return sellsForChampionScore(good) ? good.champion_cost : good.promotion_cost;
}

}  // namespace

void ChampionScoreLayer::show() {
    openScreen<ChampionScoreLayer>();
}

ChampionScoreLayer::ChampionScoreLayer() : Dialog(PANEL) {
    panel().add<DynamicSprite>("UI/686.png").sized(120, 26).at(PANEL.width / 2, 280);
    tabs = panel().add<TabRow>(Size{96, 24}, 100).at(62, 250);
    tabs->addTab(commonText("ASSET_CHAMPION_SCORE"), [this] { changeTap(CHAMPION_TAB); });
    tabs->addTab(commonText("ASSET_CHAMPION_SUPREME_SCORE"), [this] { changeTap(SUPREME_TAB); });
    pager = panel().add<ItemPager>(GRID).at(7, 18);
    previousMark = panel().add<DynamicSprite>("UI/champion_shop_left.png").sized(12, 24).at(8, 123);
    nextMark = panel().add<DynamicSprite>("UI/champion_shop_right.png").sized(12, 24).at(PANEL.width - 8, 123);
    // Both marks stand at the grid's sides whenever it has more than one page.
    pager->pageShown.connect(*this, [this] {
        previousMark->setVisible(pager->pageCount() > 1);
        nextMark->setVisible(pager->pageCount() > 1);
    });

    championChanged.connect(*this, [this](const ChampionEvent& event) {
        if (event.change == ChampionChange::Bought && event.succeeded) refreshRechargeUI(event.goodRow);
    });
    tabs->mark(0);
    changeTap(CHAMPION_TAB);
}

void ChampionScoreLayer::changeTap(int tab) {
    currentTapIndex = tab;
    rows.clear();
    cells.clear();
    const auto& goods = g_championConfig->exchangeItems;
    for (int row = goods.FIRST; row <= goods.lastPosition(); ++row)
        if (isOnTab(goods.at(row), tab)) rows.push_back(row);
    pager->setCells(static_cast<int>(rows.size()), [this](Node& cell, int index) { fillCell(cell, rows.at(index)); });
    pager->showPage(0);
}

void ChampionScoreLayer::fillCell(Node& cell, int row) {
    const ChampionGood& good = g_championConfig->exchangeItems.at(row);
    cell.add<DynamicScale9Sprite>("UI/ui_13_741.png", CELL).at(0, 0);
    const ItemConfig* item = g_items.find(good.item_id);
    const auto describe = [&good] { ItemsInformationLayer::show(good.item_id, good.quality, {.isShowAttr = true}); };
    // A good's icon is drawn as the item's common icon: only equipment glows, whatever the good's quality.
    auto& icon = cell.add<Button>(QualityFrame::SIZE, describe);
    if (item) {
        icon.addFace<CommonItemIcon>(Face::Normal, good.quality, *item);
    } else {
        icon.addFace<QualityFrame>(Face::Normal, good.quality);
    }
    icon.at(-30, 2);
    if (item && item->compositeID != 0) icon.add<DynamicSprite>("UI/mall_composite.png").sized(14, 14).at(8, 32);
    if (item && item->itemType == ItemType::HeroCard)
        icon.add<DynamicSprite>("UI/mall_card.png").sized(14, 14).at(32, 8);

    auto& left = cell.add<Label>("", 9).at(22, 20);
    auto& price = cell.add<Label>(commonText("seller.label.price"), 9, Color::YELLOW).anchored(Anchor::Right).at(14, 2);
    price.fitted(36);
    cell.add<DynamicSprite>(currencyIcon(good)).sized(12, 12).at(22, 2);
    cell.add<Label>(std::to_string(priceOf(good)), 9, Color::YELLOW).anchored(Anchor::Left).at(30, 2).fitted(24);
    auto& buy = cell.add<TextButton>(
                        commonText("ROULETTE_MALL_1"), [this, row] { rechargeItem(row); }, Size{56, 20})
                    .at(22, -18);
    cells[row] = {left, buy};
    refreshRechargeUI(row);
}

void ChampionScoreLayer::refreshRechargeUI(int row) {
    const auto cell = cells.find(row);
    const ChampionGood* good = g_championConfig->exchangeItems.find(row);
    if (cell == cells.end() || !good || !cell->second.first || !cell->second.second) return;
    const int left = championStockLeft(row);
    cell->second.first->setText(commonText("seller.label.rest", left));
    cell->second.first->fitted(CELL.width / 2);
    cell->second.second->setEnabled(left > 0);
}

void ChampionScoreLayer::rechargeItem(int row) {
    const ChampionGood& good = g_championConfig->exchangeItems.at(row);
    const ItemConfig* item = g_items.find(good.item_id);
    if (championStockLeft(row) <= 0 || !item) return;
    const std::string cost = amountOfUnit(priceOf(good), currencyName(good));
    ink::confirm(
        *this, commonText("champion.score.tip", "", cost, item->itemName), [this, row] { rechargeCallback(row); },
        yesOrNo());
}

void ChampionScoreLayer::rechargeCallback(int row) {
    const ChampionGood& good = g_championConfig->exchangeItems.at(row);
    const ChampionInfo* info = championState.info ? &*championState.info : nullptr;
    const std::uint32_t championScore = info ? info->championScore : 0, supremeScore = info ? info->promotionScore : 0;
    if (sellsForChampionScore(good) && static_cast<std::uint32_t>(good.champion_cost) > championScore)
        return showTip("CHAMPIONSHIP_ERROR_8");
    if (!sellsForChampionScore(good) && static_cast<std::uint32_t>(good.promotion_cost) > supremeScore)
        return showTip("CHAMPIONSHIP_ERROR_9");
    // The answer tells of itself on this shop only: one that comes once the player has closed it, or opened the shop
    // anew, only lowers the stock and sets the score.
    if (buyChampionGood(row, Asker(*this))) waitFor<Packet_S2C_ChampionBuy>();
}

const UnlistedScreen<ChampionScoreLayer> unlisted{"opened from the championship's screen", [] {
                                                      if (!championState.info) championState.info = ChampionInfo{};
                                                      ChampionScoreLayer::show();
                                                  }};

}  // namespace ink
