#include "game/screens/shops/DiscountLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateShops.h"
#include "game/formulas/shops.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/DiscountShopStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/LocalTime.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

const ListedScreen<DiscountLayer> listed;

constexpr Size PANEL{440, 300}, CELL{206, 68};
constexpr double ROW_PITCH = 72;
/// Three rows show at once; a longer offer scrolls, from its first row.
constexpr Size LIST{2 * CELL.width, 3 * ROW_PITCH};
constexpr double LIST_LEFT = 14, LIST_BOTTOM = 16;
constexpr double SHOP_PATIENCE = DISCOUNT_SHOP_PATIENCE;
constexpr Color QUESTION_WORDS{252, 233, 201};

int secondsUntilChange() {
    const LocalDateTime now = localDateTime(Clock::seconds());
    return secondsUntilCommodityChange(now.hour, now.minute, now.second);
}

std::string currencyIcon(bool inGold) {
    return inGold ? "UI/ui_4_88.png" : currencyPicture(ITEM_MONEY);
}

}  // namespace

void DiscountLayer::show() {
    if (findOpen<DiscountLayer>()) return;
    queryCommodities(Asker(openScreen<DiscountLayer>()));
    waitFor<Packet_S2C_EstateQueryCommodityResult>({.timeout = SHOP_PATIENCE});
}

DiscountLayer::DiscountLayer() : Dialog(PANEL) {
    setTag(DISCOUNT_LAYER_TAG);
    setTitlePicture("UI/discount_title.png");
    panel()
        .add<Label>(commonText("MOUNTAIN_VILLA_122"), 10, Color::GREEN)
        .anchored(Anchor::Left)
        .at(20, 262)
        .fitted(PANEL.width - 40);
    auto& caption = panel()
                        .add<Label>(commonText("MOUNTAIN_VILLA_123"), 10, Color::GREEN)
                        .anchored(Anchor::Left)
                        .at(20, 244)
                        .fitted(200);
    // The clock follows the caption straight on: the caption's colon carries the blank before it in either edition.
    countdown = panel()
                    .add<CountdownLabel>(Countdown{}, 10, Color::GREEN)
                    .anchored(Anchor::Left)
                    .at(20 + caption.size().width, 244);
    // The clock shows first a second after the opening, a second lower: opened at 03:59:30 it shows 00:00:28 first,
    // and the shop closes at 04:00, at the first second too when it was opened in the last one before.
    countdown->whenTicked([this] {
        if (countdown->left() <= 0) removeFromParent();
    });
    countdown->setText("");
    countdown->count(secondsUntilChange(), CountdownLabel::Shown::AtNextSecond);
    cells = panel().add<ScrollView>(LIST).anchored(Anchor::BottomLeft).at(LIST_LEFT, LIST_BOTTOM);
    // The cells wait for the server's answer to this opening: one kept from an earlier opening may be of an earlier
    // day, and one asked for by an earlier opening may come after this one has opened.
    discountShopChanged.connect(*this, [this] { showOffer(); });
}

int DiscountLayer::secondsLeft() const {
    return countdown->left();
}

const Label& DiscountLayer::clock() const {
    return *countdown;
}

void DiscountLayer::showOffer() {
    Node& list = cells->content();
    list.removeAllChildren();
    if (!discountShop.offer || !discountShop.offer->asker.stillOn(this)) return;
    const DiscountOffer& offer = *discountShop.offer;
    const int rows = (static_cast<int>(offer.ids.size()) + 1) / 2;
    const double height = std::max(LIST.height, rows * ROW_PITCH);
    cells->setContentSize({LIST.width, height});
    for (int position = 1; position <= static_cast<int>(offer.ids.size()); ++position) {
        const DailyCommodity* commodity = offer.commodityAt(position);
        if (!commodity) continue;
        const int slot = position - 1;
        const double x = (slot % 2) * CELL.width;
        const double y = height - ROW_PITCH / 2 - (slot / 2) * ROW_PITCH;
        Node& cell = list.add().sized(CELL).anchored(Anchor::Left).at(x, y);
        addCell(cell, *commodity, position, offer.sold.contains(position));
    }
    cells->scrollToStart();
}

void DiscountLayer::addCell(Node& cell, const DailyCommodity& commodity, int position, bool sold) {
    cell.add<DynamicScale9Sprite>("UI/ui_13_741.png", Size{CELL.width - 4, CELL.height - 2}).at(CELL.center());
    const int model = commodity.item_id;
    auto& icon = cell.add<ShopItemButton>(model, std::nullopt, [model] { ItemsInformationLayer::show(model); })
                     .at(28, CELL.height / 2);
    icon.add<DynamicSprite>("UI/ui_4_178.png").sized(20, 20).at(32, 32);

    const ItemConfig* item = g_items.find(model);
    std::string name = item ? item->itemName : "";
    if (commodity.item_count > 1) name += fmt::format("*{}", commodity.item_count);
    cell.add<Label>(name, 10, qualityColor(item ? item->quality : 0)).anchored(Anchor::Left).at(54, 54).fitted(140);

    const CommodityPrice former = formerCommodityPrice(commodity);
    auto& oldWords = cell.add<Label>(commonText("discount.label.oldPrice"), 9, TEXT_DESCRIPTION)
                         .anchored(Anchor::Left)
                         .at(54, 36)
                         .fitted(50);
    auto& oldPrice = cell.add<IconLabel>(currencyIcon(former.inGold), formatWhole(former.amount), 9)
                         .at(58 + oldWords.size().width, 36);
    cell.add<DynamicSprite>("UI/ui_13_778.png").sized(44, 1).anchored(Anchor::Left).at(oldPrice.position()).z(1);

    const auto price = commodityPrice(commodity, position);
    auto& newWords = cell.add<Label>(commonText("discount.label.curPrice"), 9, Color::GREEN)
                         .anchored(Anchor::Left)
                         .at(54, 18)
                         .fitted(50);
    if (price) {
        cell.add<IconLabel>(currencyIcon(price->inGold), formatWhole(price->price), 9, Color::GREEN)
            .at(58 + newWords.size().width, 18);
    }
    if (sold) {
        cell.add<DynamicSprite>("UI/ui_4_179.png").sized(44, 26).at(CELL.width - 30, CELL.height / 2);
        return;
    }
    // A good without a price keeps its button, which buys nothing.
    cell.add<TextButton>(
            commonText("common.label.buy"), [this, &commodity, position] { buy(commodity, position); }, Size{48, 22})
        .at(CELL.width - 30, CELL.height / 2)
        .caption()
        .setColor(Color::YELLOW);
}

void DiscountLayer::buy(const DailyCommodity& commodity, int position) {
    const auto price = commodityPrice(commodity, position);
    if (!price) return;
    const ItemConfig* item = g_items.find(commodity.item_id);
    auto question = std::make_unique<Label>("", 11);
    question->setRuns({{commonText("common.alert.askCost"), QUESTION_WORDS},
                       {price->inGold ? goldAmount(price->price) : silverAmount(price->price), Color::YELLOW},
                       {joinWords({uncapitalized(commonText("common.label.buy")), item ? item->itemName : "", "?"}),
                        QUESTION_WORDS}});
    const auto pay = [purchase = *price] {
        if (purchase.inGold && !canAfford(purchase.price)) return;
        if (!purchase.inGold && !canAffordMoney(purchase.price)) return;
        if (buyCommodity(purchase)) waitFor<Packet_S2C_EstateBuyCommodityResult>({.timeout = SHOP_PATIENCE});
    };
    confirm(g_buyDiscountItem, std::move(question), pay, yesOrNo());
}

}  // namespace ink
