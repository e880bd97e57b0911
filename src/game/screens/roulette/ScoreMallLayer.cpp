/*
 * Lists the goods of the score mall in a swiped pager and sells them for money, gold or the
 * roulette's score. The list lives in g_mallItemInfo, outside the screen, so a reopened mall draws
 * the kept list without asking again. scoreMallChanged redraws goods and score, while
 * rouletteChanged touches only the score. A tap on a good's button runs buy, which asks first
 * unless the price is in money, then checks the balance and sends the purchase by the good's
 * position in the list.
 */
#include "game/screens/roulette/ScoreMallLayer.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/RouletteStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

const UnlistedScreen<ScoreMallLayer> unlisted{"it opens over the roulette, with the roulette's score"};

constexpr Size PANEL{470, 300}, CELL{110, 92};
constexpr Size VIEW{461.5, 187};
// Has to match the columns and pitch given to the pager: 4 columns of 114.5 make 458. The view of
// 461.5 therefore shows 3.5 of the next page.
constexpr double PAGE_STRIDE = 458;
constexpr std::int8_t PAGE_COUNT = 64;

std::string priceWords(MallCurrency currency) {
    switch (currency) {
        case MallCurrency::Score: return commonText("EXCHANGE_SCORE_1");
        case MallCurrency::Gold: return commonText("common.label.gold");
        default: return commonText("common.label.money");
    }
}

/// The price of a good in a currency that the mall knows: money, gold or the score. A good priced in another is neither
/// priced nor sold here, since the mall can neither name that currency nor tell whether the player holds enough of it.
std::optional<std::pair<MallCurrency, std::int32_t>> knownPrice(const MallItem& item) {
    const auto price = item.price();
    // The comparison relies on Score having the highest number of the known currencies. It also
    // lets priceWords treat whatever is neither score nor gold as money.
    if (!price || price->first > MallCurrency::Score) return std::nullopt;
    return price;
}

}  // namespace

void ScoreMallLayer::show() {
    openScreen<ScoreMallLayer>();
    if (!g_mallItemInfo) {
        sendAndWait<Packet_S2C_MallQueryResult>(
            Packet_C2S_MallQuery{.mall_type = SCORE_MALL, .page_no = 1, .page_count = PAGE_COUNT});
    }
}

ScoreMallLayer::ScoreMallLayer() : Dialog(PANEL) {
    setTag(MALL_LAYER_TAG);
    // No title: the words on the mall and the score stand at its top.
    panel().add<Label>(commonText("EXCHANGE_SCORE_2"), 10, Color::YELLOW).at(PANEL.width / 2, 256).boxed({340, 28});
    scoreLine = panel().add<Label>("", 10, Color::YELLOW).at(PANEL.width / 2, 234).fitted(340);
    // Pages 458 apart in a window a little wider, whose right edge shows the start of the next page.
    pager = panel()
                .add<ItemPager>(PagerLayout{.page = {PAGE_STRIDE, VIEW.height},
                                            .columns = 4,
                                            .rows = 2,
                                            .pitch = {114.5, 94},
                                            .swipe = 60,
                                            .view = VIEW})
                .at(6, 14);
    // A list that comes once the roulette has closed is kept, but draws no goods here.
    scoreMallChanged.connect(*this, [this] {
        // Once goods have been drawn here, later changes redraw them even with the roulette
        // closed; before that, the roulette has to be open.
        if (listed || findOpen<RouletteLayer>()) return showGoods();
        showScore();
    });
    rouletteChanged.connect(*this, [this] { showScore(); });
    showGoods();
}

void ScoreMallLayer::showScore() {
    scoreLine->setText(joinWords({commonText("EXCHANGE_SCORE_3"), std::to_string(rouletteRun.total_credits)}));
}

void ScoreMallLayer::showGoods() {
    showScore();
    // The store may hold a refused answer or the list of another mall; either one empties the
    // pager instead of showing goods that this screen can't sell.
    if (!g_mallItemInfo || g_mallItemInfo->result != MallResult::MALL_OK || g_mallItemInfo->mall_type != SCORE_MALL) {
        return pager->setCells(0, {});
    }
    listed = true;
    // A copy, captured by the fill function, so cells filled later don't depend on the store still
    // holding this list. Sorting or filtering it would shift the index that buy sends.
    const std::vector<MallItem> items = g_mallItemInfo->items;
    pager->setCells(static_cast<int>(items.size()),
                    [this, items](Node& cell, int index) { fillCell(cell, items[index], index); });
}

