#include "game/screens/shops/MarketBuyDialog.h"

#include <algorithm>

#include "game/formulas/shops.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void openForTheFirstGood() {
    openScreen<MarketBuyDialog>(MarketTab::Gold, g_market->goldMarket.item.at(1), [](int) {});
}

const UnlistedScreen<MarketBuyDialog> unlisted{"it sells a good that the mall has chosen", openForTheFirstGood};

constexpr Size PANEL{260, 200};
constexpr double CAPTION_X = 28, VALUE_X = 120;

PurchaseOffer goodOffer(MarketTab tab, const MarketGood& good, int most, std::function<void(int)> onBuy) {
    const MarketTabLook& look = lookOf(tab);
    return {.titlePicture = look.dialogTitle,
            .countWords = commonText(look.countWords),
            .unitWords = commonText("market.label.unitPrice"),
            .totalWords = commonText(look.costWords),
            .currencyIcon = look.currencyIcon,
            .unitPrice = static_cast<double>(good.price),
            // The digit pad takes no more than the most, and never fewer than one.
            .mostCount = std::max(most, 1),
            .confirmWords = commonText(look.buyWords),
            .onConfirm = std::move(onBuy)};
}

PurchaseLayout goodLayout(MarketTab tab) {
    const auto caption = [](double y) {
        return PurchaseText{.at = {CAPTION_X, y}, .fontSize = 10, .color = TEXT_DESCRIPTION, .width = 88};
    };
    const auto value = [](Point at) {
        return PurchaseText{.at = at, .fontSize = 10, .color = Color::WHITE, .anchor = std::nullopt};
    };
    PurchaseLayout layout{
        .frame = PANEL,
        .countWords = caption(108),
        .unitWords = PurchaseText{.at = {78, 140}, .fontSize = 10, .color = Color::WHITE, .width = 80},
        .totalWords = caption(84),
        .unitPrice = value({160, 140}),
        .total = value({VALUE_X, 84}),
        .count = {.at = {VALUE_X + 30, 108},
                  .size = {60, 20},
                  .backing = "UI/ui_13_96.png",
                  .onKeypad = true,
                  .fontSize = 10},
        .confirm = {.at = {PANEL.width / 2, 26}}};
    if (lookOf(tab).hasMax) layout.max = PurchaseButton{.at = {VALUE_X + 88, 108}, .size = {44, 20}};
    return layout;
}

}  // namespace

MarketBuyDialog::MarketBuyDialog(MarketTab tab, const MarketGood& good, std::function<void(int count)> onBuy)
    : PurchaseDialog(goodOffer(tab, good, mostOf(tab, good), std::move(onBuy)), goodLayout(tab)),
      most(mostOf(tab, good)) {
    const MarketTabLook& look = lookOf(tab);
    const ItemConfig* item = g_items.find(good.itemId);
    const int id = good.itemId;
    panel().add<ItemButton>(id, std::nullopt, 0, [id] { ItemsInformationLayer::show(id); }).at(48, 150);
    panel().add<Label>(item ? item->itemName : "", 11, TEXT_HEADING).anchored(Anchor::Left).at(78, 160).fitted(170);
    panel()
        .add<Label>(commonText(look.ownWords), 10, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(CAPTION_X, 62)
        .fitted(88);
    // Rounded down, as every purse is shown.
    panel().add<IconLabel>(look.currencyIcon, formatWhole(balanceOf(tab)), 10).at(VALUE_X, 62);
}

int MarketBuyDialog::mostOf(MarketTab tab, const MarketGood& good) {
    return std::min(marketAffordableCount(good, balanceOf(tab)), MAX_BUY_BAIT_COUNT);
}

Button& MarketBuyDialog::countButton() const {
    return static_cast<Button&>(countNode());
}

}  // namespace ink