void ScoreMallLayer::fillCell(Node& cell, const MallItem& item, int index) {
    cell.add<DynamicScale9Sprite>("UI/ui_13_741.png", CELL).at(0, 0);
    // May be null for a model that the item table lacks: the cell then goes without the composite
    // and card marks, and buy asks with an empty name.
    const ItemConfig* config = g_items.find(item.item_model_id);
    const int model = item.item_model_id;
    auto& icon =
        cell.add<ShopItemButton>(model, std::nullopt, [model] { ItemsInformationLayer::show(model); }).at(0, 20);
    if (config && config->compositeID != 0) icon.add<DynamicSprite>("UI/mall_composite.png").sized(14, 14).at(8, 32);
    if (config && config->itemType == ItemType::HeroCard) {
        icon.add<DynamicSprite>("UI/mall_card.png").sized(14, 14).at(32, 8);
    }
    // Marks discounts from 1 to 99 only; 0 and 100 get no mark.
    if (item.discounts >= 1 && item.discounts <= 99)
        icon.add<DynamicSprite>("UI/ui_4_178.png").sized(16, 16).at(32, 32);
    if (item.is_hot == 1) icon.add<DynamicSprite>("UI/ui_4_177.png").sized(16, 16).at(8, 8);

    const auto price = knownPrice(item);
    if (price) {
        const Color color = price->first == MallCurrency::Money ? Color::WHITE : Color::YELLOW;
        cell.add<Label>(fmt::format("{}: {}", priceWords(price->first), price->second), 9, color)
            .at(0, -10)
            .fitted(CELL.width - 8);
    }
    // A limit of -1 means that no remaining count is shown.
    if (item.limitations_count != -1) {
        cell.add<Label>(commonText("seller.label.rest", item.current_count), 9).at(0, -22).fitted(CELL.width - 8);
    }
    const bool forScore = price && price->first == MallCurrency::Score;
    auto& buyButton = cell.add<TextButton>(
                              commonText(forScore ? "ROULETTE_MALL_1" : "common.label.buy"),
                              [this, item, index] { buy(item, index); }, Size{56, 20})
                          .at(0, -37);
    buyButton.caption().setColor(Color::YELLOW);
    // Without a known price the good is still listed, but can't be bought.
    if (!price) buyButton.setEnabled(false);
    if (item.current_count == 0) {
        buyButton.setEnabled(false);
        cell.add<DynamicSprite>("UI/ui_4_143.png").sized(60, 34).at(0, 20).z(1);
    }
}

void ScoreMallLayer::buy(const MallItem& item, int index) {
    const auto price = knownPrice(item);
    if (!price) return;
    // The balance is checked when this runs, after the player's yes, so gold or score spent while
    // the question was open counts. It captures plain values and an Asker rather than the item or
    // the screen itself.
    const auto pay = [currency = price->first, cost = price->second, index, asker = Asker(*this)] {
        if (currency == MallCurrency::Money && !canAffordMoney(cost)) return;
        if (currency == MallCurrency::Gold && !canAfford(cost)) return;
        if (currency == MallCurrency::Score && !canAffordFrom(rouletteRun.total_credits, cost, "RESULT_6663_3")) return;
        // The wait starts only if the purchase call reports success.
        if (buyScoreMallCommodity(index, asker)) waitFor<Packet_S2C_MallBuyResult>();
    };
    if (price->first == MallCurrency::Money) return pay();
    const ItemConfig* config = g_items.find(item.item_model_id);
    const char* question = price->first == MallCurrency::Gold ? "common.buy.costGold" : "common.buy.costScore";
    // Gold and score prices share the one g_costScoreTip setting, though their wording differs.
    confirm(g_costScoreTip, commonText(question, price->second, config ? config->itemName : ""), pay, yesOrNo());
}

}  // namespace ink
